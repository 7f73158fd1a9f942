#pragma once
// TScriptLight: the vnk class "light", a point, spot or parallel light that a
// script builds freely, hands to an animation, or reads and changes as one of
// an animation's lights.
#include "base/light_def.h"
#include "script/script_scene_item.h"

struct luaL_Reg;

class TScriptLight : public TScriptSceneItem<TLightDef, &TAnimation::lights> {
public:
    using TScriptSceneItem::TScriptSceneItem;

    TScriptObject* clone() const override
    {
        return owner ? new TScriptLight(item, owner) : new TScriptLight(*item);
    }
    const char* getMetaName() const override { return metaName; }

    static constexpr const char* metaName = "vnkLight";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];
};

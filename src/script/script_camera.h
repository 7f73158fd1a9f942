#pragma once
// TScriptCamera: the vnk class "camera", a camera in one of its four modes
// that a script builds freely, hands to an animation, or reads and changes
// as one of an animation's cameras, and applies to a view.
#include "script/camera_def.h"
#include "script/script_scene_item.h"

struct luaL_Reg;

class TScriptCamera : public TScriptSceneItem<TCameraDef, &TAnimation::cameras> {
public:
    using TScriptSceneItem::TScriptSceneItem;

    TScriptObject* clone() const override
    {
        return owner ? new TScriptCamera(item, owner) : new TScriptCamera(*item);
    }
    const char* getMetaName() const override { return metaName; }

    static constexpr const char* metaName = "vnkCam";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];
};

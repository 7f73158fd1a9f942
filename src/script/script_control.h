#pragma once
// TScriptControl: the vnk class "control", a link to one control of an
// interactive animation: the model items it is made of and the handlers
// that the pointer entering, leaving, moving over and clicking them run.
// Controls go when their animation stops; an object kept past that reads as
// unlinked.
#include "script/script_object.h"

class TAniControl;
struct luaL_Reg;

class TScriptControl : public TScriptObject {
public:
    explicit TScriptControl(TAniControl* target) : target(target) {}

    TScriptObject* clone() const override { return new TScriptControl(target); }
    const char* getMetaName() const override { return metaName; }
    // Null once no animation holds the control any more.
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active control link needed."; }
    TAniControl* control() const { return static_cast<TAniControl*>(const_cast<void*>(getLinked())); }

    static constexpr const char* metaName = "vnkControl";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TAniControl* target;
};

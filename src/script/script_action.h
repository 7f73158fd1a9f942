#pragma once
// TScriptAction: the vnk class "action", a link to any program action found
// by its name: its texts, whether it is enabled, and running it. An action
// that left the program's registry of actions leaves the object unlinked.
#include "script/script_object.h"

class TAction;
struct luaL_Reg;

class TScriptAction : public TScriptObject {
public:
    explicit TScriptAction(TAction* target) : target(target) {}

    TScriptObject* clone() const override { return new TScriptAction(target); }
    const char* getMetaName() const override { return metaName; }
    // Null once the action is no longer registered (deleted with its list).
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active action link needed."; }

    static constexpr const char* metaName = "vnkAct";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TAction* target;
};

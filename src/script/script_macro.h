#pragma once
// TScriptMacro: the vnk class "macro", a link to one macro of the calling
// script: registering it, its texts and the script function it runs. A macro
// that went away (its script's state closed) leaves the object unlinked.
#include "script/script_object.h"

class TMacro;
struct luaL_Reg;

class TScriptMacro : public TScriptObject {
public:
    explicit TScriptMacro(TMacro* target) : target(target) {}

    TScriptObject* clone() const override { return new TScriptMacro(target); }
    const char* getMetaName() const override { return metaName; }
    // Null once the macro manager no longer holds the macro.
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active macro link needed."; }

    static constexpr const char* metaName = "vnkMac";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TMacro* target;
};

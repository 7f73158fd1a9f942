#pragma once
// TScriptView: the vnk class "view", an edit window by number (0: the active
// one), looked up at each use, so it never outlives its window.
#include "script/script_object.h"

struct luaL_Reg;

class TScriptView : public TScriptObject {
public:
    explicit TScriptView(int number) : number(number) {}

    TScriptObject* clone() const override { return new TScriptView(number); }
    const char* getMetaName() const override { return metaName; }
    // The window's number plus one while it exists (so view 0 links too); null otherwise.
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active view link needed."; }

    static constexpr const char* metaName = "vnkView";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    int number;
};

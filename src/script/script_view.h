#pragma once
// TScriptView: the vnk class "view", the view of an edit window by number
// (0: the active window's), looked up at each use, so it never outlives its
// window and follows whichever window holds the number.
#include "script/script_object.h"

struct luaL_Reg;

class TScriptView : public TScriptObject {
public:
    explicit TScriptView(int number) : number(number) {}

    TScriptObject* clone() const override { return new TScriptView(number); }
    const char* getMetaName() const override { return metaName; }
    // The view the number designates now; null when there is none.
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active view link needed."; }
    // Slot int 0: the edit plane (1 YZ, 2 XZ, 3 XY); needs the link.
    void intProp(int& value, int index, bool get, TScriptContext& ctx) override;

    static constexpr const char* metaName = "vnkView";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    int number;
};

#pragma once
// TScriptMatrix: the vnk class "matrix", a value object holding one placement
// (position and orientation, the twelve numbers of a reference line).
#include "script/script_object.h"

struct luaL_Reg;

class TScriptMatrix : public TScriptObject {
public:
    explicit TScriptMatrix(const TMatrix& value) : value(value) {}
    TScriptObject* clone() const override { return new TScriptMatrix(value); }
    const char* getMetaName() const override { return metaName; }

    static constexpr const char* metaName = "vnkMatrix";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];
    // The value of the matrix object at the position; a Lua argument error
    // for anything else.
    static const TMatrix& argAt(TScriptContext& ctx, int position);

    TMatrix value;
};

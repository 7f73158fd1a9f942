#pragma once
// TScriptVector: the vnk class "vector", a value object holding three numbers.
#include "script/script_object.h"

struct luaL_Reg;

class TScriptVector : public TScriptObject {
public:
    explicit TScriptVector(const TVec3d& value) : value(value) {}
    TScriptObject* clone() const override { return new TScriptVector(value); }
    const char* getMetaName() const override { return metaName; }

    static constexpr const char* metaName = "vnkVector";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];
    // The value of the vector object at the position; a Lua argument error
    // for anything else.
    static const TVec3d& argAt(TScriptContext& ctx, int position);

    TVec3d value;
};

#pragma once
// TScriptSnapInfo: the vnk class "snapInfo", a copy of one snap information
// item of a sub-file (a cylinder, clip, finger or generic connection point):
// its names, kind, gender, placement and sizes in LDraw units. It holds no
// link, so it stays readable whatever happens to the sub-file.
#include "ldraw/documents/snap_info_copy.h"
#include "script/script_object.h"

struct luaL_Reg;

class TScriptSnapInfo : public TScriptObject {
public:
    TScriptSnapInfo() = default;
    explicit TScriptSnapInfo(const TSnapInfoCopy& copy) : copy(copy) {}

    TScriptObject* clone() const override { return new TScriptSnapInfo(copy); }
    const char* getMetaName() const override { return metaName; }

    // Slots: string 0 id, 1 group, 2 kind name, 3 gender name; int 0 the
    // kind, 1 the gender (each plus one, 0 for none); bool 0 to 3 CYL, CLP,
    // FGR, GEN, 4 male, 5 female; double 0 to 4 length, Y offset, minimum,
    // maximum radius and radius. All read only.
    void stringProp(TWideString& value, int index, bool get, TScriptContext& ctx) override;
    void boolProp(bool& value, int index, bool get, TScriptContext& ctx) override;
    void intProp(int& value, int index, bool get, TScriptContext& ctx) override;
    void doubleProp(double& value, int index, bool get, TScriptContext& ctx) override;

    static constexpr const char* metaName = "vnkSnapInfo";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TSnapInfoCopy copy;
};

#pragma once
// TScriptRenderData: the vnk class "renderData", a read-only link to the
// render mesh of a sub-file: its positions, normals, line positions, groups
// and primitive counts. A mesh rebuilt, dropped or closed with its file
// leaves the object unlinked.
#include "script/script_link.h"
#include "script/script_render_link.h"

struct luaL_Reg;

class TScriptRenderData : public TScriptLink {
public:
    explicit TScriptRenderData(const TScriptRenderLink& target);
    ~TScriptRenderData() override;

    TScriptObject* clone() const override { return new TScriptRenderData(target); }
    const char* getMetaName() const override { return metaName; }
    const void* getLinked() const override { return target.alive(); }
    const char* getLinkNeededMsg() const override { return "Active render data link needed."; }
    void handleNotification(const TEvent& event) override { target.follow(event); }

    // Slots, each needing the link: bool 0 BFC winding; int 0 positions, 1
    // normals, 2 line positions, 3 groups, 4 triangles, 5 quads, 6 edge
    // lines, 7 conditional lines.
    void boolProp(bool& value, int index, bool get, TScriptContext& ctx) override;
    void intProp(int& value, int index, bool get, TScriptContext& ctx) override;

    static constexpr const char* metaName = "vnkRenData";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TScriptRenderLink target;
};

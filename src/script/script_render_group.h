#pragma once
// TScriptRenderGroup: the vnk class "renderGroup", a read-only link to one
// primitive group of a render mesh: its kind, colour and the indices of each
// element. It is unlinked with the mesh that holds the group.
#include "script/script_link.h"
#include "script/script_render_link.h"

class TRenderGroup;
struct luaL_Reg;

class TScriptRenderGroup : public TScriptLink {
public:
    TScriptRenderGroup(const TScriptRenderLink& mesh, TRenderGroup* group);
    ~TScriptRenderGroup() override;

    TScriptObject* clone() const override { return new TScriptRenderGroup(mesh, group); }
    const char* getMetaName() const override { return metaName; }
    // The group while its mesh is alive.
    const void* getLinked() const override { return mesh.alive() ? group : nullptr; }
    const char* getLinkNeededMsg() const override { return "Active render group link needed."; }
    void handleNotification(const TEvent& event) override;

    // Slots, each needing the link: int 0 the kind (1 triangles, 2 quads, 3
    // edge lines, 4 conditional lines), 1 the element count; bool 0 to 3 the
    // kind is that one, 4 faces, 5 lines.
    void boolProp(bool& value, int index, bool get, TScriptContext& ctx) override;
    void intProp(int& value, int index, bool get, TScriptContext& ctx) override;

    static constexpr const char* metaName = "vnkRenGrp";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TScriptRenderLink mesh;
    TRenderGroup* group;
};

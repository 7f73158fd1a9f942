// The vnk class "renderGroup": one primitive group of a render mesh.
#include "script/script_render_group.h"

#include <lauxlib.h>

#include <algorithm>
#include <cstdint>

#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "script/script_class.h"
#include "script/script_link_registry.h"
#include "script/script_props.h"
#include "script/script_render_data.h"

namespace {

// The property slots.
enum TRenderGroupIntProp : int { rgpKind = 0, rgpCount = 1 };
enum TRenderGroupBoolProp : int {
    rgbTriangles = 0, rgbQuads = 1, rgbEdges = 2, rgbCondLines = 3, rgbFaces = 4, rgbLines = 5
};

constexpr auto selfRenderGroup = scriptSelf<TScriptRenderGroup>;

// The index array the group reads: the face indices of a face group, the
// line indices of a line group.
const TGrowArray<uint32_t>& groupIndices(const TRenderGroup& group)
{
    return group.isFace() ? group.owner->faceIndices : group.owner->lineIndices;
}

// Whole elements within the group's range that its index array holds.
int elementCount(const TRenderGroup& group)
{
    const int per = group.verticesPerPrimitive();
    const int held = std::max(0, groupIndices(group).count - static_cast<int>(group.firstIndex));
    return per > 0 ? std::min(static_cast<int>(group.indexCount), held) / per : 0;
}

// A group and the mesh that holds it.
struct TRenderGroupTarget {
    TScriptRenderLink mesh;
    TRenderGroup* group = nullptr;
};

// The group a __call or link names from position first on: none, another
// render group object's, or group number n of a render data object.
TRenderGroupTarget linkArgs(TScriptContext& ctx, int first)
{
    const int given = ctx.argCount() - first + 1;
    if (given < 0 || given > 2) ctx.raise(msgInvalidParamCount);
    if (given == 0) return {};
    if (given == 1) {
        const auto* other =
            static_cast<const TScriptRenderGroup*>(ctx.getObjectArg(TScriptRenderGroup::metaName, first));
        return {other->mesh, other->group};
    }
    const auto* data = static_cast<const TScriptRenderData*>(ctx.getObjectArg(TScriptRenderData::metaName, first));
    const int number = ctx.getIntArg(first + 1, true);
    ctx.ensureLinked(*data);
    TRenderData* mesh = data->target.alive();
    if (number < 1 || number > mesh->groupCount()) ctx.raise(msgIndexOutOfBound);
    return {data->target, mesh->group(number - 1)};
}

int renderGroupNew(lua_State* state)
{
    TScriptContext ctx(state);
    const TRenderGroupTarget made = linkArgs(ctx, 2);
    ctx.dropArgs();
    ctx.pushObject(new TScriptRenderGroup(made.mesh, made.group));
    return 1;
}

int renderGroupLink(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptRenderGroup* self = selfRenderGroup(ctx, 1, 3, false);
    const TRenderGroupTarget made = linkArgs(ctx, 2);
    self->mesh = made.mesh;
    self->group = made.group;
    ctx.dropArgs();
    return 0;
}

int renderGroupToString(lua_State* state)
{
    lua_settop(state, 0);
    lua_pushstring(state, "renderGroup");
    return 1;
}

// The linked group of the object at 1 and the 0-based element its number at
// 2 names; the number's type is checked before the link.
const TRenderGroup& elementArg(TScriptContext& ctx, int& element)
{
    TScriptRenderGroup* self = selfRenderGroup(ctx, 2, argsExact, false);
    const int number = ctx.getIntArg(2, true);
    ctx.ensureLinked(*self);
    if (number < 1 || number > elementCount(*self->group)) ctx.raise(msgIndexOutOfBound);
    element = number - 1;
    return *self->group;
}

// Pushes the element's indices, each plus one; answers how many. Normals
// run parallel to positions, so an element's normal indices are its
// position indices.
int pushIndices(lua_State* state, const TRenderGroup& group, int element)
{
    const int per = group.verticesPerPrimitive();
    const TGrowArray<uint32_t>& indices = groupIndices(group);
    const int first = static_cast<int>(group.firstIndex) + element * per;
    for (int i = 0; i < per; i++) lua_pushinteger(state, static_cast<lua_Integer>(indices[first + i]) + 1);
    return per;
}

int renderGroupIndices(lua_State* state)
{
    TScriptContext ctx(state);
    int element = 0;
    const TRenderGroup& group = elementArg(ctx, element);
    ctx.dropArgs();
    return pushIndices(state, group, element);
}

// The colour as the lines were written: edge lines of the edge colour keep
// the inherited code in the mesh and a flag.
constexpr int edgeColourCode = 24;

void pushColourCode(lua_State* state, const TRenderGroup& group)
{
    const int code = group.edgeColour ? edgeColourCode : group.colour.code;
    lua_pushinteger(state, static_cast<lua_Integer>(static_cast<uint32_t>(code)));
}

int renderGroupGetColorNr(lua_State* state)
{
    TScriptContext ctx(state);
    const TScriptRenderGroup* self = selfRenderGroup(ctx, 1, argsExact, true);
    ctx.dropArgs();
    pushColourCode(state, *self->group);
    return 1;
}

int renderGroupGet(lua_State* state)
{
    TScriptContext ctx(state);
    int element = 0;
    const TRenderGroup& group = elementArg(ctx, element);
    ctx.dropArgs();
    int pushed = pushIndices(state, group, element);
    pushed += pushIndices(state, group, element);
    pushColourCode(state, group);
    return pushed + 1;
}

}  // namespace

TScriptRenderGroup::TScriptRenderGroup(const TScriptRenderLink& mesh, TRenderGroup* group)
    : mesh(mesh), group(group)
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkRenderGroup, this);
}

TScriptRenderGroup::~TScriptRenderGroup()
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkRenderGroup, this);
}

void TScriptRenderGroup::handleNotification(const TEvent& event)
{
    mesh.follow(event);
    if (!mesh.data) group = nullptr;
}

void TScriptRenderGroup::boolProp(bool& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    if (!get) return;
    switch (index) {
    case rgbFaces: value = group->isFace(); break;
    case rgbLines: value = !group->isFace(); break;
    default: value = group->kind == static_cast<uint32_t>(index); break;
    }
}

void TScriptRenderGroup::intProp(int& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    if (!get) return;
    if (index == rgpKind) value = static_cast<int>(group->kind) + 1;
    else if (index == rgpCount) value = elementCount(*group);
}

const luaL_Reg TScriptRenderGroup::classFunctions[] = {{"__call", renderGroupNew}, {nullptr, nullptr}};

const luaL_Reg TScriptRenderGroup::methods[] = {
    VNK_SHARED_METHODS(TScriptRenderGroup),
    {"__tostring", renderGroupToString},
    {"link", renderGroupLink},
    {"getKind", luaPropGet<TScriptRenderGroup, int, rgpKind>},
    {"getCount", luaPropGet<TScriptRenderGroup, int, rgpCount>},
    {"isTriangle", luaPropGet<TScriptRenderGroup, bool, rgbTriangles>},
    {"isQuad", luaPropGet<TScriptRenderGroup, bool, rgbQuads>},
    {"isLine", luaPropGet<TScriptRenderGroup, bool, rgbEdges>},
    {"isConditionalLine", luaPropGet<TScriptRenderGroup, bool, rgbCondLines>},
    {"isPolygon", luaPropGet<TScriptRenderGroup, bool, rgbFaces>},
    {"isEdge", luaPropGet<TScriptRenderGroup, bool, rgbLines>},
    {"getPositionIndices", renderGroupIndices},
    {"getNormalIndices", renderGroupIndices},
    {"getColorNr", renderGroupGetColorNr},
    {"get", renderGroupGet},
    {nullptr, nullptr}};

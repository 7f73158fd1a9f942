// The vnk class "renderData": a sub-file's render mesh, read by scripts.
#include "script/script_render_data.h"

#include <lauxlib.h>

#include <algorithm>

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "script/script_class.h"
#include "script/script_link_registry.h"
#include "script/script_props.h"
#include "script/script_render_group.h"
#include "script/script_subfile.h"
#include "script/script_vector.h"

namespace {

// The property slots.
constexpr int renderDataPropBfc = 0;
// Slot numbers for intProp only. They may overlap with renderDataPropBfc, also 0, because boolProp
// has a numbering of its own.
enum TRenderDataIntProp : int {
    rdpPositions = 0, rdpNormals, rdpLinePositions, rdpGroups, rdpTriangles, rdpQuads, rdpEdges, rdpCondLines
};

constexpr auto selfRenderData = scriptSelf<TScriptRenderData>;

// The mesh a __call or link argument names: another render data object's,
// or a subfile object's sub-file's (none for an unlinked one).
TScriptRenderLink renderLinkArg(TScriptContext& ctx, int position)
{
    // Tried first without an error, so that a subfile object still gets its turn; anything else
    // fails in getObjectArg below. The other object's link is copied, so both then refer to the
    // same mesh independently of each other.
    if (const TScriptObject* other = ctx.tryObjectArg(TScriptRenderData::metaName, position)) {
        return static_cast<const TScriptRenderData*>(other)->target;
    }
    const auto* subFile = static_cast<const TScriptSubfile*>(ctx.getObjectArg(TScriptSubfile::metaName, position));
    // The sub-file pointer is used only after getLinked has confirmed it; an unlinked subfile
    // object gives an empty link instead of an error.
    return TScriptRenderLink::ofSubFile(subFile->getLinked() ? subFile->target : nullptr);
}

int renderDataNew(lua_State* state)
{
    TScriptContext ctx(state);
    // Argument 1 is the called class, so a count of 2 means one source was given.
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    const TScriptRenderLink target = ctx.argCount() == 2 ? renderLinkArg(ctx, 2) : TScriptRenderLink();
    ctx.dropArgs();
    ctx.pushObject(new TScriptRenderData(target));
    return 1;
}

int renderDataLink(lua_State* state)
{
    TScriptContext ctx(state);
    // The last argument leaves out the link check, since an unlinked object must be able to get a
    // new link here.
    TScriptRenderData* self = selfRenderData(ctx, 1, 2, false);
    // Called without a source, this unlinks the object.
    self->target = ctx.argCount() == 2 ? renderLinkArg(ctx, 2) : TScriptRenderLink();
    ctx.dropArgs();
    return 0;
}

int renderDataToString(lua_State* state)
{
    // The object is not looked at, so this works for an unlinked one too.
    lua_settop(state, 0);
    lua_pushstring(state, "renderData");
    return 1;
}

// The mesh of the object at 1, and the 1-based number at 2 within 1..count
// of the mesh's list; the number's type is checked before the link.
template <class Count>
int numberInMesh(TScriptContext& ctx, TRenderData*& mesh, Count count)
{
    TScriptRenderData* self = selfRenderData(ctx, 2, argsExact, false);
    const int number = ctx.getIntArg(2, true);
    // Must come before alive() is used, as the count below dereferences the mesh.
    ctx.ensureLinked(*self);
    mesh = self->target.alive();
    // With 8 entries the numbers 1 to 8 pass and give 0 to 7. An empty list refuses every number,
    // since even 1 is above 0.
    if (number < 1 || number > count(*mesh)) ctx.raise(msgIndexOutOfBound);
    return number - 1;
}

int positionCount(const TRenderData& mesh) { return mesh.positions.count; }

// As many as positions; a mesh short of normals is never read past its list.
int normalCount(const TRenderData& mesh) { return std::min(mesh.positions.count, mesh.normals.count); }

// A point of one of the mesh's lists as a new vector.
template <TGrowArray<TVec3f> TRenderData::*list, int (*count)(const TRenderData&)>
int renderDataPoint(lua_State* state)
{
    TScriptContext ctx(state);
    TRenderData* mesh = nullptr;
    const int index = numberInMesh(ctx, mesh, count);
    const TVec3f& point = (mesh->*list)[index];
    ctx.dropArgs();
    // The floats are widened to double in a new vector object, so the script holds a copy and
    // cannot change the mesh through it.
    ctx.pushObject(new TScriptVector(TVec3d(point.x, point.y, point.z)));
    return 1;
}

int linePositionCount(const TRenderData& mesh) { return mesh.lineVertices.count; }

int renderDataGetGroup(lua_State* state)
{
    TScriptContext ctx(state);
    TRenderData* mesh = nullptr;
    const int index = numberInMesh(ctx, mesh, [](const TRenderData& data) { return data.groupCount(); });
    // Read before the arguments are dropped. The plain cast is enough because numberInMesh has
    // already checked the object at 1.
    const TScriptRenderLink target = static_cast<TScriptRenderData*>(scriptSlot(state, 1))->target;
    ctx.dropArgs();
    ctx.pushObject(new TScriptRenderGroup(target, mesh->group(index)));
    return 1;
}

}  // namespace

// The registry is handed a bare pointer to this object, so entering here and leaving in the
// destructor belong together. Relinking changes only the target and needs no new entry.
TScriptRenderData::TScriptRenderData(const TScriptRenderLink& target) : target(target)
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->enter(slkRenderData, this);
}

// Without this the registry would be left with a pointer to a destroyed object. When there is no
// registry, there is nothing to leave.
TScriptRenderData::~TScriptRenderData()
{
    if (TScriptLinkRegistry* registry = scriptLinks()) registry->leave(slkRenderData, this);
}

void TScriptRenderData::boolProp(bool& value, int index, bool get, TScriptContext& ctx)
{
    ctx.ensureLinked(*this);
    // Writes and other indexes are ignored and leave value as the caller set it.
    if (get && index == renderDataPropBfc) value = target.alive()->bfcUsable;
}

void TScriptRenderData::intProp(int& value, int index, bool get, TScriptContext& ctx)
{
    // Comes before the test of get, so even a write to an unlinked object raises the link error
    // instead of being ignored.
    ctx.ensureLinked(*this);
    if (!get) return;
    const TRenderData& mesh = *target.alive();
    switch (index) {
    case rdpPositions:
    // Normals are reported by the position count, whereas getNormal is bounded by the shorter of
    // the two lists. With 8 positions and 6 normals the count is 8, but number 7 raises the index
    // error.
    case rdpNormals: value = mesh.positions.count; break;
    case rdpLinePositions: value = mesh.lineVertices.count; break;
    case rdpGroups: value = mesh.groupCount(); break;
    case rdpTriangles: value = mesh.triangleCount; break;
    case rdpQuads: value = mesh.quadCount; break;
    case rdpEdges: value = mesh.edgeCount; break;
    case rdpCondLines: value = mesh.condLineCount; break;
    default: break;
    }
}

const luaL_Reg TScriptRenderData::classFunctions[] = {{"__call", renderDataNew}, {nullptr, nullptr}};

// The counts and usesBFC are bound through luaPropGet, so their slots are only read. The list
// getters take a 1-based number and pair each list with the count function that bounds it; a wrong
// pairing would allow reads past the list.
const luaL_Reg TScriptRenderData::methods[] = {
    VNK_SHARED_METHODS(TScriptRenderData),
    {"__tostring", renderDataToString},
    {"link", renderDataLink},
    {"getPositionCount", luaPropGet<TScriptRenderData, int, rdpPositions>},
    {"getNormalCount", luaPropGet<TScriptRenderData, int, rdpNormals>},
    {"getLinePosCount", luaPropGet<TScriptRenderData, int, rdpLinePositions>},
    {"getGroupCount", luaPropGet<TScriptRenderData, int, rdpGroups>},
    {"getTriangleCount", luaPropGet<TScriptRenderData, int, rdpTriangles>},
    {"getQuadCount", luaPropGet<TScriptRenderData, int, rdpQuads>},
    {"getLineCount", luaPropGet<TScriptRenderData, int, rdpEdges>},
    {"getConditionalLineCount", luaPropGet<TScriptRenderData, int, rdpCondLines>},
    {"usesBFC", luaPropGet<TScriptRenderData, bool, renderDataPropBfc>},
    {"getPosition", renderDataPoint<&TRenderData::positions, positionCount>},
    {"getNormal", renderDataPoint<&TRenderData::normals, normalCount>},
    {"getLinePos", renderDataPoint<&TRenderData::lineVertices, linePositionCount>},
    {"getGroup", renderDataGetGroup},
    {nullptr, nullptr}};

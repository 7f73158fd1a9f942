// The vnk class "snapInfo": a copy of one snap information item.
#include "script/script_snap_info.h"

#include <lauxlib.h>

#include "script/script_class.h"
#include "script/script_props.h"

namespace {

// Gives Lua scripts a read-only view of one stored snap item. Getters in the method table name a
// numbered slot, and the property methods answer by slot from the object's own copy. Kind and
// gender can be read in three forms: as a name, as a number shifted by one, and through yes or no
// tests. Calling the class makes an empty object or clones the one passed in, while the placement
// getters bypass the slots and share one helper.
enum TSnapInfoStringProp : int { sspId = 0, sspGroup = 1, sspKindName = 2, sspGenderName = 3 };
enum TSnapInfoIntProp : int { sipKind = 0, sipGender = 1 };
enum TSnapInfoBoolProp : int { sbpCyl = 0, sbpClp = 1, sbpFgr = 2, sbpGen = 3, sbpMale = 4, sbpFemale = 5 };
enum TSnapInfoDoubleProp : int { sdpLength = 0, sdpYOfs, sdpMinRadius, sdpMaxRadius, sdpRadius };

// Indexed directly by kind, so the order must follow the sck constants from sckCyl up to the one
// before sckNone.
const char* const snapKindNames[] = {"CYL", "CLP", "SPH", "FGR", "GEN"};
// The kinds the four kind tests ask for, in slot order.
constexpr int testedKinds[] = {sckCyl, sckClp, sckFgr, sckGen};

// The range test runs before the table is read, so sckNone and any value outside the table give
// "NONE".
const char* kindName(int kind) { return kind >= sckCyl && kind < sckNone ? snapKindNames[kind] : "NONE"; }

const char* genderName(int gender)
{
    return gender == scgFemale ? "FEMALE" : gender == scgMale ? "MALE" : "NONE";
}

constexpr auto selfSnapInfo = scriptSelf<TScriptSnapInfo>;

int snapInfoNew(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() > 2) ctx.raise(msgInvalidParamCount);
    // Lua passes the called class itself as argument 1, so an object to copy sits at position 2.
    const TScriptObject* copied = ctx.argCount() == 2 ? ctx.getObjectArg(TScriptSnapInfo::metaName, 2) : nullptr;
    TScriptObject* made = copied ? copied->clone() : new TScriptSnapInfo();
    // The clone is finished before the arguments go, because copied points to an object that the
    // argument stack keeps alive.
    ctx.dropArgs();
    ctx.pushObject(made);
    return 1;
}

int snapInfoToString(lua_State* state)
{
    lua_settop(state, 0);
    lua_pushstring(state, "snapInfo");
    return 1;
}

// The placement, its orientation alone, or its position.
int snapInfoPlacement(lua_State* state, TPlacementPart part)
{
    TScriptContext ctx(state);
    const TMatrix placement = selfSnapInfo(ctx, 1, argsExact, false)->copy.placement;
    return ctx.pushPlacementPart(placement, part);
}

int snapInfoGetPosOri(lua_State* state) { return snapInfoPlacement(state, ppWhole); }
int snapInfoGetOri(lua_State* state) { return snapInfoPlacement(state, ppOrientation); }
int snapInfoGetPos(lua_State* state) { return snapInfoPlacement(state, ppPosition); }

}  // namespace

void TScriptSnapInfo::stringProp(TWideString& value, int index, bool get, TScriptContext&)
{
    if (!get) return;
    switch (index) {
    case sspId: value = copy.id; break;
    case sspGroup: value = copy.group; break;
    case sspKindName: value = TWideString(kindName(copy.kind)); break;
    case sspGenderName: value = TWideString(genderName(copy.gender)); break;
    default: break;
    }
}

void TScriptSnapInfo::boolProp(bool& value, int index, bool get, TScriptContext&)
{
    if (!get) return;
    // Slots 0 to 3 index testedKinds, so slot 2 asks for sckFgr. The kind named "SPH" has no slot
    // and answers false to all four tests.
    if (index >= sbpCyl && index <= sbpGen) value = copy.kind == testedKinds[index];
    else if (index == sbpMale) value = copy.gender == scgMale;
    else if (index == sbpFemale) value = copy.gender == scgFemale;
}

void TScriptSnapInfo::intProp(int& value, int index, bool get, TScriptContext&)
{
    if (!get) return;
    const int kind = copy.kind;
    // The shift keeps 0 free for no kind: CYL gives 1, and GEN, at index 4 of the names, gives 5.
    // Gender is shifted without a range test, so only a stored -1 gives 0.
    if (index == sipKind) value = kind >= sckCyl && kind < sckNone ? kind + 1 : 0;
    else if (index == sipGender) value = copy.gender + 1;
}

void TScriptSnapInfo::doubleProp(double& value, int index, bool get, TScriptContext&)
{
    // The slot number is also the index into copy.sizes, so the sdp order must match the order of
    // the sizes.
    if (get && index >= sdpLength && index < snapCopySizeCount) value = copy.sizes[index];
}

const luaL_Reg TScriptSnapInfo::classFunctions[] = {{"__call", snapInfoNew}, {nullptr, nullptr}};

const luaL_Reg TScriptSnapInfo::methods[] = {
    {"__gc", luaScriptGc},
    {"clone", luaScriptClone<TScriptSnapInfo>},
    {"__tostring", snapInfoToString},
    {"getId", luaPropGet<TScriptSnapInfo, TWideString, sspId>},
    {"getGroup", luaPropGet<TScriptSnapInfo, TWideString, sspGroup>},
    {"getKindName", luaPropGet<TScriptSnapInfo, TWideString, sspKindName>},
    {"getGenderName", luaPropGet<TScriptSnapInfo, TWideString, sspGenderName>},
    {"getKind", luaPropGet<TScriptSnapInfo, int, sipKind>},
    {"getGender", luaPropGet<TScriptSnapInfo, int, sipGender>},
    {"isCYL", luaPropGet<TScriptSnapInfo, bool, sbpCyl>},
    {"isCLP", luaPropGet<TScriptSnapInfo, bool, sbpClp>},
    {"isFGR", luaPropGet<TScriptSnapInfo, bool, sbpFgr>},
    {"isGEN", luaPropGet<TScriptSnapInfo, bool, sbpGen>},
    {"isMale", luaPropGet<TScriptSnapInfo, bool, sbpMale>},
    {"isFemale", luaPropGet<TScriptSnapInfo, bool, sbpFemale>},
    {"getPosOri", snapInfoGetPosOri},
    {"getOri", snapInfoGetOri},
    {"getPos", snapInfoGetPos},
    {"getLength", luaPropGet<TScriptSnapInfo, double, sdpLength>},
    {"getYOfs", luaPropGet<TScriptSnapInfo, double, sdpYOfs>},
    {"getMinRadius", luaPropGet<TScriptSnapInfo, double, sdpMinRadius>},
    {"getMaxRadius", luaPropGet<TScriptSnapInfo, double, sdpMaxRadius>},
    {"getRadius", luaPropGet<TScriptSnapInfo, double, sdpRadius>},
    {nullptr, nullptr}};

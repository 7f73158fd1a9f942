// The vnk class "vector": three numbers with the arithmetic of points and
// directions.
#include "script/script_vector.h"

#include <lauxlib.h>

#include <cstdio>

#include "script/script_class.h"
#include "script/script_matrix.h"

namespace {

constexpr int componentCount = 3;

TScriptVector* selfVector(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptVector*>(ctx.getSelf(TScriptVector::metaName, min, argc, max));
}

int pushVector(TScriptContext& ctx, const TVec3d& value)
{
    ctx.dropArgs();
    ctx.pushObject(new TScriptVector(value));
    return 1;
}

// vector(), vector(v), vector(n), vector(x, y, z): the class table comes first.
int vectorNew(lua_State* state)
{
    TScriptContext ctx(state);
    const int argc = ctx.argCount();
    TVec3d value;
    if (argc > 1) ctx.getVectorArg(2, argc, value, true);
    return pushVector(ctx, value);
}

int vectorToString(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d value = selfVector(ctx, 1, argsAny)->value;
    char text[96];
    std::snprintf(text, sizeof text, "%g %g %g", value.x, value.y, value.z);
    ctx.dropArgs();
    lua_pushstring(state, text);
    return 1;
}

int vectorGet(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d value = selfVector(ctx, 1, argsExact)->value;
    ctx.dropArgs();
    lua_pushnumber(state, value.x);
    lua_pushnumber(state, value.y);
    lua_pushnumber(state, value.z);
    return componentCount;
}

int vectorSet(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, 4);
    ctx.getVectorArg(2, ctx.argCount(), self->value, true);
    ctx.dropArgs();
    return 0;
}

double& component(TVec3d& value, int index)
{
    return index == 0 ? value.x : index == 1 ? value.y : value.z;
}

template <int index>
int vectorGetComp(lua_State* state)
{
    TScriptContext ctx(state);
    TVec3d value = selfVector(ctx, 1, argsExact)->value;
    ctx.dropArgs();
    lua_pushnumber(state, component(value, index));
    return 1;
}

template <int index>
int vectorSetComp(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, argsExact);
    component(self->value, index) = ctx.getNumberArg(2, true);
    ctx.dropArgs();
    return 0;
}

int vectorGetLength(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 1, 4);
    TVec3d value = self->value;
    TVec3d other;
    if (ctx.argCount() > 1) {
        ctx.getVectorArg(2, ctx.argCount(), other, true);
        value = value - other;
    }
    ctx.dropArgs();
    lua_pushnumber(state, value.length());
    return 1;
}

int vectorGetDot(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, 4);
    TVec3d other;
    ctx.getVectorArg(2, ctx.argCount(), other, true);
    const double dot = self->value.dot(other);
    ctx.dropArgs();
    lua_pushnumber(state, dot);
    return 1;
}

int vectorGetCross(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, 4);
    TVec3d other;
    ctx.getVectorArg(2, ctx.argCount(), other, true);
    return pushVector(ctx, self->value.cross(other));
}

int vectorGetNormalized(lua_State* state)
{
    TScriptContext ctx(state);
    return pushVector(ctx, selfVector(ctx, 1, argsExact)->value.normalized());
}

// In place (add, sub) or as a new vector (getAdd, getSub).
template <bool subtract, bool inPlace>
int vectorAddSub(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, 4);
    TVec3d other;
    ctx.getVectorArg(2, ctx.argCount(), other, true);
    const TVec3d result = subtract ? self->value - other : self->value + other;
    if (!inPlace) return pushVector(ctx, result);
    self->value = result;
    ctx.dropArgs();
    return 0;
}

int vectorGetTransformed(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, placementArgsLast);
    TMatrix placement;
    ctx.getPlacementArg(2, ctx.argCount(), placement);
    TVec3d result = self->value;
    result.transform(placement);
    return pushVector(ctx, result);
}

// The operators: a vector on the left, a number or a vector on the right.
template <bool subtract>
int vectorOperatorAddSub(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d left = static_cast<TScriptVector*>(ctx.getObjectArg(TScriptVector::metaName, 1))->value;
    TVec3d right;
    ctx.getVectorArg(2, 2, right, true);
    return pushVector(ctx, subtract ? left - right : left + right);
}

int vectorOperatorMul(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d left = static_cast<TScriptVector*>(ctx.getObjectArg(TScriptVector::metaName, 1))->value;
    if (const TScriptObject* matrix = ctx.tryObjectArg(TScriptMatrix::metaName, 2)) {
        TVec3d result = left;
        result.transform(static_cast<const TScriptMatrix*>(matrix)->value);
        return pushVector(ctx, result);
    }
    TVec3d right;
    ctx.getVectorArg(2, 2, right, true);
    return pushVector(ctx, TVec3d(left.x * right.x, left.y * right.y, left.z * right.z));
}

}  // namespace

const luaL_Reg TScriptVector::classFunctions[] = {{"__call", vectorNew}, {nullptr, nullptr}};

const luaL_Reg TScriptVector::methods[] = {
    VNK_SHARED_METHODS(TScriptVector),
    {"__tostring", vectorToString},
    {"__add", vectorOperatorAddSub<false>},
    {"__sub", vectorOperatorAddSub<true>},
    {"__mul", vectorOperatorMul},
    {"get", vectorGet},
    {"set", vectorSet},
    {"getX", vectorGetComp<0>},
    {"getY", vectorGetComp<1>},
    {"getZ", vectorGetComp<2>},
    {"setX", vectorSetComp<0>},
    {"setY", vectorSetComp<1>},
    {"setZ", vectorSetComp<2>},
    {"add", vectorAddSub<false, true>},
    {"sub", vectorAddSub<true, true>},
    {"getAdd", vectorAddSub<false, false>},
    {"getSub", vectorAddSub<true, false>},
    {"getLength", vectorGetLength},
    {"getDot", vectorGetDot},
    {"getCross", vectorGetCross},
    {"getNormalized", vectorGetNormalized},
    {"getTransformed", vectorGetTransformed},
    {nullptr, nullptr}};

// The vnk class "matrix": a placement with the products, inverses and
// rotations scripts build placements from.
#include "script/script_matrix.h"

#include <lauxlib.h>

#include <cstdio>

#include "script/script_class.h"
#include "script/script_vector.h"

namespace {

constexpr int ldrawNumberCount = 12;

TScriptMatrix* selfMatrix(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptMatrix*>(ctx.getSelf(TScriptMatrix::metaName, min, argc, max));
}

int pushMatrix(TScriptContext& ctx, const TMatrix& value)
{
    ctx.dropArgs();
    ctx.pushObject(new TScriptMatrix(value));
    return 1;
}

int done(TScriptContext& ctx)
{
    ctx.dropArgs();
    return 0;
}

// The twelve numbers in the order of a reference line.
void ldrawNumbers(const TMatrix& value, double (&out)[ldrawNumberCount])
{
    const double numbers[ldrawNumberCount] = {value[12], value[13], value[14], value[0], value[4], value[8],
                                              value[1],  value[5],  value[9],  value[2], value[6], value[10]};
    for (int i = 0; i < ldrawNumberCount; i++) out[i] = numbers[i];
}

int matrixNew(lua_State* state)
{
    TScriptContext ctx(state);
    TMatrix value;
    if (ctx.argCount() > 1) ctx.getPlacementArg(2, ctx.argCount(), value);
    return pushMatrix(ctx, value);
}

int matrixToString(lua_State* state)
{
    TScriptContext ctx(state);
    double numbers[ldrawNumberCount];
    ldrawNumbers(selfMatrix(ctx, 1, argsAny)->value, numbers);
    std::string text;
    for (double number : numbers) {
        char one[32];
        std::snprintf(one, sizeof one, text.empty() ? "%g" : " %g", number);
        text += one;
    }
    ctx.dropArgs();
    lua_pushstring(state, text.c_str());
    return 1;
}

int matrixGet(lua_State* state)
{
    TScriptContext ctx(state);
    double numbers[ldrawNumberCount];
    ldrawNumbers(selfMatrix(ctx, 1, argsExact)->value, numbers);
    ctx.dropArgs();
    for (double number : numbers) lua_pushnumber(state, number);
    return ldrawNumberCount;
}

int matrixSet(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, placementArgsLast);
    ctx.getPlacementArg(2, ctx.argCount(), self->value);
    return done(ctx);
}

int matrixSetIdentity(lua_State* state)
{
    TScriptContext ctx(state);
    selfMatrix(ctx, 1, argsExact)->value.setIdentity();
    return done(ctx);
}

int matrixGetPos(lua_State* state)
{
    TScriptContext ctx(state);
    TVec3d position;
    position.setPosOf(selfMatrix(ctx, 1, argsExact)->value);
    ctx.dropArgs();
    ctx.pushObject(new TScriptVector(position));
    return 1;
}

int matrixSetPos(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, vectorArgsLast);
    ctx.setPositionFromArgs(2, self->value);
    return done(ctx);
}

int matrixGetOri(lua_State* state)
{
    TScriptContext ctx(state);
    TMatrix orientation;
    selfMatrix(ctx, 1, argsExact)->value.getOri(orientation);
    return pushMatrix(ctx, orientation);
}

int matrixSetOri(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, orientationArgsLast);
    ctx.setOrientationFromArgs(2, self->value);
    return done(ctx);
}

// object = object x M (after) or M x object, in place or as a new matrix.
template <bool after, bool inPlace>
int matrixMul(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, placementArgsLast);
    TMatrix other;
    ctx.getPlacementArg(2, ctx.argCount(), other);
    TMatrix result;
    if (after) {
        result.setMul(self->value, other);
    } else {
        result.setMul(other, self->value);
    }
    if (!inPlace) return pushMatrix(ctx, result);
    self->value = result;
    return done(ctx);
}

int matrixOperatorMul(lua_State* state)
{
    TScriptContext ctx(state);
    const TMatrix left = static_cast<TScriptMatrix*>(ctx.getObjectArg(TScriptMatrix::metaName, 1))->value;
    const TMatrix right = static_cast<TScriptMatrix*>(ctx.getObjectArg(TScriptMatrix::metaName, 2))->value;
    TMatrix result;
    result.setMul(left, right);
    return pushMatrix(ctx, result);
}

template <bool inPlace>
int matrixInvert(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 1, argsExact);
    TMatrix result = self->value;
    result.invert();
    if (!inPlace) return pushMatrix(ctx, result);
    self->value = result;
    return done(ctx);
}

// The rotation by an angle in degrees about an axis through the origin.
TMatrix rotationArg(TScriptContext& ctx)
{
    const double angle = ctx.getNumberArg(2, true);
    TVec3d axis;
    ctx.getVectorArg(3, ctx.argCount(), axis, true);
    TMatrix rotation;
    rotation.setRotate(true, angle, axis.x, axis.y, axis.z);
    return rotation;
}

int matrixSetRotate(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 3, 5);
    self->value = rotationArg(ctx);
    return done(ctx);
}

template <bool after>
int matrixMulRotate(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 3, 5);
    const TMatrix rotation = rotationArg(ctx);
    TMatrix result;
    if (after) {
        result.setMul(self->value, rotation);
    } else {
        result.setMul(rotation, self->value);
    }
    self->value = result;
    return done(ctx);
}

int matrixSetTranslate(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, vectorArgsLast);
    TVec3d position;
    ctx.getVectorArg(2, ctx.argCount(), position, true);
    self->value = TMatrix::translation(position);
    return done(ctx);
}

int matrixGetTransformed(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, vectorArgsLast);
    TVec3d point;
    ctx.getVectorArg(2, ctx.argCount(), point, true);
    point.transform(self->value);
    ctx.dropArgs();
    lua_pushnumber(state, point.x);
    lua_pushnumber(state, point.y);
    lua_pushnumber(state, point.z);
    return 3;
}

}  // namespace

const luaL_Reg TScriptMatrix::classFunctions[] = {{"__call", matrixNew}, {nullptr, nullptr}};

const luaL_Reg TScriptMatrix::methods[] = {
    VNK_SHARED_METHODS(TScriptMatrix),
    {"__tostring", matrixToString},
    {"__mul", matrixOperatorMul},
    {"get", matrixGet},
    {"set", matrixSet},
    {"setIdentity", matrixSetIdentity},
    {"getPos", matrixGetPos},
    {"setPos", matrixSetPos},
    {"getOri", matrixGetOri},
    {"setOri", matrixSetOri},
    {"mulAB", matrixMul<true, true>},
    {"mulBA", matrixMul<false, true>},
    {"getMulAB", matrixMul<true, false>},
    {"getMulBA", matrixMul<false, false>},
    {"invert", matrixInvert<true>},
    {"getInverted", matrixInvert<false>},
    {"setRotate", matrixSetRotate},
    {"mulRotateAB", matrixMulRotate<true>},
    {"mulRotateBA", matrixMulRotate<false>},
    {"setTranslate", matrixSetTranslate},
    {"getTransformed", matrixGetTransformed},
    {nullptr, nullptr}};

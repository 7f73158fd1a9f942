// The vnk class "vector": three numbers with the arithmetic of points and
// directions.
#include "script/script_vector.h"

#include <lauxlib.h>

#include <cmath>
#include <numbers>

#include "script/script_class.h"
#include "script/script_matrix.h"

namespace {

constexpr int componentCount = 3;
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// min and max count the object itself, so 2 to 4 stands for one to three script arguments. getSelf
// wants argc between the two limits; it is dropped here, and methods that need the count ask
// argCount.
TScriptVector* selfVector(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptVector*>(ctx.getSelf(TScriptVector::metaName, min, argc, max));
}

// Each caller has its result worked out before this runs, because dropArgs comes first and the
// operands can no longer be read from their positions afterwards. The 1 is the result count Lua
// expects from a C function.
int pushVector(TScriptContext& ctx, const TVec3d& value)
{
    ctx.dropArgs();
    ctx.pushObject(new TScriptVector(value));
    return 1;
}

// vector(), vector(v), vector(n), vector(x, y, z): the class table comes first.
int vectorNew(lua_State* state)
{
    // Lua's __call passes the called class table as argument 1, so script values start at 2.
    // vector() arrives with argc 1 and keeps the default zero value; vector(1, 2, 3) arrives with
    // argc 4.
    TScriptContext ctx(state);
    const int argc = ctx.argCount();
    TVec3d value;
    if (argc > 1) ctx.getVectorArg(2, argc, value, true);
    return pushVector(ctx, value);
}

int vectorToString(lua_State* state)
{
    TScriptContext ctx(state);
    // Copied out before dropArgs, since afterwards the stack no longer keeps the object from being
    // collected and deleted.
    const TVec3d value = selfVector(ctx, 1, argsAny)->value;
    ctx.dropArgs();
    const double numbers[componentCount] = {value.x, value.y, value.z};
    ctx.pushWide(scriptNumbersText(numbers));
    return 1;
}

// Ending for methods that change the object in place: the script gets no result, so such calls
// can't be chained.
int done(TScriptContext& ctx)
{
    ctx.dropArgs();
    return 0;
}

int pushNumber(TScriptContext& ctx, double value)
{
    ctx.dropArgs();
    lua_pushnumber(ctx.state, value);
    return 1;
}

int vectorClear(lua_State* state)
{
    TScriptContext ctx(state);
    selfVector(ctx, 1, argsExact)->value = TVec3d();
    return done(ctx);
}

// Gives three separate results, not a table, so a script writes local x, y, z = v:get(). The push
// order is the order the script receives, and the returned count must match the pushes.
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

// Returns a reference, so the same helper reads and writes. Any index other than 0 or 1 lands on
// z; callers must have checked the range, as componentArg does, or fix it at compile time.
double& component(TVec3d& value, int index)
{
    return index == 0 ? value.x : index == 1 ? value.y : value.z;
}

// The 0-based component a script's number 1 to 3 names; "Index out of bound." otherwise.
int componentArg(TScriptContext& ctx, int position)
{
    const int number = ctx.getIntArg(position, true);
    if (number < 1 || number > componentCount) ctx.raise(msgIndexOutOfBound);
    return number - 1;
}

int vectorGetCompAt(lua_State* state)
{
    TScriptContext ctx(state);
    // A non-const copy, because component takes a mutable reference; the object itself isn't
    // touched.
    TVec3d value = selfVector(ctx, 2, argsExact)->value;
    return pushNumber(ctx, component(value, componentArg(ctx, 2)));
}

int vectorSetCompAt(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 3, argsExact);
    // Read into a local first: in an assignment the right side is evaluated before the left, so a
    // nested call would report a bad number ahead of a bad index.
    const int index = componentArg(ctx, 2);
    component(self->value, index) = ctx.getNumberArg(3, true);
    return done(ctx);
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

// The index is a template argument because Lua registers bare function pointers, which leave no
// room for it. It is 0-based here: setX is index 0, while setComp takes 1 for the same component.
template <int index>
int vectorSetComp(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, argsExact);
    component(self->value, index) = ctx.getNumberArg(2, true);
    ctx.dropArgs();
    return 0;
}

// Without an argument the vector's own length, with one the distance to that point: (3, 4, 0)
// gives 5, and 3 when measured to (0, 4, 0). The difference is formed in a copy, so the object
// keeps its value.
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

// The object is the left operand. Swapping the two would turn the result to the opposite
// direction.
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

// Length 1 in place; the former length (a zero vector stays and gives 0).
int vectorNormalize(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 1, argsExact);
    // Must be taken before normalize, which overwrites the value it is computed from.
    const double length = self->value.length();
    self->value.normalize();
    return pushNumber(ctx, length);
}

// Inverting means negating each component, not taking reciprocals: (1, -2, 3) becomes (-1, 2, -3).
template <bool inPlace>
int vectorInvert(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 1, argsExact);
    if (!inPlace) return pushVector(ctx, -self->value);
    self->value = -self->value;
    return done(ctx);
}

// Multiplies component by component, neither dot nor cross product: (1, 2, 3) with (4, 5, 6) gives
// (4, 10, 18). Both the mul methods and the * operator use it.
TVec3d componentProduct(const TVec3d& a, const TVec3d& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

template <bool inPlace>
int vectorMul(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, vectorArgsLast);
    TVec3d other;
    ctx.getVectorArg(2, ctx.argCount(), other, true);
    const TVec3d result = componentProduct(self->value, other);
    if (!inPlace) return pushVector(ctx, result);
    self->value = result;
    return done(ctx);
}

// The point's distance from a line and the position of its foot along it:
// the line through the origin along a direction (one value or three), or
// through a point (a vector) along a direction (one value or three more).
int vectorGetDistance(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d point = selfVector(ctx, 2, vectorArgsLast + 1)->value;
    const int argc = ctx.argCount();
    // The count, object included, tells the forms apart: 2 is a direction in one value, 4 a
    // direction in three, and 3 and 5 are the same with a point in front. Position 2 must then be
    // a vector object, and the direction starts at 3.
    const bool throughPoint = argc == 3 || argc == 5;
    const TVec3d origin = throughPoint ? TScriptVector::argAt(ctx, 2) : TVec3d();
    TVec3d direction;
    ctx.getVectorArg(throughPoint ? 3 : 2, argc, direction, true);
    // Unit length makes the dot product below a distance. Point (3, 4, 0) and direction (2, 0, 0)
    // give along 3, foot (3, 0, 0) and distance 4. along is negative behind the origin; a zero
    // direction stays zero, so along is 0 and the distance is that to the origin.
    direction.normalize();
    const double along = (point - origin).dot(direction);
    const double distance = (point - (origin + direction * along)).length();
    ctx.dropArgs();
    lua_pushnumber(state, distance);
    lua_pushnumber(state, along);
    return 2;
}

// In degrees: a right angle comes back from angleTo as pi / 2 and leaves as 90.
int vectorGetAngle(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d self = selfVector(ctx, 2, vectorArgsLast)->value;
    TVec3d other;
    ctx.getVectorArg(2, ctx.argCount(), other, true);
    // A zero vector has no direction: no angle to it.
    const bool zero = self.length() == 0.0 || other.length() == 0.0;
    return pushNumber(ctx, zero ? 0.0 : self.angleTo(other) * degreesPerRadian);
}

// From the object's direction to the vector's, about the axis (one value or three).
int vectorGetSignedAngle(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d from = selfVector(ctx, 3, vectorArgsLast + 1)->value.normalized();
    // The target must be one vector object, not three numbers, so that the axis is known to start
    // at position 3.
    const TVec3d to = TScriptVector::argAt(ctx, 2).normalized();
    TVec3d axis;
    ctx.getVectorArg(3, ctx.argCount(), axis, true);
    axis.normalize();
    return pushNumber(ctx, signedAngleAround3d(axis, from, to, false) * degreesPerRadian);
}

// In place (add, sub) or as a new vector (getAdd, getSub).
template <bool subtract, bool inPlace>
int vectorAddSub(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, 4);
    TVec3d other;
    ctx.getVectorArg(2, ctx.argCount(), other, true);
    // Computed from the local copy in other before anything is written, so v:sub(v) gives zero.
    const TVec3d result = subtract ? self->value - other : self->value + other;
    if (!inPlace) return pushVector(ctx, result);
    self->value = result;
    ctx.dropArgs();
    return 0;
}

// Transformed as a point, in place (transform) or as a new vector.
template <bool inPlace>
int vectorTransform(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptVector* self = selfVector(ctx, 2, placementArgsLast);
    TMatrix placement;
    ctx.getPlacementArg(2, ctx.argCount(), placement);
    // Works on a copy, so both forms share the calculation and only the in-place one writes back.
    TVec3d result = self->value;
    result.transform(placement);
    if (!inPlace) return pushVector(ctx, result);
    self->value = result;
    return done(ctx);
}

// The operators: a vector on the left, a number or a vector on the right.
template <bool subtract>
int vectorOperatorAddSub(lua_State* state)
{
    TScriptContext ctx(state);
    // Lua also calls this when only the right operand is a vector, keeping the operands in order.
    // A number on the left therefore reaches argAt as argument 1 and raises an argument error.
    const TVec3d left = TScriptVector::argAt(ctx, 1);
    TVec3d right;
    ctx.getVectorArg(2, 2, right, true);
    return pushVector(ctx, subtract ? left - right : left + right);
}

int vectorOperatorMul(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d left = TScriptVector::argAt(ctx, 1);
    // A matrix on the right transforms the left vector as a point. It is tried first, and whatever
    // isn't a matrix has to read as a vector or number below.
    if (const TScriptObject* matrix = ctx.tryObjectArg(TScriptMatrix::metaName, 2)) {
        TVec3d result = left;
        result.transform(static_cast<const TScriptMatrix*>(matrix)->value);
        return pushVector(ctx, result);
    }
    TVec3d right;
    ctx.getVectorArg(2, 2, right, true);
    return pushVector(ctx, componentProduct(left, right));
}

int vectorOperatorDiv(lua_State* state)
{
    TScriptContext ctx(state);
    const TVec3d left = TScriptVector::argAt(ctx, 1);
    TVec3d right;
    ctx.getVectorArg(2, 2, right, true);
    // One zero component is enough to refuse the division, and negative zero compares equal too.
    // Otherwise each component has its own divisor: (8, 6, 4) / (2, 3, 4) gives (4, 2, 1).
    if (right.x == 0.0 || right.y == 0.0 || right.z == 0.0) ctx.raise("Division by zero detected.");
    return pushVector(ctx, TVec3d(left.x / right.x, left.y / right.y, left.z / right.z));
}

}  // namespace

// getObjectArg checks the object against metaName, which is what makes the cast valid. The
// reference points into the script's object, so copy it before dropArgs.
const TVec3d& TScriptVector::argAt(TScriptContext& ctx, int position)
{
    return static_cast<TScriptVector*>(ctx.getObjectArg(metaName, position))->value;
}

// The class table is its own metatable, so __call placed here makes vnk.vector(...) construct an
// object.
const luaL_Reg TScriptVector::classFunctions[] = {{"__call", vectorNew}, {nullptr, nullptr}};

// The metatable is its own __index, so operators and named methods share this one list. In the
// vectorAddSub entries the first flag is subtract, the second inPlace.
const luaL_Reg TScriptVector::methods[] = {
    VNK_SHARED_METHODS(TScriptVector),
    {"__tostring", vectorToString},
    {"__add", vectorOperatorAddSub<false>},
    {"__sub", vectorOperatorAddSub<true>},
    {"__mul", vectorOperatorMul},
    {"__div", vectorOperatorDiv},
    {"clear", vectorClear},
    {"get", vectorGet},
    {"set", vectorSet},
    {"getComp", vectorGetCompAt},
    {"setComp", vectorSetCompAt},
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
    {"mul", vectorMul<true>},
    {"getMul", vectorMul<false>},
    {"transform", vectorTransform<true>},
    {"getTransformed", vectorTransform<false>},
    {"invert", vectorInvert<true>},
    {"getInverted", vectorInvert<false>},
    {"normalize", vectorNormalize},
    {"getNormalized", vectorGetNormalized},
    {"getLength", vectorGetLength},
    {"getDistance", vectorGetDistance},
    {"getDot", vectorGetDot},
    {"getCross", vectorGetCross},
    {"getAngle", vectorGetAngle},
    {"getSignedAngle", vectorGetSignedAngle},
    {nullptr, nullptr}};

// The vnk class "matrix": a placement with the products, inverses and
// rotations scripts build placements from.
#include "script/script_matrix.h"

#include <lauxlib.h>

#include "script/script_class.h"
#include "script/script_vector.h"

namespace {

// Three position numbers and nine orientation numbers; it sizes the arrays ldrawNumbers fills and
// is also the number of results matrixGet reports to Lua.
constexpr int ldrawNumberCount = 12;

// Both limits count the object itself, so a method without further arguments passes 1. The cast
// relies on getSelf having matched the object against metaName. The count it yields is dropped
// here; methods that need it ask ctx.argCount().
TScriptMatrix* selfMatrix(TScriptContext& ctx, int min, int max)
{
    int argc = 0;
    return static_cast<TScriptMatrix*>(ctx.getSelf(TScriptMatrix::metaName, min, argc, max));
}

// The callers pass a local matrix that is finished before this call, so the value does not depend
// on an argument object that dropArgs lets go. The 1 returned is the number of results Lua takes
// from the stack.
int pushMatrix(TScriptContext& ctx, const TMatrix& value)
{
    ctx.dropArgs();
    ctx.pushObject(new TScriptMatrix(value));
    return 1;
}

// The ending of methods that change the object and give the script nothing back: 0 results.
int done(TScriptContext& ctx)
{
    ctx.dropArgs();
    return 0;
}

// The twelve numbers in the order of a reference line.
void ldrawNumbers(const TMatrix& value, double (&out)[ldrawNumberCount])
{
    // The matrix is stored row after row with the position in elements 12 to 14, while the
    // reference line wants the orientation column after column, hence the steps of four: 0, 4, 8,
    // then 1, 5, 9. A pure move by 10 20 30 comes out as 10 20 30 1 0 0 0 1 0 0 0 1. Elements 3,
    // 7, 11 and 15 are left out.
    const double numbers[ldrawNumberCount] = {value[12], value[13], value[14], value[0], value[4], value[8],
                                              value[1],  value[5],  value[9],  value[2], value[6], value[10]};
    for (int i = 0; i < ldrawNumberCount; i++) out[i] = numbers[i];
}

// Lua passes the called class itself as argument 1, so the placement starts at 2. Without further
// arguments the new object holds a default-constructed TMatrix.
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
    // The numbers are copied out before the arguments are dropped, in the same order that get
    // returns them.
    ldrawNumbers(selfMatrix(ctx, 1, argsAny)->value, numbers);
    ctx.dropArgs();
    ctx.pushWide(scriptNumbersText(numbers));
    return 1;
}

// The vector counterpart of pushMatrix, with the same rule: the value must be computed before the
// arguments are dropped.
int pushVector(TScriptContext& ctx, const TVec3d& value)
{
    ctx.dropArgs();
    ctx.pushObject(new TScriptVector(value));
    return 1;
}

// Returns a copy, so a caller may overwrite the matrix's position afterwards and still hand out
// the old one, as matrixStripPos does.
TVec3d positionOf(const TMatrix& value)
{
    TVec3d position;
    position.setPosOf(value);
    return position;
}

// Touches elements 12 to 14 only, so the orientation stays as it is. Callers pass TVec3d() to move
// the placement to the origin.
void setPosition(TMatrix& value, const TVec3d& position)
{
    value[12] = position.x;
    value[13] = position.y;
    value[14] = position.z;
}

// Row i is the direction local axis i turns into; column j is the j-th
// triple of a reference line.
TVec3d rowOf(const TMatrix& value, int row) { return {value[4 * row], value[4 * row + 1], value[4 * row + 2]}; }
// Column 1, for example, is elements 1, 5 and 9, whereas row 1 is elements 4, 5 and 6.
TVec3d columnOf(const TMatrix& value, int column) { return {value[column], value[column + 4], value[column + 8]}; }

// Lets one set of getters serve both the row and the column methods. The index is not checked
// here: it must be 0 to 2, which axisArg, the template constants and the loop in matrixGetAxes see
// to.
template <bool rows>
TVec3d axisOf(const TMatrix& value, int index)
{
    return rows ? rowOf(value, index) : columnOf(value, index);
}

// The 0-based row or column a script's number 1 to 3 names; "Index out of bound." otherwise.
int axisArg(TScriptContext& ctx, int position)
{
    // Scripts count from 1: 3 gives index 2, while 0 and 4 raise the error.
    const int number = ctx.getIntArg(position, true);
    if (number < 1 || number > 3) ctx.raise(msgIndexOutOfBound);
    return number - 1;
}

int matrixSetMul(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 3, argsExact);
    // The left operand is copied because the script may pass the object itself there, as in
    // m:setMul(m, b), and the product is written into that same object.
    const TMatrix first = TScriptMatrix::argAt(ctx, 2);
    self->value.setMul(first, TScriptMatrix::argAt(ctx, 3));
    return done(ctx);
}

template <bool rows>
int matrixGetAxisAt(lua_State* state)
{
    TScriptContext ctx(state);
    // A reference is enough here: the object is still argument 1 while the axis is computed, and
    // pushVector drops the arguments only after that.
    const TMatrix& value = selfMatrix(ctx, 2, argsExact)->value;
    return pushVector(ctx, axisOf<rows>(value, axisArg(ctx, 2)));
}

// The index is fixed when the method is bound, 0 for X to 2 for Z, so no range check is needed.
template <bool rows, int index>
int matrixGetAxis(lua_State* state)
{
    TScriptContext ctx(state);
    return pushVector(ctx, axisOf<rows>(selfMatrix(ctx, 1, argsExact)->value, index));
}

template <bool rows>
int matrixGetAxes(lua_State* state)
{
    TScriptContext ctx(state);
    // Copied, unlike in matrixGetAxisAt, because the arguments are dropped before the three
    // vectors are pushed. From then on nothing here keeps the object alive, and each push
    // allocates in Lua, which may run the garbage collector.
    const TMatrix value = selfMatrix(ctx, 1, argsExact)->value;
    ctx.dropArgs();
    for (int index = 0; index < 3; index++) ctx.pushObject(new TScriptVector(axisOf<rows>(value, index)));
    return 3;
}

// Three vectors or nine numbers, each direction normalised; the orientation
// they make, with position 0 0 0.
template <bool rows>
int matrixSetAxes(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 4, orientationArgsLast);
    const int argc = ctx.argCount();
    // The limits given to selfMatrix also let through the counts in between, which are neither
    // three vectors nor nine numbers.
    if (argc != 4 && argc != orientationArgsLast) ctx.raise(msgInvalidParamCount);
    TVec3d axes[3];
    for (int index = 0; index < 3; index++) {
        if (argc == 4) {
            axes[index] = TScriptVector::argAt(ctx, 2 + index);
        } else {
            // Three numbers make one axis: index 0 reads arguments 2 to 4, index 1 reads 5 to 7
            // and index 2 reads 8 to 10.
            ctx.getVectorArg(2 + 3 * index, 4 + 3 * index, axes[index], true);
        }
        // Only the length is changed. The angles between the axes stay as given, so axes that are
        // not perpendicular make a matrix that is not a rotation.
        axes[index].normalize();
    }
    TMatrix result;
    if (rows) {
        result.setOriRows(axes[0], axes[1], axes[2]);
    } else {
        result.setOriCols(axes[0], axes[1], axes[2]);
    }
    // Assigned only after all three axes have been read, so an argument error on the way leaves
    // the object as it was.
    self->value = result;
    return done(ctx);
}

// The object keeps its position and gets the identity orientation; the
// orientation it had, as a new matrix.
int matrixStripOri(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 1, argsExact);
    TMatrix orientation;
    // Has to come before stripOri, which overwrites the orientation that is to be returned.
    self->value.getOri(orientation);
    self->value.stripOri();
    return pushMatrix(ctx, orientation);
}

// The object keeps its orientation and gets position 0 0 0; the position it
// had, as a new vector.
int matrixStripPos(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 1, argsExact);
    // Taken before the position is zeroed in the next step.
    const TVec3d position = positionOf(self->value);
    setPosition(self->value, TVec3d());
    return pushVector(ctx, position);
}

// Changes the object just as matrixStripPos does, but returns nothing.
int matrixLimitToOri(lua_State* state)
{
    TScriptContext ctx(state);
    setPosition(selfMatrix(ctx, 1, argsExact)->value, TVec3d());
    return done(ctx);
}

// Changes the object just as matrixStripOri does, but returns nothing.
int matrixLimitToPos(lua_State* state)
{
    TScriptContext ctx(state);
    selfMatrix(ctx, 1, argsExact)->value.stripOri();
    return done(ctx);
}

// What an operation on the object gives: in place the object becomes it,
// otherwise it is a new matrix.
int resultOf(TScriptContext& ctx, TScriptMatrix& self, const TMatrix& result, bool inPlace)
{
    // The result is a matrix of its own, complete by now, so storing it into the object cannot
    // disturb the product that was computed from the object.
    if (!inPlace) return pushMatrix(ctx, result);
    self.value = result;
    return done(ctx);
}

// The object times the other matrix (after) or the other times the object,
// by the product given, which starts from the object.
template <bool after>
TMatrix multiplied(const TMatrix& object, const TMatrix& other,
                   void (TMatrix::*product)(const TMatrix&, const TMatrix&) = &TMatrix::setMul)
{
    // Working in a copy keeps both operands unchanged while the product reads them. It also means
    // that whatever the product does not write keeps the object's value, which is how the position
    // survives setMulOri.
    TMatrix result = object;
    if (after) {
        (result.*product)(object, other);
    } else {
        (result.*product)(other, object);
    }
    return result;
}

// The matrix the arguments from the second on give.
TMatrix placementArgs(TScriptContext& ctx)
{
    TMatrix other;
    // Takes everything after the object as one placement, so the caller must have limited the
    // count through selfMatrix first.
    ctx.getPlacementArg(2, ctx.argCount(), other);
    return other;
}

// Only the orientations multiplied: in place the position stays, as a new
// matrix it is 0 0 0.
template <bool after, bool inPlace>
int matrixMulOri(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, placementArgsLast);
    TMatrix result = multiplied<after>(self->value, placementArgs(ctx), &TMatrix::setMulOri);
    // The product started from a copy of the object and so still carries its position, which a new
    // matrix must not show.
    if (!inPlace) setPosition(result, TVec3d());
    return resultOf(ctx, *self, result, inPlace);
}

template <bool after, bool inPlace>
int matrixMulTranslate(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, vectorArgsLast);
    TVec3d offset;
    ctx.getVectorArg(2, ctx.argCount(), offset, true);
    // The translation is applied to a copy, so the same code serves the methods that change the
    // object and those that return a new matrix.
    TMatrix result = self->value;
    if (after) {
        result.mulTranslateAB(offset.x, offset.y, offset.z);
    } else {
        result.mulTranslateBA(offset.x, offset.y, offset.z);
    }
    return resultOf(ctx, *self, result, inPlace);
}

// The transposed orientation (a rotation's inverse): in place the position
// stays, as a new matrix it is 0 0 0.
template <bool inPlace>
int matrixInvertOri(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 1, argsExact);
    if (inPlace) {
        self->value.invertOri();
        return done(ctx);
    }
    TMatrix result;
    // Copying the orientation alone leaves the object's position behind, so this case cannot
    // simply share the in-place steps above.
    self->value.getOri(result);
    result.invertOri();
    return pushMatrix(ctx, result);
}

template <bool inPlace>
int matrixInvertPos(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 1, argsExact);
    // Only the sign changes: 10 -20 5 becomes -10 20 -5. This is not the position of the full
    // inverse once the orientation turns that vector. When not in place, the result is a vector
    // object rather than a matrix.
    const TVec3d negated = -positionOf(self->value);
    if (!inPlace) return pushVector(ctx, negated);
    setPosition(self->value, negated);
    return done(ctx);
}

int matrixGet(lua_State* state)
{
    TScriptContext ctx(state);
    double numbers[ldrawNumberCount];
    ldrawNumbers(selfMatrix(ctx, 1, argsExact)->value, numbers);
    ctx.dropArgs();
    // Pushed as twelve separate results, not as a table. They fit without lua_checkstack because
    // Lua guarantees a C function at least 20 free stack slots.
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
    return pushVector(ctx, positionOf(selfMatrix(ctx, 1, argsExact)->value));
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
    return resultOf(ctx, *self, multiplied<after>(self->value, placementArgs(ctx)), inPlace);
}

int matrixOperatorMul(lua_State* state)
{
    TScriptContext ctx(state);
    // Lua calls __mul when either operand has it, so in 2 * m the left one is a number. Both sides
    // are therefore checked by argAt, and self is not assumed to be at 1.
    const TMatrix left = TScriptMatrix::argAt(ctx, 1);
    const TMatrix right = TScriptMatrix::argAt(ctx, 2);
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
    return resultOf(ctx, *self, result, inPlace);
}

// The rotation by an angle in degrees about an axis through the origin.
TMatrix rotationArg(TScriptContext& ctx)
{
    // The angle is argument 2 and the axis starts at 3, either as one vector object or as three
    // numbers. That is why the callers allow 3 to 5 arguments, the object included.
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
    // The rotation is built completely before the assignment, so a bad argument leaves the object
    // unchanged. The whole value is replaced, including the position.
    self->value = rotationArg(ctx);
    return done(ctx);
}

template <bool after, bool inPlace>
int matrixMulRotate(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 3, 5);
    // The axis runs through the origin, so the order decides whether the position turns too. For
    // an object at 10 0 0 and 180 degrees about Z, mulRotateAB moves it to -10 0 0, while
    // mulRotateBA leaves it at 10 0 0 and turns only the orientation.
    return resultOf(ctx, *self, multiplied<after>(self->value, rotationArg(ctx)), inPlace);
}

int matrixSetTranslate(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, vectorArgsLast);
    TVec3d position;
    ctx.getVectorArg(2, ctx.argCount(), position, true);
    // Replaces the whole value, so an orientation the object had is lost.
    self->value = TMatrix::translation(position);
    return done(ctx);
}

int matrixGetTransformed(lua_State* state)
{
    TScriptContext ctx(state);
    TScriptMatrix* self = selfMatrix(ctx, 2, vectorArgsLast);
    TVec3d point;
    ctx.getVectorArg(2, ctx.argCount(), point, true);
    // Works on the local point, so neither the matrix nor a vector object passed in is changed.
    // The script gets three plain numbers back, not a vector.
    point.transform(self->value);
    ctx.dropArgs();
    lua_pushnumber(state, point.x);
    lua_pushnumber(state, point.y);
    lua_pushnumber(state, point.z);
    return 3;
}

}  // namespace

// The reference points into the object Lua holds, so it may be used only while that argument is on
// the stack; copy the value before dropping the arguments.
const TMatrix& TScriptMatrix::argAt(TScriptContext& ctx, int position)
{
    return static_cast<TScriptMatrix*>(ctx.getObjectArg(metaName, position))->value;
}

// Calling the class creates an object. The null pair ends the list, as Lua's registration
// functions expect.
const luaL_Reg TScriptMatrix::classFunctions[] = {{"__call", matrixNew}, {nullptr, nullptr}};

// In the product methods AB puts the object on the left and BA on the right, matching the template
// argument after. Names starting with get bind inPlace as false and leave the object unchanged. A
// new pair has to keep both flags in step with its names, since nothing else ties them together.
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
    {"setMul", matrixSetMul},
    {"getOriCol", matrixGetAxisAt<false>},
    {"getOriXCol", matrixGetAxis<false, 0>},
    {"getOriYCol", matrixGetAxis<false, 1>},
    {"getOriZCol", matrixGetAxis<false, 2>},
    {"getOriCols", matrixGetAxes<false>},
    {"setOriCols", matrixSetAxes<false>},
    {"getOriRow", matrixGetAxisAt<true>},
    {"getOriXRow", matrixGetAxis<true, 0>},
    {"getOriYRow", matrixGetAxis<true, 1>},
    {"getOriZRow", matrixGetAxis<true, 2>},
    {"getOriRows", matrixGetAxes<true>},
    {"setOriRows", matrixSetAxes<true>},
    {"stripOri", matrixStripOri},
    {"stripPos", matrixStripPos},
    {"limitToOri", matrixLimitToOri},
    {"limitToPos", matrixLimitToPos},
    {"mulAB", matrixMul<true, true>},
    {"mulBA", matrixMul<false, true>},
    {"getMulAB", matrixMul<true, false>},
    {"getMulBA", matrixMul<false, false>},
    {"mulOriAB", matrixMulOri<true, true>},
    {"mulOriBA", matrixMulOri<false, true>},
    {"getMulOriAB", matrixMulOri<true, false>},
    {"getMulOriBA", matrixMulOri<false, false>},
    {"setTranslate", matrixSetTranslate},
    {"mulTranslateAB", matrixMulTranslate<true, true>},
    {"mulTranslateBA", matrixMulTranslate<false, true>},
    {"getMulTranslateAB", matrixMulTranslate<true, false>},
    {"getMulTranslateBA", matrixMulTranslate<false, false>},
    {"invert", matrixInvert<true>},
    {"invertOri", matrixInvertOri<true>},
    {"invertPos", matrixInvertPos<true>},
    {"getInverted", matrixInvert<false>},
    {"getInvertedOri", matrixInvertOri<false>},
    {"getInvertedPos", matrixInvertPos<false>},
    {"setRotate", matrixSetRotate},
    {"mulRotateAB", matrixMulRotate<true, true>},
    {"mulRotateBA", matrixMulRotate<false, true>},
    {"getMulRotateAB", matrixMulRotate<true, false>},
    {"getMulRotateBA", matrixMulRotate<false, false>},
    {"getTransformed", matrixGetTransformed},
    {nullptr, nullptr}};

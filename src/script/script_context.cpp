/*
 * Turns the Lua stack of one call into typed C++ values, and C++ results back into Lua values. A
 * bound function checks the count and its own object with getSelf, reads the other arguments by
 * position, then calls dropArgs and pushes its results. Whatever is borrowed from an argument must
 * be used before dropArgs, because the stack is what keeps the argument alive. The get functions
 * raise a script error on an unfit argument, while the try functions report it by their result so
 * that a caller can test another type. Matrices hold their position in elements 12 to 14.
 */
#include "script/script_context.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <lauxlib.h>
#include <lua.h>

#include "library/ld_library_manager.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_matrix.h"
#include "script/script_vector.h"

const char* const msgInvalidParamCount = "Invalid number of parameters.";
const char* const msgInvalidParamValue = "Invalid parameter value.";
const char* const msgIndexOutOfBound = "Index out of bound.";
const char* const msgInvalidColour = "Invalid LDraw colour number.";
const char* const msgSessionNeeded = "An edit session is needed";
const char* const msgInternalError = "Unexpected / internal error, please send a bug report.";

namespace {

// The twelve numbers of a placement in the order of a reference line.
constexpr int placementNumbers = 12;
constexpr int orientationNumbers = 9;

// The orientation from the triples a b c, d e f and g h i of a reference line.
void setTriples(TMatrix& out, const TVec3d& abc, const TVec3d& def, const TVec3d& ghi)
{
    out.setOriABC(abc.x, abc.y, abc.z, def.x, def.y, def.z, ghi.x, ghi.y, ghi.z);
}

// The number truncated toward zero; false for one outside the int range (or not a number).
bool truncateToInt(double value, int& out)
{
    // Truncating first lets 2147483647.9 through as 2147483647, and -2.7 becomes -2. The test is
    // written as a negated "inside the range" because a NaN fails both comparisons and is thus
    // refused.
    const double truncated = std::trunc(value);
    if (!(truncated >= std::numeric_limits<int>::min() && truncated <= std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(truncated);
    return true;
}

// Decimals of the numbers in a script's text.
constexpr int textDecimals = 3;

}  // namespace

TWideString scriptNumbersText(std::span<const double> numbers)
{
    TWideString text;
    for (double number : numbers) {
        // Text that is still empty marks the first number, so spaces stand only between numbers
        // and an empty span gives an empty text.
        if (!text.isEmpty()) text += L' ';
        text.addDouble(number, textDecimals, true, true);
    }
    return text;
}

int TScriptContext::argCount() const { return lua_gettop(state); }

void TScriptContext::dropArgs() { lua_settop(state, 0); }

void TScriptContext::raise(const char* message)
{
    // The message goes through "%s" so that a percent sign in it is not taken as a format.
    luaL_error(state, "%s", message);
    // luaL_error unwinds to the script's caller and never comes back here.
    std::abort();
}

// Counts include the object itself. With min 2, argsExact accepts exactly 2; min 1 with max 2
// accepts 1 or 2; argsAny sets no upper limit. argc receives the count found.
TScriptObject* TScriptContext::getSelf(const char* metaName, int min, int& argc, int max)
{
    argc = argCount();
    const int limit = max == argsExact ? min : max;
    if (argc < min || (max != argsAny && argc > limit)) raise(msgInvalidParamCount);
    return getObjectArg(metaName, 1);
}

// Clears the stack before reading placement, so placement must not rely on an argument to stay
// alive. The 1 returned is the number of results, ready for the bound function to return.
int TScriptContext::pushPlacementPart(const TMatrix& placement, TPlacementPart part)
{
    dropArgs();
    if (part == ppPosition) {
        TVec3d position;
        position.setPosOf(placement);
        pushObject(new TScriptVector(position));
        return 1;
    }
    if (part == ppOrientation) {
        TMatrix orientation;
        placement.getOri(orientation);
        pushObject(new TScriptMatrix(orientation));
        return 1;
    }
    pushObject(new TScriptMatrix(placement));
    return 1;
}

TScriptObject* TScriptContext::getObjectArg(const char* metaName, int position)
{
    // Gives a plain type error for a value that is no userdata; the next call then refuses a
    // userdata of another class.
    luaL_checktype(state, position, LUA_TUSERDATA);
    TScriptObject* object = *static_cast<TScriptObject**>(luaL_checkudata(state, position, metaName));
    // A script that called __gc itself left its userdata empty.
    if (!object) raise(msgInvalidParamValue);
    return object;
}

// Null stands for a missing argument, another type, another class and a userdata emptied by __gc
// alike; callers cannot tell them apart.
TScriptObject* TScriptContext::tryObjectArg(const char* metaName, int position) const
{
    void* data = luaL_testudata(state, position, metaName);
    return data ? *static_cast<TScriptObject**>(data) : nullptr;
}

// The userdata holds just the pointer, so the object has to be a heap object that nobody else
// deletes.
void TScriptContext::pushObject(TScriptObject* object)
{
    auto** slot = static_cast<TScriptObject**>(lua_newuserdatauv(state, sizeof(TScriptObject*), 1));
    *slot = object;
    // Comes after the slot is filled, so that __gc cannot meet an unset pointer.
    luaL_setmetatable(state, object->getMetaName());
}

void TScriptContext::pushWide(const TWideString& text)
{
    const std::string bytes = text.toUTF8();
    // Passing the length keeps zero characters inside the text.
    lua_pushlstring(state, bytes.data(), bytes.size());
}

double TScriptContext::getNumberArg(int position, bool check)
{
    // With check the type must be a number, so the string "12" raises. Without it Lua converts
    // "12" to 12 and turns anything unconvertible into 0.
    if (check) luaL_checktype(state, position, LUA_TNUMBER);
    return lua_tonumberx(state, position, nullptr);
}

bool TScriptContext::getBoolArg(int position, bool check)
{
    if (check) luaL_checktype(state, position, LUA_TBOOLEAN);
    // By Lua's rule only nil, false and a missing argument are false; an unchecked 0 counts as
    // true.
    return lua_toboolean(state, position) != 0;
}

void TScriptContext::getWideStringArg(TWideString& out, int position, bool check)
{
    if (check) luaL_checktype(state, position, LUA_TSTRING);
    size_t length = 0;
    // lua_tolstring turns a number into a string in place on the stack. Other types skip it and
    // give an empty text.
    const char* bytes = lua_type(state, position) == LUA_TSTRING || lua_type(state, position) == LUA_TNUMBER
                            ? lua_tolstring(state, position, &length)
                            : nullptr;
    out = bytes ? TWideString(std::string(bytes, length), false) : TWideString();
}

// 2.9 becomes 2. A number outside the int range raises even without check.
int TScriptContext::getIntArg(int position, bool check)
{
    int out = 0;
    if (!truncateToInt(getNumberArg(position, check), out)) raise(msgInvalidParamValue);
    return out;
}

int TScriptContext::getColourArg(int position, bool check)
{
    const double value = getNumberArg(position, check);
    // Tested before truncation, so -0.5 is refused although it would become 0. Without check
    // negative codes pass.
    if (check && value < 0) raise(msgInvalidColour);
    int code = 0;
    if (!truncateToInt(value, code)) raise(msgInvalidColour);
    return code;
}

bool TScriptContext::tryStringArg(int position, TWideString& out) const
{
    // A number is not accepted as text here, unlike in getWideStringArg, so callers can tell a
    // name from a number.
    if (lua_type(state, position) != LUA_TSTRING) return false;
    size_t length = 0;
    const char* bytes = lua_tolstring(state, position, &length);
    out = TWideString(std::string(bytes, length), false);
    return true;
}

bool TScriptContext::tryNumberArg(int position, double& out) const
{
    if (lua_type(state, position) != LUA_TNUMBER) return false;
    out = lua_tonumberx(state, position, nullptr);
    return true;
}

bool TScriptContext::tryIntArg(int position, int& out) const
{
    double value = 0;
    return tryNumberArg(position, value) && truncateToInt(value, out);
}

// Reads the arguments first to last, both included: positions 2 to 4 make a count of 3.
bool TScriptContext::getVectorArg(int first, int last, TVec3d& out, bool raiseErrors)
{
    const int count = last - first + 1;
    if (count == 1) {
        if (const TScriptObject* vector = tryObjectArg(TScriptVector::metaName, first)) {
            out = static_cast<const TScriptVector*>(vector)->value;
            return true;
        }
        if (const TScriptObject* matrix = tryObjectArg(TScriptMatrix::metaName, first)) {
            out.setPosOf(static_cast<const TScriptMatrix*>(matrix)->value);
            return true;
        }
        double number = 0;
        if (tryNumberArg(first, number)) {
            // One number fills all three coordinates: 4 gives (4, 4, 4).
            out.set(number, number, number);
            return true;
        }
        if (raiseErrors) raise(msgInvalidParamValue);
        return false;
    }
    if (count == 3) {
        out.set(getNumberArg(first, true), getNumberArg(first + 1, true), getNumberArg(first + 2, true));
        return true;
    }
    if (raiseErrors) raise(msgInvalidParamCount);
    return false;
}

// The count picks the form: one vector or matrix, three numbers or three vectors, a position with
// three vectors, nine numbers, or twelve.
void TScriptContext::getPlacementArg(int first, int last, TMatrix& out)
{
    const int count = last - first + 1;
    auto vectorAt = [this](int position) { return TScriptVector::argAt(*this, position); };
    switch (count) {
    case 1:
        if (const TScriptObject* vector = tryObjectArg(TScriptVector::metaName, first)) {
            out = TMatrix::translation(static_cast<const TScriptVector*>(vector)->value);
        } else {
            out = static_cast<TScriptMatrix*>(getObjectArg(TScriptMatrix::metaName, first))->value;
        }
        return;
    case 3:
        // Three arguments can mean two things, and the type of the first decides: numbers are a
        // position, vectors the rows of an orientation.
        if (lua_type(state, first) == LUA_TNUMBER) {
            out = TMatrix::translation(
                TVec3d(getNumberArg(first, true), getNumberArg(first + 1, true), getNumberArg(first + 2, true)));
        } else {
            out.setIdentity();
            setTriples(out, vectorAt(first), vectorAt(first + 1), vectorAt(first + 2));
        }
        return;
    case 4:
        // Gives the elements the triples do not cover their identity values before the position is
        // written.
        out.setIdentity();
        setTriples(out, vectorAt(first + 1), vectorAt(first + 2), vectorAt(first + 3));
        {
            const TVec3d position = vectorAt(first);
            out[12] = position.x;
            out[13] = position.y;
            out[14] = position.z;
        }
        return;
    case orientationNumbers:
    case placementNumbers: {
        double values[placementNumbers] = {};
        // Twelve numbers start with the position. Nine leave it out and go to values[3] to
        // values[11], so the position stays 0, 0, 0.
        const int offset = count == placementNumbers ? 0 : 3;
        for (int i = 0; i < count; i++) values[offset + i] = getNumberArg(first + i, true);
        out.set(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8],
                values[9], values[10], values[11]);
        return;
    }
    default:
        raise(msgInvalidParamCount);
    }
}

void TScriptContext::getOrientationArg(int first, int last, TMatrix& out)
{
    const int count = last - first + 1;
    // Four and twelve arguments would carry a position as well, so they are refused before
    // getPlacementArg could accept them.
    if (count != 1 && count != 3 && count != orientationNumbers) raise(msgInvalidParamCount);
    if (count == 1) {
        static_cast<TScriptMatrix*>(getObjectArg(TScriptMatrix::metaName, first))->value.getOri(out);
        return;
    }
    getPlacementArg(first, last, out);
}

void TScriptContext::setOrientationFromArgs(int first, TMatrix& placement)
{
    TMatrix orientation;
    // Read into a local first, so an argument that raises leaves placement unchanged; the two
    // functions below do the same.
    getOrientationArg(first, argCount(), orientation);
    placement.setOri(orientation);
}

void TScriptContext::setPositionFromArgs(int first, TMatrix& placement)
{
    TVec3d position;
    getVectorArg(first, argCount(), position, true);
    placement[12] = position.x;
    placement[13] = position.y;
    placement[14] = position.z;
}

void TScriptContext::setPlacementPartFromArgs(int first, TPlacementPart part, TMatrix& placement)
{
    if (part == ppOrientation) {
        setOrientationFromArgs(first, placement);
    } else if (part == ppPosition) {
        setPositionFromArgs(first, placement);
    } else {
        TMatrix whole;
        getPlacementArg(first, argCount(), whole);
        placement = whole;
    }
}

// A class whose getLinkNeededMsg is null gets false back instead of an error.
bool TScriptContext::ensureLinked(const TScriptObject& object)
{
    if (object.getLinked()) return true;
    if (const char* message = object.getLinkNeededMsg()) raise(message);
    return false;
}

bool TScriptContext::checkAnimationState(bool needActive, bool raise, int interactive)
{
    // An animation counts only if the manager exists, has a current one and that one is marked
    // active.
    const TAnimation* active = aniMan && aniMan->current && aniMan->current->active ? aniMan->current : nullptr;
    const char* refusal = nullptr;
    if (active && !needActive) {
        refusal = "Not allowed while an animation is active.";
    } else if (!active && needActive) {
        // interactive matters only while an animation is active: above 0 demands an interactive
        // one, below 0 forbids it, and 0 accepts both.
        refusal = "Active animation needed.";
    } else if (active && interactive > 0 && !active->interactive) {
        refusal = "Only allowed while an interactive animation is active.";
    } else if (active && interactive < 0 && active->interactive) {
        refusal = "Not allowed while an interactive animation is active.";
    }
    // The parameter raise hides the method of that name, hence this->.
    if (refusal && raise) this->raise(refusal);
    return refusal == nullptr;
}

// Gives null while there is no library manager, so callers have to accept a null colour.
TLDrawColor* TScriptContext::resolveColour(int code) { return libMan ? libMan->getColor(code, true) : nullptr; }

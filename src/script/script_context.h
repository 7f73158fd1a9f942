#pragma once
// TScriptContext: one Lua state as a library function sees it: its arguments
// counted, checked and converted, results pushed, errors raised. Every vnk
// function builds one around the state it was called with. An error raised
// here unwinds the function (Lua is built as C++), so what it holds is freed.
#include <span>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

struct lua_State;
class TLDrawColor;
class TScriptObject;

// What a function takes after its object: exactly min (argsExact) or any
// number from min on (argsAny).
constexpr int argsExact = -1;
constexpr int argsAny = -2;
// The last position of a placement argument after the object: twelve numbers.
constexpr int placementArgsLast = 13;
// The last position of a vector argument after the object: three numbers.
constexpr int vectorArgsLast = 4;
// The last position of an orientation argument after the object: nine numbers.
constexpr int orientationArgsLast = 10;
// Which part of a placement a getter returns or a setter replaces: all of it
// as a matrix, its orientation as a matrix, or its position as a vector.
enum TPlacementPart : int { ppWhole = 0, ppOrientation = 1, ppPosition = 2 };

// The last position of the argument that sets the part of a placement.
constexpr int placementPartArgsLast(TPlacementPart part)
{
    return part == ppWhole ? placementArgsLast : part == ppOrientation ? orientationArgsLast : vectorArgsLast;
}

class TScriptContext {
public:
    explicit TScriptContext(lua_State* state) : state(state) {}
    TScriptContext(const TScriptContext&) = delete;
    TScriptContext& operator=(const TScriptContext&) = delete;
    virtual ~TScriptContext() = default;

    // Counts the arguments into argc (min <= argc <= max, argsExact: exactly
    // min, argsAny: no upper bound), then checks that argument 1 is an
    // object of the class and returns it.
    TScriptObject* getSelf(const char* metaName, int min, int& argc, int max);
    // The object of that class at the position; a Lua argument error otherwise.
    TScriptObject* getObjectArg(const char* metaName, int position);
    // The object at the position when it is one of that class; null otherwise.
    TScriptObject* tryObjectArg(const char* metaName, int position) const;
    // Wraps the object (taken over) in a new userdata with its class's metatable.
    void pushObject(TScriptObject* object);
    void pushWide(const TWideString& text);
    // Drops every argument and pushes the part of the placement as the one
    // result; returns the result count.
    int pushPlacementPart(const TMatrix& placement, TPlacementPart part);

    // Checked (a Lua argument error for another type) or read as it is.
    double getNumberArg(int position, bool check);
    bool getBoolArg(int position, bool check);
    // Each byte of the string one character; neither string nor number: empty.
    void getWideStringArg(TWideString& out, int position, bool check);
    // A number truncated toward zero; outside the int range: "Invalid parameter value.".
    int getIntArg(int position, bool check);
    // An LDraw colour code; negative: "Invalid LDraw colour number.".
    int getColourArg(int position, bool check);
    bool tryStringArg(int position, TWideString& out) const;
    bool tryNumberArg(int position, double& out) const;
    bool tryIntArg(int position, int& out) const;

    // The argument forms of vectors, placements and orientations, from
    // position first to last.
    bool getVectorArg(int first, int last, TVec3d& out, bool raise);
    void getPlacementArg(int first, int last, TMatrix& out);
    void getOrientationArg(int first, int last, TMatrix& out);
    // The placement's orientation or position replaced by the arguments from
    // position first to the last (the forms above); left as it was when they
    // are wrong, as the error unwinds before it is changed.
    void setOrientationFromArgs(int first, TMatrix& placement);
    void setPositionFromArgs(int first, TMatrix& placement);
    // The part of the placement replaced by the arguments from position first
    // to the last, as either of the above or getPlacementArg for the whole.
    void setPlacementPartFromArgs(int first, TPlacementPart part, TMatrix& placement);

    // True when the object is linked; otherwise raises its link-needed message.
    bool ensureLinked(const TScriptObject& object);
    // Whether the animation state allows the call: needActive asks for an
    // active animation (one between its start and its stop), else for none;
    // interactive (+1 interactive, -1 not interactive, 0 either) is what an
    // active one must be. A refusal raises its message when raise is set.
    bool checkAnimationState(bool needActive, bool raise, int interactive);
    // A colour record for the code (16 and 24 inherit); null without a library.
    static TLDrawColor* resolveColour(int code);

    // Raises the message as a Lua error; does not return.
    [[noreturn]] void raise(const char* message);
    // Drops every argument (before a result is pushed).
    void dropArgs();
    int argCount() const;

    lua_State* state;
};

// Numbers as scripts see them in text: one blank between them, each with at
// most three decimals, a "." and no trailing zeros.
TWideString scriptNumbersText(std::span<const double> numbers);

// The shared messages of every library function.
extern const char* const msgInvalidParamCount;
extern const char* const msgInvalidParamValue;
extern const char* const msgIndexOutOfBound;
extern const char* const msgInvalidColour;
extern const char* const msgSessionNeeded;
extern const char* const msgInternalError;

// The vnk class table "input": captured keys, watched keys and the plane
// redirect of an interactive animation.
#include "script/script_input.h"

#include <lauxlib.h>

#include <string>

#include "app/shell/hot_key.h"
#include "script/ani_manager.h"
#include "script/script_context.h"

namespace {

const char* const msgUnknownKey = "Unknown key.";

// The handler named from the position on: a function and an optional table.
TAniKeyHandler handlerArgs(TScriptContext& ctx, int position)
{
    // The table name stays empty when the argument is left out. For captureHotKey the position is
    // 2, so the function is argument 2 and the table argument 3.
    TWideString function;
    TWideString table;
    ctx.getWideStringArg(function, position, true);
    if (ctx.argCount() > position) ctx.getWideStringArg(table, position + 1, true);
    return {function.toStdString(), table.toStdString()};
}

// These are plain functions without a self object, so the counts cover just what the script
// passes.
void checkCount(TScriptContext& ctx, int min, int max)
{
    if (ctx.argCount() < min || ctx.argCount() > max) ctx.raise(msgInvalidParamCount);
}

// Callers run checkAnimationState first, as aniMan is used directly here.
int captureWith(lua_State* state, int code, const TAniKeyHandler& handler)
{
    const int position = aniMan->captureKey(code, handler.function, handler.table);
    lua_settop(state, 0);
    // The manager counts from zero and scripts from one: position 0 is returned as 1.
    lua_pushinteger(state, position + 1);
    return 1;
}

int inputCaptureHotKey(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 1);
    checkCount(ctx, 2, 3);
    TWideString text;
    ctx.getWideStringArg(text, 1, true);
    const int code = str2HotKey(text);
    // This must stop here, because noHotKey is the code captureChars passes on: an unknown key
    // would be registered as a capture of typed characters.
    if (code == noHotKey) ctx.raise(msgUnknownKey);
    return captureWith(state, code, handlerArgs(ctx, 2));
}

int inputCaptureChars(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 1);
    checkCount(ctx, 1, 2);
    // noHotKey in place of a key code asks for typed characters rather than one key.
    return captureWith(state, noHotKey, handlerArgs(ctx, 1));
}

int inputMonitorKey(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 1);
    checkCount(ctx, 1, 1);
    TWideString text;
    ctx.getWideStringArg(text, 1, true);
    const int code = str2HotKey(text);
    // A watched key is a key alone: its modifiers are watched as keys of their own.
    if (code == noHotKey || hotKeyModifiers(code) != 0) ctx.raise(msgUnknownKey);
    const int position = aniMan->monitorKey(code);
    ctx.dropArgs();
    lua_pushinteger(state, position + 1);
    return 1;
}

// Script vectors hold doubles, while the animation manager takes floats, so precision is lost
// here.
TVec3f toFloat(const TVec3d& value)
{
    return TVec3f(static_cast<float>(value.x), static_cast<float>(value.y), static_cast<float>(value.z));
}

int inputStartPlaneRedirect(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.checkAnimationState(true, true, 1);
    checkCount(ctx, 2, 2);
    TVec3d point;
    TVec3d normal;
    ctx.getVectorArg(1, 1, point, true);
    ctx.getVectorArg(2, 2, normal, true);
    const double length = normal.length();
    // The normal is brought to unit length, so (0, 0, 2) becomes (0, 0, 1). A zero vector is
    // passed on unchanged, because dividing by its length would produce NaN components.
    if (length > 0.0) normal = normal * (1.0 / length);
    aniMan->startPlaneRedirect(toFloat(point), toFloat(normal));
    ctx.dropArgs();
    return 0;
}

int inputEndRedirect(lua_State* state)
{
    TScriptContext ctx(state);
    checkCount(ctx, 0, 0);
    // Ending has no animation check, so a script may call it at any time; without a manager it
    // does nothing.
    if (aniMan) aniMan->endPlaneRedirect();
    return 0;
}

int inputRedirectIsActive(lua_State* state)
{
    TScriptContext ctx(state);
    checkCount(ctx, 0, 0);
    // Without a manager the answer is false, not an error.
    lua_pushboolean(state, aniMan && aniMan->redirectActive);
    return 1;
}

}  // namespace

// Maps the names scripts use to the functions above; the null pair marks the end, as Lua's
// registration functions expect.
const luaL_Reg inputFunctions[] = {{"captureHotKey", inputCaptureHotKey},
                                   {"captureChars", inputCaptureChars},
                                   {"monitorKey", inputMonitorKey},
                                   {"startPlaneRedirect", inputStartPlaneRedirect},
                                   {"endRedirect", inputEndRedirect},
                                   {"redirectIsActive", inputRedirectIsActive},
                                   {nullptr, nullptr}};

/*
 * Builds the vnk table that scripts see and frees the objects they create. luaopenVNK makes the
 * table from the library functions, then registerScriptClass adds one class table after another
 * and stores each instance metatable in Lua's registry. Those registry names are the link to the
 * rest: luaScriptGc finds out through them whether a value holds one of the library's objects. A
 * new class therefore has to be registered and also listed in luaScriptGc.
 */
#include "script/vnk_library.h"

#include <lauxlib.h>
#include <lua.h>

#include "app/shell/env_manager.h"
#include "base/program_version.h"
#include "script/script_action.h"
#include "script/script_animation.h"
#include "script/script_bins.h"
#include "script/script_camera.h"
#include "script/script_class.h"
#include "script/script_control.h"
#include "script/script_dialog.h"
#include "script/script_ani_event.h"
#include "script/script_group.h"
#include "script/script_light.h"
#include "script/script_input.h"
#include "script/script_line.h"
#include "script/script_macro.h"
#include "script/script_matrix.h"
#include "script/script_render_data.h"
#include "script/script_render_group.h"
#include "script/script_selection.h"
#include "script/script_session.h"
#include "script/script_snap_info.h"
#include "script/script_subfile.h"
#include "script/script_vector.h"
#include "script/script_view.h"

namespace {

// The version of this scripting interface.
constexpr lua_Integer apiVersion = 6;

// Installed as __newindex of the class tables. There is no return statement because raise leaves
// through a Lua error.
int readOnlyTable(lua_State* state)
{
    TScriptContext ctx(state);
    ctx.raise("Attempt to change read only table.");
}

int getVersion(lua_State* state)
{
    // Discards whatever the script passed, so surplus arguments are ignored rather than refused.
    lua_settop(state, 0);
    // lua_pushstring makes its own copy, so the temporary title needs to live only until the call
    // ends.
    lua_pushstring(state, vornik::programBuildTitle().c_str());
    return 1;
}

int getApiVersion(lua_State* state)
{
    lua_settop(state, 0);
    lua_pushinteger(state, apiVersion);
    return 1;
}

int getLuaVersion(lua_State* state)
{
    lua_settop(state, 0);
    // The macros are string literals that the compiler joins, so this names the Lua headers the
    // program was built with.
    lua_pushstring(state, LUA_VERSION_MAJOR "." LUA_VERSION_MINOR "." LUA_VERSION_RELEASE);
    return 1;
}

// Without an environment manager the script gets an empty text, not an error or nil.
int getClipboardText(lua_State* state)
{
    TScriptContext ctx(state);
    TWideString text;
    if (envMan) envMan->getClipboardText(text);
    ctx.dropArgs();
    ctx.pushWide(text);
    return 1;
}

int setClipboardText(lua_State* state)
{
    TScriptContext ctx(state);
    if (ctx.argCount() != 1) ctx.raise(msgInvalidParamCount);
    TWideString text;
    // Position 1, as a library function has no object or class table in front. The text is read
    // before dropArgs takes the argument away.
    ctx.getWideStringArg(text, 1, false);
    ctx.dropArgs();
    if (envMan) envMan->setClipboardText(text);
    return 0;
}

// Must stay a real array: luaL_newlib takes its size to preallocate the table. The null pair ends
// the list.
const luaL_Reg libraryFunctions[] = {{"getVersion", getVersion},
                                     {"getApiVersion", getApiVersion},
                                     {"getLuaVersion", getLuaVersion},
                                     {"getClipboardText", getClipboardText},
                                     {"setClipboardText", setClipboardText},
                                     {nullptr, nullptr}};

// One class into the library table on top of the stack.
void registerScriptClass(lua_State* state, const char* className, const luaL_Reg* classFunctions,
                         const char* metaName, const luaL_Reg* methods)
{
    // The key goes on the stack first and stays below the new table until lua_settable takes both.
    lua_pushstring(state, className);
    lua_newtable(state);
    luaL_setfuncs(state, classFunctions, 0);
    lua_pushcfunction(state, readOnlyTable);
    lua_setfield(state, -2, "__newindex");
    // lua_setmetatable pops its argument, so a second reference is pushed. As its own metatable,
    // the class table supplies the __call and __newindex that Lua looks for when a script calls it
    // or adds a key.
    lua_pushvalue(state, -1);
    lua_setmetatable(state, -2);
    // Stack from the top: class table, name, library table; hence -3. Key and value are popped and
    // the library table is on top again.
    lua_settable(state, -3);
    // Function-only tables such as partBin pass null for both, so this must come before metaName
    // is used.
    if (!methods) return;
    // Creates the metatable in the registry under metaName, the key luaL_testudata later compares
    // against. Two classes with the same name would share one metatable.
    luaL_newmetatable(state, metaName);
    // With __index pointing to the metatable itself, v:getX() finds its method in the same table
    // that holds the operators.
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__metatable");
    luaL_setfuncs(state, methods, 0);
    // Leaves the library table on top, as the next registration expects.
    lua_pop(state, 1);
}

}  // namespace

// Deletes the C++ object behind a userdata, whether the collector or a script makes the call. A
// value that matches none of the names is ignored without an error. A class left out of the list
// would never have its objects deleted.
int luaScriptGc(lua_State* state)
{
    // A script can call any class's __gc itself, with any value: only a
    // userdata of the library's own classes (as the registry knows their
    // metatables) holds an object.
    const char* const metaNames[] = {TScriptVector::metaName,   TScriptMatrix::metaName,    TScriptSubfile::metaName,
                                     TScriptLine::lineMetaName, TScriptLine::refMetaName,   TScriptGroup::metaName,
                                     TScriptSession::metaName,  TScriptSelection::metaName, TScriptView::metaName,
                                     TScriptMacro::metaName,    TScriptDialog::metaName,    TScriptAction::metaName,
                                     TScriptAnimation::metaName, TScriptCamera::metaName,   TScriptLight::metaName,
                                     TScriptRenderData::metaName, TScriptRenderGroup::metaName, TScriptSnapInfo::metaName,
                                     TScriptAniEvent::metaName,  TScriptControl::metaName};
    for (const char* metaName : metaNames) {
        // Gives null for numbers, tables and foreign userdata alike, so the slot is read only
        // after a match.
        if (!luaL_testudata(state, 1, metaName)) continue;
        TScriptObject*& object = scriptSlot(state, 1);
        delete object;
        // The slot is a reference into the userdata, so this clears the stored pointer. When a
        // script has called __gc and the collector calls it again later, delete meets null and
        // does nothing.
        object = nullptr;
        return 0;
    }
    return 0;
}

int luaopenVNK(lua_State* state)
{
    // Leaves the new table on top of the stack, where each registerScriptClass call below expects
    // it and leaves it again.
    luaL_newlib(state, libraryFunctions);
    registerScriptClass(state, "vector", TScriptVector::classFunctions, TScriptVector::metaName,
                        TScriptVector::methods);
    registerScriptClass(state, "matrix", TScriptMatrix::classFunctions, TScriptMatrix::metaName,
                        TScriptMatrix::methods);
    registerScriptClass(state, "subfile", TScriptSubfile::classFunctions, TScriptSubfile::metaName,
                        TScriptSubfile::methods);
    // srcLine and refLine come from one C++ class but have separate metatables, so a script object
    // of one kind doesn't pass a check for the other.
    registerScriptClass(state, "srcLine", TScriptLine::lineClassFunctions, TScriptLine::lineMetaName,
                        TScriptLine::lineMethods);
    registerScriptClass(state, "refLine", TScriptLine::refClassFunctions, TScriptLine::refMetaName,
                        TScriptLine::refMethods);
    registerScriptClass(state, "group", TScriptGroup::classFunctions, TScriptGroup::metaName, TScriptGroup::methods);
    registerScriptClass(state, "session", TScriptSession::classFunctions, TScriptSession::metaName,
                        TScriptSession::methods);
    registerScriptClass(state, "selection", TScriptSelection::classFunctions, TScriptSelection::metaName,
                        TScriptSelection::methods);
    // Only functions and no instances, so there is no metatable and nothing for luaScriptGc to
    // list.
    registerScriptClass(state, "partBin", partBinFunctions, nullptr, nullptr);
    registerScriptClass(state, "colorBin", colorBinFunctions, nullptr, nullptr);
    registerScriptClass(state, "view", TScriptView::classFunctions, TScriptView::metaName, TScriptView::methods);
    registerScriptClass(state, "macro", TScriptMacro::classFunctions, TScriptMacro::metaName,
                        TScriptMacro::methods);
    registerScriptClass(state, "dialog", TScriptDialog::classFunctions, TScriptDialog::metaName,
                        TScriptDialog::methods);
    registerScriptClass(state, "animation", TScriptAnimation::classFunctions, TScriptAnimation::metaName,
                        TScriptAnimation::methods);
    registerScriptClass(state, "action", TScriptAction::classFunctions, TScriptAction::metaName,
                        TScriptAction::methods);
    registerScriptClass(state, "camera", TScriptCamera::classFunctions, TScriptCamera::metaName,
                        TScriptCamera::methods);
    registerScriptClass(state, "light", TScriptLight::classFunctions, TScriptLight::metaName,
                        TScriptLight::methods);

    registerScriptClass(state, "renderData", TScriptRenderData::classFunctions, TScriptRenderData::metaName,
                        TScriptRenderData::methods);
    registerScriptClass(state, "renderGroup", TScriptRenderGroup::classFunctions, TScriptRenderGroup::metaName,
                        TScriptRenderGroup::methods);
    registerScriptClass(state, "snapInfo", TScriptSnapInfo::classFunctions, TScriptSnapInfo::metaName,
                        TScriptSnapInfo::methods);

    registerScriptClass(state, "event", TScriptAniEvent::classFunctions, TScriptAniEvent::metaName,
                        TScriptAniEvent::methods);
    registerScriptClass(state, "input", inputFunctions, nullptr, nullptr);
    registerScriptClass(state, "control", TScriptControl::classFunctions, TScriptControl::metaName,
                        TScriptControl::methods);
    // The library table is the one result, which luaL_requiref stores as the module.
    return 1;
}

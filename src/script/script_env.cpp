/*
 * Gives a Lua script its own state, runs its main chunk, and later calls its functions by name,
 * with a time limit and error reporting around each run. init builds the state in order: hook,
 * registry entry, libraries, module path, globals, then the file. runFile and callFunction put
 * lua_pcall between startRun and endRun, which publish the run in scriptMan, where countHook reads
 * it to stop an overlong one. closeState takes back macros and animations before the state goes.
 * Hub events announce restarts, closings and finished runs.
 */
#include "script/script_env.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/file_monitor.h"
#include "base/dir_list.h"
#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/hub_channel.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "base/script_event.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "script/ani_manager.h"
#include "script/macro_manager.h"
#include "script/script_editing.h"
#include "script/script_manager.h"
#include "script/vnk_library.h"

namespace {

// The registry key of the environment in its state.
const char* const envRegistryKey = "vnkEnv";
// Lua calls the hook every this many virtual machine instructions.
constexpr int hookInstructionCount = 100;

// Stops a run that took longer than the manager allows.
void countHook(lua_State* state, lua_Debug*)
{
    // The limit is off without a manager, with a maximum of zero or less, with the enforcement
    // flag unset, or outside a startRun/endRun pair.
    if (!scriptMan || scriptMan->maxExecTime <= 0 || !scriptMan->enforceMaxExecTime || !scriptMan->runningTimer) {
        return;
    }
    // With a limit of 5000, a reading of exactly 5000 ms still passes. The hook fires on executed
    // Lua instructions, so time spent inside one long C call is noticed when Lua code resumes.
    if (scriptMan->runningTimer->getElapsedMS() <= scriptMan->maxExecTime) return;
    // callFunction publishes a function name; a main chunk has none, so the file set by runFile is
    // named instead.
    const std::string name =
        scriptMan->runningFunction ? std::string(scriptMan->runningFunction) : scriptMan->runningFile.toUTF8();
    // luaL_error does not return: it unwinds to the nearest protected call, which is the lua_pcall
    // of the run unless the script made its own.
    luaL_error(state, "\"%s\" execution exceeded the maximum duration of %dms.", name.c_str(),
               scriptMan->maxExecTime);
}

void postScriptEvent(int channel, TScriptEnv* env)
{
    if (!eventHub) return;
    // The event lives in this stack frame, so the pointer given to the hub is valid just until
    // this function returns.
    TScriptEvent event(channel, nullptr, env, false);
    eventHub->post(&event);
}

// The text on top of the stack, popped.
TWideString popErrorText(lua_State* state)
{
    size_t length = 0;
    // Numbers convert to text, other non-strings give null: error(42) yields "42", error({}) the
    // placeholder below. The text is copied before the pop, after which Lua may free the string.
    const char* text = lua_tolstring(state, -1, &length);
    TWideString out = text ? TWideString(std::string(text, length), true) : TWideString("(error object is not a string)");
    lua_pop(state, 1);
    return out;
}

void logFailure(TLogContext* log, const char* format, const TWideString& text)
{
    if (logAdmits(logLevelError)) logMsg(log, logLevelError, format, text.toUTF8().c_str());
}

// Joins the arguments without a separator, so print("a", 1, nil) gives the line "a1nil".
// luaL_tolstring honours __tostring and pushes its result; popping it each round keeps the stack
// from growing with the argument count.
int printGlobal(lua_State* state)
{
    const int count = lua_gettop(state);
    std::string line;
    for (int i = 1; i <= count; i++) {
        size_t length = 0;
        const char* text = luaL_tolstring(state, i, &length);
        line.append(text, length);
        lua_pop(state, 1);
    }
    lua_settop(state, 0);
    if (scriptMan) scriptMan->printLine(TWideString(line, true));
    return 0;
}

int clearGlobal(lua_State* state)
{
    lua_settop(state, 0);
    if (scriptMan) scriptMan->clearConsole();
    return 0;
}

}  // namespace

TScriptEnv::TScriptEnv(const TWideString& fileName, TEditManagerSession* owner)
    : TScriptContext(nullptr), owner(owner), fileName(fileName)
{
    // A provisional time: init replaces it with the file's own time once the main chunk has run.
    loadTime = static_cast<long long>(std::time(nullptr));
    // The result of init is not passed on; whoever creates the environment learns of a failure
    // from hasState.
    init();
}

TScriptEnv::~TScriptEnv()
{
    // The monitor goes first, while fileName and watchedFolder still name what was registered with
    // it.
    stopFollowingFile();
    deinit();
}

void TScriptEnv::stopFollowingFile()
{
    if (!envMan) return;
    // Pending changes are looked up by fileName, so this must run before the name is replaced, as
    // restartAs does.
    if (envMan->fileMonitor) envMan->fileMonitor->dropPending(fileName);
    if (!watchedFolder.isEmpty()) envMan->watchPath(watchedFolder, false, false);
    // An empty folder tells the next successful init to ask for a watch again.
    watchedFolder = TWideString();
}

TScriptEnv* TScriptEnv::getEnv(lua_State* state)
{
    lua_pushstring(state, envRegistryKey);
    lua_gettable(state, LUA_REGISTRYINDEX);
    // A state without the registry entry gives nil here and so a null result, which callers test
    // for.
    auto* env = static_cast<TScriptEnv*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return env;
}

void TScriptEnv::openLibraries()
{
    // Names the libraries a script gets; os, debug and coroutine are not among them.
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_MATHLIBNAME, luaopen_math}, {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_IOLIBNAME, luaopen_io},     {LUA_LOADLIBNAME, luaopen_package},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) {
        // The last argument also makes the library a global. luaL_requiref leaves the module on
        // the stack, hence the pop.
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
    // No script starts programs or loads native code: io.popen, package.loadlib
    // and the searchers of C modules are taken away, leaving the preloaded
    // modules and Lua files on the module path.
    lua_getglobal(state, LUA_IOLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "popen");
    lua_pop(state, 1);
    lua_getglobal(state, LUA_LOADLIBNAME);
    lua_pushnil(state);
    lua_setfield(state, -2, "loadlib");
    lua_pushstring(state, "");
    lua_setfield(state, -2, "cpath");
    lua_getfield(state, -1, "searchers");
    const lua_Integer keptSearchers = 2;
    // Clearing from the end keeps the table a sequence. With Lua's usual four searchers, entries 4
    // and 3 go, and 1 (preloaded modules) and 2 (Lua files) stay.
    for (lua_Integer i = static_cast<lua_Integer>(luaL_len(state, -1)); i > keptSearchers; i--) {
        lua_pushnil(state);
        lua_seti(state, -2, i);
    }
    lua_pop(state, 2);
}

void TScriptEnv::setModulePath()
{
    // The script's own folder comes first and so wins over modules of the same name elsewhere.
    // With folders x/ and y/ found below, the path reads
    // "own/?.lua;x/modules/?.lua;y/modules/?.lua".
    std::string path = extractFileDir(fileName, true).toUTF8() + "?.lua";
    if (appEnv && !appEnv->userFolders[ufScripts].isEmpty()) {
        TWideStringList sets;
        collectSubDirs(sets, appEnv->userFolders[ufScripts], false, false, true);
        for (int i = 0; i < sets.count(); i++) path += ";" + sets[i].toUTF8() + "modules/?.lua";
    }
    // Needs the package table, so openLibraries must have run. The assignment replaces Lua's
    // default path instead of adding to it.
    lua_getglobal(state, LUA_LOADLIBNAME);
    lua_pushstring(state, path.c_str());
    lua_setfield(state, -2, "path");
    lua_pop(state, 1);
}

bool TScriptEnv::init()
{
    TLogSection log(logLevelProgress, TLogSection::endSuccess, "Initializing LUA environment for \"%s\"",
                    fileName.toUTF8().c_str());
    // Expects no open state, as the pointer is simply overwritten; restart calls deinit first for
    // that reason.
    state = luaL_newstate();
    if (!state) {
        logText(&log, logLevelError, "Could not create main LUA state object.");
        return false;
    }
    lua_sethook(state, countHook, LUA_MASKCOUNT, hookInstructionCount);
    lua_pushstring(state, envRegistryKey);
    // The entry must exist before the main chunk runs, because vnk functions called from it find
    // their environment through getEnv. The state holds a plain pointer and does not own the
    // environment.
    lua_pushlightuserdata(state, this);
    lua_settable(state, LUA_REGISTRYINDEX);
    openLibraries();
    setModulePath();
    lua_pushcclosure(state, printGlobal, 0);
    lua_setglobal(state, "print");
    lua_pushcclosure(state, clearGlobal, 0);
    lua_setglobal(state, "clear");
    luaL_requiref(state, "vnk", luaopenVNK, 1);
    lua_pop(state, 1);
    // A failed main chunk closes the state again, which also removes macros and animations it
    // registered before the error.
    if (!runFile(fileName, true, &log)) {
        closeState();
        logText(&log, logLevelError, "Script main run failed.");
        if (scriptMan) scriptMan->printLine(TWideString("Script main run failed."));
        return false;
    }
    int64_t modified = 0;
    if (getFileTime(modified, fileName.toUTF8())) loadTime = modified;
    // Saving the script in an editor reloads it; a restart keeps the one watch.
    if (envMan && watchedFolder.isEmpty()) {
        watchedFolder = extractFileDir(fileName, true);
        // Reached after a good run, so a failed first start watches nothing. deinit leaves the
        // watch alone, so a script that fails on restart is still followed.
        envMan->watchPath(watchedFolder, true, false);
    }
    return true;
}

void TScriptEnv::closeState()
{
    if (!state) return;
    // What the script registered goes first, while nothing can call it.
    if (macroMan) macroMan->removeMacros(this);
    if (aniMan) aniMan->removeAnimations(this);
    lua_close(state);
    // Cleared before the event goes out, so a listener asking hasState already gets false.
    state = nullptr;
    postScriptEvent(hubChannelScriptStateClosed, this);
}

void TScriptEnv::deinit()
{
    if (!state) return;
    TLogSection log(logLevelProgress, TLogSection::endDone, "Deinitializing LUA environment for \"%s\"",
                    fileName.toUTF8().c_str());
    closeState();
}

bool TScriptEnv::restart()
{
    postScriptEvent(hubChannelScriptRestarting, this);
    // deinit does nothing without a state, so a script whose last start failed can be restarted
    // too.
    deinit();
    const bool started = init();
    postScriptEvent(hubChannelScriptRestarted, this);
    return started;
}

bool TScriptEnv::restartAs(const TWideString& newFile)
{
    stopFollowingFile();
    fileName = newFile;
    return restart();
}

void TScriptEnv::startRun(const char* functionName, TEditManagerSession*& session)
{
    session = nullptr;
    TScriptEditing* editing = TScriptEditing::current();
    // getSession is asked not to raise: this runs before lua_pcall, and a Lua error outside a
    // protected call would reach Lua's panic handler.
    if (editing && getSession(session, false)) editing->beginScriptRun(session);
    if (scriptMan) {
        scriptMan->runningEnv = this;
        scriptMan->runningTimer = &runTimer;
        // The name is kept as a bare pointer, so the caller's string must live until endRun.
        scriptMan->runningFunction = functionName;
    }
    runTimer.start();
}

void TScriptEnv::endRun(TEditManagerSession* session, int channel)
{
    // Read before the reset. Both callers come here after a failed run too, so lastRunTime covers
    // those as well.
    lastRunTime = runTimer.getElapsedMS();
    runTimer.reset();
    if (scriptMan) {
        scriptMan->runningEnv = nullptr;
        scriptMan->runningTimer = nullptr;
        scriptMan->runningFunction = nullptr;
    }
    TScriptEditing* editing = TScriptEditing::current();
    // The session may have gone while the script ran (a script closing its model).
    if (session && editing && editing->sessionExists(session)) editing->endScriptRun(session);
    // Posted last, when the run state is cleared and lastRunTime is set for listeners to read.
    postScriptEvent(channel, this);
}

bool TScriptEnv::runFile(const TWideString& file, bool report, TLogContext* log)
{
    std::ifstream in(file.toUTF8(), std::ios::binary);
    if (!in) {
        const TWideString text(strFormat("Could not open or read from file \"%s\".", file.toUTF8().c_str()), true);
        logText(log, logLevelError, text.toUTF8().c_str());
        if (report && scriptMan) scriptMan->printLine(text);
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string chunk = bytes.str();
    // The "@" marks a file name for Lua, so messages start like "main.lua:12:" without the folder.
    const std::string chunkName = "@" + extractFileName(file).toUTF8();
    // Mode "t" accepts source text and refuses precompiled chunks. A compile error returns before
    // startRun, so no run is timed or announced.
    if (luaL_loadbufferx(state, chunk.data(), chunk.size(), chunkName.c_str(), "t") != LUA_OK) {
        const TWideString error = popErrorText(state);
        logFailure(log, "Could not compile lua script, error: \"%s\".", error);
        if (report && scriptMan) scriptMan->printLine(error);
        return false;
    }
    if (scriptMan) scriptMan->runningFile = file;
    TEditManagerSession* session = nullptr;
    startRun(nullptr, session);
    const bool ran = lua_pcall(state, 0, 0, 0) == LUA_OK;
    if (!ran) {
        const TWideString error = popErrorText(state);
        logFailure(log, "Runtime error in lua script, error: \"%s\".", error);
        if (report && scriptMan) scriptMan->printLine(error);
    }
    endRun(session, hubChannelScriptRunLocal);
    return ran;
}

bool TScriptEnv::callFunction(const char* functionName, const char* tableName)
{
    if (!state) return false;
    int argumentCount = 0;
    if (tableName) {
        // An unknown table ends the call before startRun, leaving lastRunTime as it was and
        // posting no event.
        if (lua_getglobal(state, tableName) != LUA_TTABLE) {
            lua_pop(state, 1);
            if (scriptMan) {
                scriptMan->reportScriptError(TWideString(strFormat("Unknown tablename \"%s\".", tableName), true));
            }
            return false;
        }
        // The function is called as a method of its table.
        lua_getfield(state, -1, functionName);
        // lua_pcall wants the function below its arguments: table, function becomes function,
        // table, and the table arrives as self.
        lua_insert(state, -2);
        argumentCount = 1;
    } else {
        lua_getglobal(state, functionName);
    }
    TEditManagerSession* session = nullptr;
    startRun(functionName, session);
    // A missing function is nil on the stack, so the call fails here and is reported like an error
    // inside the script.
    const bool ran = lua_pcall(state, argumentCount, 0, 0) == LUA_OK;
    if (!ran) {
        const TWideString error = popErrorText(state);
        if (scriptMan) scriptMan->reportScriptError(error);
    }
    endRun(session, hubChannelScriptRunGlobal);
    return ran;
}

bool TScriptEnv::getSession(TEditManagerSession*& out, bool raise)
{
    TScriptEditing* editing = TScriptEditing::current();
    out = nullptr;
    if (editing) {
        // An owner that no longer exists gives no session; falling back to the current one would
        // let a model's script edit another model.
        if (owner && editing->sessionExists(owner)) {
            out = owner;
        } else if (!owner) {
            out = editing->currentSession();
        }
    }
    // The parameter hides the inherited method of the same name, hence this->. Callers that ask
    // for raising must run inside a protected call.
    if (!out && raise && state) this->raise(msgSessionNeeded);
    return out != nullptr;
}

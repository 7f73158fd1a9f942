#pragma once
// TScriptEnv: one loaded Lua script with its own Lua state: a global script
// of the scripts folder (no owner) or a model's script (owned by the session
// of that model). It runs the file's main chunk once, then the functions the
// script registered when the program asks for them, each run timed against
// the script manager's limit and reported to the log and the console.
#include "base/timer.h"
#include "base/wide_string.h"
#include "script/script_context.h"

class TEditManagerSession;
class TLogContext;

class TScriptEnv : public TScriptContext {
public:
    // Initialises at once (see init).
    TScriptEnv(const TWideString& fileName, TEditManagerSession* owner);
    ~TScriptEnv() override;
    TScriptEnv(const TScriptEnv&) = delete;
    TScriptEnv& operator=(const TScriptEnv&) = delete;

    // Creates the state and runs the main chunk; false when either failed
    // (the environment then has no state).
    bool init();
    // Closes the state: everything the script registered goes with it.
    void deinit();
    bool restart();
    // The model's SCRIPT meta names another file (or the same one made
    // anew): the old file is no longer followed, and the script starts anew
    // from the new one.
    bool restartAs(const TWideString& newFile);
    // Loads and runs a file's main chunk in this state.
    bool runFile(const TWideString& file, bool report, TLogContext* log);
    // Runs the global function, or the method of the global table when a
    // table name is given; true when it ran without error.
    bool callFunction(const char* functionName, const char* tableName);
    // The session the script works on: its owner, else the current session.
    // Without one: false, or with raise the Lua error "An edit session is needed".
    bool getSession(TEditManagerSession*& out, bool raise);
    // The environment of a state made by one.
    static TScriptEnv* getEnv(lua_State* state);

    bool hasState() const { return state != nullptr; }
    bool isGlobal() const { return owner == nullptr; }

    TEditManagerSession* owner;
    TWideString fileName;
    TTimer runTimer;
    double lastRunTime = 0.0;   // milliseconds
    long long loadTime = 0;     // seconds since the epoch: the file's time at the last good start

private:
    // The folder this environment asked the file monitor to watch; empty
    // before its first good start.
    TWideString watchedFolder;

    void openLibraries();
    void setModulePath();
    void closeState();
    // The file's folder leaves the file monitor, and its pending changes of
    // the file go with it.
    void stopFollowingFile();
    // The bracket of one run: the session's script run around it, the run
    // state while it goes, its time and the notice after it.
    void startRun(const char* functionName, TEditManagerSession*& session);
    void endRun(TEditManagerSession* session, int channel);
};

#pragma once
// TScriptManager (program term scriptMan): the one owner of every script
// environment, global (the scripts folder's sets) and model scripts (named by
// a model's SCRIPT meta). It keeps the registry of link objects, the state of
// the run in progress and the limit on a run's time, and writes what scripts
// print, and their errors, to the scripting console.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event_listener.h"
#include "base/wide_string.h"
#include "script/script_link_registry.h"

class TActionList;
class TFileChangeNotice;
class TEditManagerSession;
class TIniFile;
class TLDSubFile;
class TScriptEnv;
class TTimer;
class TWideStringList;

class TScriptManager : public TEventListener {
public:
    TScriptManager();
    TScriptManager(const TScriptManager&) = delete;
    TScriptManager& operator=(const TScriptManager&) = delete;
    ~TScriptManager() override;

    // The hub channels the registry and the model scripts follow.
    void subscribeEvents();
    // Deletes every environment.
    void clearScripts();
    // The "scripting" group of main.cfg: the limit, kept within its bounds.
    void configIO(TIniFile& file, bool load);

    // The first environment of that file; -1 when none.
    int findEnvByFile(const TWideString& fileName) const;
    TScriptEnv* newEnv(const TWideString& fileName, TEditManagerSession* owner);
    // The environment of that file, or a new global one.
    TScriptEnv* getOrCreateEnv(const TWideString& fileName);
    void removeEnv(int index);
    // The environment the session owns; null when none.
    TScriptEnv* findEnvOf(const TEditManagerSession* session) const;
    // The global scripts: every ".lua" file of the "global" folder of each
    // set (sub-folder) of the scripts folder.
    void loadGlobalScripts();
    // The script the session's model names, run once the user agreed for
    // that file as it is now; nothing when declined.
    void startModelScript(TEditManagerSession* session);
    // The sessions whose model's SCRIPT meta got, changed or lost its source
    // since the last idle tick: a new script starts (once the user agreed),
    // a changed one starts anew from its file, a cleared one goes.
    void followScriptSources();
    // The templates of every set, as "<set>/templates/<file>" below the scripts folder.
    void listTemplates(TWideStringList& out) const;
    // Copies the template (a name below the scripts folder) to the file, line
    // by line; asks first (with ask) when the file exists. Shows what failed.
    bool createFromTemplate(const TWideString& templateName, const TWideString& target, bool ask);
    // The loaded global (or model) scripts, in loading order.
    std::vector<TScriptEnv*> getScripts(bool global) const;

    // The text as one line of the console (and, for errors, the log).
    void printLine(const TWideString& text);
    void clearConsole();
    void reportScriptError(const TWideString& text);

    // A script file changed outside: a loaded script is restarted, a new
    // file of a set's "global" folder loaded, once the monitor processes it.
    void offerReload(TFileChangeNotice& notice);
    void onEvent(TEvent* event) override;

    // Set by start-up once the manager may run scripts; shutdown clears it
    // before the scripts go.
    bool active = false;
    std::vector<std::unique_ptr<TScriptEnv>> environments;
    TScriptLinkRegistry links;

    // The run in progress: its environment, timer and what runs (a function,
    // else the main chunk of runningFile).
    TScriptEnv* runningEnv = nullptr;
    const TTimer* runningTimer = nullptr;
    const char* runningFunction = nullptr;
    TWideString runningFile;

    int maxExecTime = defaultMaxExecTime;   // milliseconds; 0: no limit
    bool enforceMaxExecTime = true;         // the console's switch; not stored

    // Where printed lines and the console's clearing go: the scripting
    // console, unless a caller without one (a test) puts its own.
    std::function<void(const TWideString&)> consoleOutput;
    std::function<void()> consoleClear;

    // The sessions followScriptSources looks at next, in the order their
    // sources changed; handled after the change (a header dialog's accept,
    // an undo) is done, not in the middle of it.
    std::vector<TEditManagerSession*> changedSources;

    // The answers about models' scripts: by script path, the content's hash
    // and whether the user agreed ("<hash> yes" or "<hash> no").
    std::map<std::string, std::string> scriptAnswers;
    // The scripting commands, registered with envMan.
    std::unique_ptr<TActionList> actions;

    static constexpr int defaultMaxExecTime = 250;

private:
    // Whether the user agreed to run the model's script as the file is now:
    // asked once for each content of the file, the answer kept.
    bool userAgreesToRun(TLDSubFile* subFile, const TWideString& script);
    void noteSourceChanged(const TEvent& event);
    void removeEnvOf(const TEditManagerSession* session);
};

// The process-wide script manager; null while none exists.
extern TScriptManager* scriptMan;

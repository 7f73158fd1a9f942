/*
 * Creates, finds and removes the script environments and turns hub events into those steps. An
 * event that may take a link's target away goes to the link registry first; only then are file
 * changes offered for reloading, global scripts loaded, or a session's script started or removed.
 * Changed script sources are just queued when reported and handled at the next idle tick. A
 * model's script passes the user's agreement, kept per file content, before it starts or restarts.
 * Environments are owned by one list, and listeners are told of each one added or removed singly.
 */
#include "script/script_manager.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "app/dialogs/script/script_console_dlg.h"
#include "app/shell/action_list.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/dir_list.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
#include "base/file_utils.h"
#include "base/hub_channel.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/logger.h"
#include "base/log_section.h"
#include "base/path_utils.h"
#include "base/script_event.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_man_action.h"
#include "script/script_reload_handler.h"
#include "script/shell_scripting_client.h"

TScriptManager* scriptMan = nullptr;

namespace {

// A limit of 1 to 4 ms would stop every script at once; it is raised to this.
constexpr int minMaxExecTime = 5;

// The notifications that may take a link's target away.
const int linkChannels[] = {hubChannelFilesClosing,    hubChannelSubFileDeleted,    hubChannelSessionClosed,
                            hubChannelSelectionChanged, hubChannelGroupContent,      hubChannelGroupDissolved,
                            hubChannelGroupRetired,     hubChannelReprepareStarted, hubChannelRenderDataDropped};
// The notifications the manager itself follows.
const int ownChannels[] = {hubChannelStartupDone,       hubChannelSessionReady,        hubChannelCurSessionChanged,
                           hubChannelFileChangeOffered, hubChannelScriptSourceChanged, hubChannelIdleTick};

const char* const scriptAnswersGroup = "scriptAnswers";
const char* const answerYesText = "yes";

// A hash of the file's bytes (FNV-1a, 64 bits) as hex text; empty when the
// file cannot be read.
std::string contentHash(const TWideString& path)
{
    // Binary mode keeps line ends as they are on disk, so the hash covers the exact bytes.
    std::ifstream in(path.toUTF8(), std::ios::binary);
    if (!in) return std::string();
    constexpr std::uint64_t offsetBasis = 14695981039346656037ull;
    constexpr std::uint64_t prime = 1099511628211ull;
    std::uint64_t hash = offsetBasis;
    char byte = 0;
    while (in.get(byte)) {
        // The cast matters for bytes above 127: where char is signed, 0xE9 would otherwise widen
        // to 0xFFFFFFFFFFFFFFE9 and flip the upper 56 bits of the hash as well.
        hash ^= static_cast<unsigned char>(byte);
        hash *= prime;
    }
    // An empty but readable file gives the offset basis as 16 digits and not empty text, so
    // callers can tell it from a file that could not be read.
    return strFormat("%016llx", static_cast<unsigned long long>(hash));
}

void postEnvEvent(int channel, TScriptEnv* env)
{
    if (!eventHub) return;
    // The event lives on this stack frame, so a listener must not keep its address beyond the
    // post.
    TScriptEvent event(channel, nullptr, env, false);
    eventHub->post(&event);
}

}  // namespace

TScriptManager::TScriptManager()
{
    // The shell asks for the running script and the run time limit through
    // the scripting layer's answers.
    TShellScriptingClient::install();
    // Printing asks show() for the dialog, while clearing goes to a console that already exists
    // and does nothing without one.
    consoleOutput = [](const TWideString& text) { TScriptConsoleDlg::show()->addOutput(text); };
    consoleClear = [] {
        if (scriptConsole) scriptConsole->clearOutput();
    };
    actions = std::make_unique<TActionList>(true, true);
    for (int index = 0; index < smaCount; index++) actions->add(new TScriptManAction(index));
    if (envMan) {
        // The handler asks the global pointer at each key and captures nothing, so it does not
        // hold on to this object; the destructor takes it out again.
        envMan->setHotKeyHandler(TEnvManager::hkpScript, [](TInputEvent& event) {
            if (scriptMan) scriptMan->actions->dispatchHotKey(event);
        });
    }
}

TScriptManager::~TScriptManager()
{
    // The scripts go while scriptMan still points here: scriptLinks() gives null once it is
    // cleared, and link objects destroyed with their scripts could then no longer leave the
    // registry.
    clearScripts();
    if (envMan) envMan->setHotKeyHandler(TEnvManager::hkpScript, nullptr);
    if (scriptMan == this) scriptMan = nullptr;
}

void TScriptManager::subscribeEvents()
{
    if (!eventHub) return;
    for (int channel : linkChannels) eventHub->subscribe(this, channel);
    for (int channel : ownChannels) eventHub->subscribe(this, channel);
    // Both ends are included, so this relies on the change channels being numbered without a gap
    // from the first to the last name.
    for (int channel = hubChannelChangeSubFileTouched; channel <= hubChannelChangeScriptBatch; channel++) {
        eventHub->subscribe(this, channel);
    }
}

void TScriptManager::clearScripts()
{
    // The pointers of the run in progress are dropped first, as runningEnv would otherwise point
    // to a deleted environment.
    runningEnv = nullptr;
    runningTimer = nullptr;
    environments.clear();
}

void TScriptManager::configIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("scripting"))->keys;
    keys.intIO(load, TWideString("maxExecTime"), maxExecTime, maxExecTime);
    TIniKeyList& answers = file.getKeyGroup(TWideString(scriptAnswersGroup))->keys;
    if (!load) {
        for (const auto& [path, answer] : scriptAnswers) {
            answers.setValue(TWideString(path, true), TWideString(answer, true));
        }
        return;
    }
    // Loading replaces the answers held in memory; they are not merged with those of the file.
    scriptAnswers.clear();
    for (int i = 0; i < answers.count(); i++) scriptAnswers[answers.keys[i].toUTF8()] = answers.values[i].toUTF8();
    // The bounds apply after loading only: -3 becomes 0, which means no limit, 3 becomes 5, and 0
    // stays as it is.
    if (maxExecTime < 0) maxExecTime = 0;
    if (maxExecTime > 0 && maxExecTime < minMaxExecTime) maxExecTime = minMaxExecTime;
}

int TScriptManager::findEnvByFile(const TWideString& fileName) const
{
    for (std::size_t i = 0; i < environments.size(); i++) {
        if (environments[i]->fileName.compare(fileName, false) == 0) return static_cast<int>(i);
    }
    return -1;
}

TScriptEnv* TScriptManager::newEnv(const TWideString& fileName, TEditManagerSession* owner)
{
    environments.push_back(std::make_unique<TScriptEnv>(fileName, owner));
    TScriptEnv* env = environments.back().get();
    // The environment is in the list before the event goes out, so a listener can already find it
    // there.
    postEnvEvent(hubChannelScriptEnvCreated, env);
    return env;
}

TScriptEnv* TScriptManager::getOrCreateEnv(const TWideString& fileName)
{
    // The search does not look at the owner: a file already running for a session gives that
    // session's environment, and no second one is made.
    const int index = findEnvByFile(fileName);
    return index >= 0 ? environments[index].get() : newEnv(fileName, nullptr);
}

void TScriptManager::removeEnv(int index)
{
    if (index < 0 || index >= static_cast<int>(environments.size())) return;
    // The environment is taken out of the list but kept alive until this method returns, so
    // listeners of the event can still read it while searches no longer find it. Indexes above the
    // removed one drop by one.
    std::unique_ptr<TScriptEnv> env = std::move(environments[index]);
    environments.erase(environments.begin() + index);
    postEnvEvent(hubChannelScriptEnvRemoved, env.get());
}

TScriptEnv* TScriptManager::findEnvOf(const TEditManagerSession* session) const
{
    for (const std::unique_ptr<TScriptEnv>& env : environments) {
        // Global environments are made with a null owner, so without the test of session a null
        // argument would match the first of them.
        if (session && env->owner == session) return env.get();
    }
    return nullptr;
}

void TScriptManager::printLine(const TWideString& text)
{
    if (consoleOutput) consoleOutput(text);
}

void TScriptManager::clearConsole()
{
    if (consoleClear) consoleClear();
}

void TScriptManager::reportScriptError(const TWideString& text)
{
    // The text goes in as an argument of "%s", so a percent sign in an error message is not taken
    // for a format. The console gets the line whatever the log level.
    if (logAdmits(logLevelError)) logMsg(nullptr, logLevelError, "%s", text.toUTF8().c_str());
    printLine(text);
}

std::vector<TScriptEnv*> TScriptManager::getScripts(bool global) const
{
    std::vector<TScriptEnv*> out;
    for (const std::unique_ptr<TScriptEnv>& env : environments) {
        if (env->isGlobal() == global) out.push_back(env.get());
    }
    return out;
}

void TScriptManager::loadGlobalScripts()
{
    TLogSection log(logLevelProgress, TLogSection::endDone, "Loading global scripts");
    const TWideString folder = appEnv ? appEnv->userFolders[ufScripts] : TWideString();
    if (logAdmits(logLevelInfo)) logMsg(&log, logLevelInfo, "Using base folder \"%s\".", folder.toUTF8().c_str());
    if (folder.isEmpty()) return;
    TWideStringList sets;
    collectSubDirs(sets, folder, false, false, true);
    int loaded = 0;
    for (int i = 0; i < sets.count(); i++) {
        const TWideString global = sets[i] + TWideString("global/");
        if (logAdmits(logLevelProgress)) {
            logMsg(&log, logLevelProgress, "Loading scripts from \"%s\".", global.toUTF8().c_str());
        }
        // New scripts saved there are loaded when the monitor reports them.
        if (envMan) envMan->watchPath(global, true, false);
        TDirList files(global, true, false);
        // The test of hasEntry guards the first round, before next() has been called.
        for (bool more = files.start() && files.hasEntry; more; more = files.next()) {
            if (!hasLuaExt(files.name)) continue;
            getOrCreateEnv(files.fullPath);
            // A file that was loaded before counts too, as getOrCreateEnv then returns the
            // environment it finds.
            loaded++;
        }
    }
    if (logAdmits(logLevelInfo)) logMsg(&log, logLevelInfo, "Loaded %i scripts.", loaded);
}

void TScriptManager::listTemplates(TWideStringList& out) const
{
    const TWideString folder = appEnv ? appEnv->userFolders[ufScripts] : TWideString();
    if (folder.isEmpty()) return;
    TWideStringList sets;
    // The flags differ from those in loadGlobalScripts: the set names are used here as relative to
    // the folder, which is put in front for the search but left out of the listed names.
    collectSubDirs(sets, folder, false, true, true);
    for (int i = 0; i < sets.count(); i++) {
        const TWideString templates = sets[i] + TWideString("templates/");
        TDirList files(folder + templates, true, false);
        for (bool more = files.start() && files.hasEntry; more; more = files.next()) {
            if (hasLuaExt(files.name)) out.add(templates + files.name);
        }
    }
}

bool TScriptManager::createFromTemplate(const TWideString& templateName, const TWideString& target, bool ask)
{
    const TWideString folder = appEnv ? appEnv->userFolders[ufScripts] : TWideString();
    const TWideString source = folder + templateName;
    // Built up front because a failed read and a failed write show the same message.
    const TWideString failed(strFormat("Could not copy file \"%s\" to \"%s\"", source.toUTF8().c_str(),
                                       target.toUTF8().c_str()),
                             true);
    TWideStringList lines;
    if (!fileExists(source.toUTF8()) || !lines.loadFromFile(source)) {
        if (envMan) envMan->runMessage(failed, TWideString("Message"), false);
        return false;
    }
    if (ask && fileExists(target.toUTF8()) && envMan) {
        const TWideString question(strFormat("File \"%s\" exists, overwrite?", target.toUTF8().c_str()), true);
        if (envMan->runConfirm(TWideString("Confirm"), question) != TEnvManager::answerYes) return false;
    }
    if (!lines.saveToFile(target, "\n")) {
        if (envMan) envMan->runMessage(failed, TWideString("Message"), false);
        return false;
    }
    return true;
}

bool TScriptManager::userAgreesToRun(TLDSubFile* subFile, const TWideString& script)
{
    const std::string path = script.toUTF8();
    const std::string hash = contentHash(script);
    const auto answered = scriptAnswers.find(path);
    // A kept answer counts only while it begins with the file's present hash. With "<hash> no"
    // kept and the file unchanged, the result is false without a question; after an edit the
    // prefix no longer fits and the user is asked again. An unreadable file gives the prefix " ",
    // which fits no answer written below.
    if (answered != scriptAnswers.end() && answered->second.rfind(hash + " ", 0) == 0) {
        return answered->second == hash + " " + answerYesText;
    }
    const TWideString question(
        strFormat("The model \"%s\" comes with the script \"%s\".\nA script can change the model and read "
                  "and write files. Run it?",
                  subFile->getListLabel(false, false).toUTF8().c_str(), path.c_str()),
        true);
    // Without envMan there is nobody to ask, and the result is no.
    const bool agreed =
        envMan && envMan->runConfirm(TWideString("Run model script"), question) == TEnvManager::answerYes;
    // A file that cannot be read gets no answer kept: its content is unknown.
    if (!hash.empty()) scriptAnswers[path] = hash + " " + (agreed ? answerYesText : "no");
    return agreed;
}

void TScriptManager::startModelScript(TEditManagerSession* session)
{
    TScriptEditing* editing = TScriptEditing::current();
    // A session that already has an environment is left alone, which keeps it to one script.
    if (!editing || !session || findEnvOf(session)) return;
    TLDSubFile* subFile = editing->sessionSubFile(session);
    // A sub-file that has not reached sfLoaded is passed over before its script is asked for.
    if (!subFile || subFile->state < sfLoaded) return;
    const TWideString script = subFile->getScriptFile();
    if (!script.isEmpty() && userAgreesToRun(subFile, script)) newEnv(script, session);
}

void TScriptManager::removeEnvOf(const TEditManagerSession* session)
{
    for (std::size_t i = 0; i < environments.size(); i++) {
        if (environments[i]->owner != session) continue;
        // Removing shifts the entries behind this one, so the loop ends here and does not go on
        // with a stale index.
        removeEnv(static_cast<int>(i));
        return;
    }
}

void TScriptManager::noteSourceChanged(const TEvent& event)
{
    TScriptEditing* editing = TScriptEditing::current();
    // The cast relies on onEvent having checked both the channel and the group.
    const TLDLine* meta = static_cast<const TScriptEvent&>(event).metaLine;
    // A sub-file no session edits runs no script; its session starts it.
    TEditManagerSession* session = editing && meta ? editing->sessionEditing(meta->subFile) : nullptr;
    // A session is queued once however many of its lines changed: three changes before the next
    // idle tick lead to one restart.
    if (!session || std::find(changedSources.begin(), changedSources.end(), session) != changedSources.end()) return;
    changedSources.push_back(session);
}

void TScriptManager::followScriptSources()
{
    TScriptEditing* editing = TScriptEditing::current();
    // The queue is emptied before the loop, since a question to the user or a starting script may
    // report further changes. Those land in the fresh queue for a later tick and do not disturb
    // the vector being walked.
    const std::vector<TEditManagerSession*> changed = std::move(changedSources);
    changedSources.clear();
    if (!editing) return;
    for (TEditManagerSession* session : changed) {
        // A session may have closed since it was queued, even during an earlier round of this
        // loop, so its pointer is checked before anything else uses it.
        if (!editing->sessionExists(session)) continue;
        TLDSubFile* subFile = editing->sessionSubFile(session);
        const TWideString script = subFile ? subFile->getScriptFile() : TWideString();
        TScriptEnv* env = findEnvOf(session);
        if (!env) {
            // startModelScript reads the script's name and asks the user itself, so neither is
            // done here.
            startModelScript(session);
        } else if (script.isEmpty() || !userAgreesToRun(subFile, script)) {
            // The model no longer names a script the user lets run.
            removeEnvOf(session);
        } else {
            env->restartAs(script);
        }
    }
}

void TScriptManager::offerReload(TFileChangeNotice& notice)
{
    for (const std::unique_ptr<TScriptEnv>& env : environments) {
        if (!(env->fileName == notice.path)) continue;
        // A save that leaves the time as it was is no change of the script.
        int64_t modified = 0;
        // The method returns even when nothing is offered, so a loaded file does not reach the
        // check for new files below. With a loadTime of 100, a file time of 100 is ignored and 101
        // offers a reload.
        if (!getFileTime(modified, notice.path.toUTF8()) || modified <= env->loadTime) return;
        notice.addHandler(std::make_unique<TScriptReloadHandler>(notice.changeValue, notice.path, env.get()), false);
        return;
    }
    const TWideString folder = appEnv ? appEnv->userFolders[ufScripts] : TWideString();
    // For a file "<folder>setA/global/x.lua" the directory part ends in "/global" and the path
    // qualifies; "<folder>setA/templates/x.lua" does not. The last test drops notices about files
    // that are gone.
    const bool newGlobal = !folder.isEmpty() && notice.path.startsWith(folder) && hasLuaExt(notice.path) &&
                           extractFileDir(notice.path, false).endsWith(TWideString("/global")) &&
                           isRegularFile(notice.path);
    if (newGlobal) {
        // The null environment marks a file that has no script loaded yet.
        notice.addHandler(std::make_unique<TScriptReloadHandler>(notice.changeValue, notice.path, nullptr), false);
    }
}

void TScriptManager::onEvent(TEvent* event)
{
    // Neither takes any link's target away.
    if (event->channel == hubChannelIdleTick) {
        // Returning here also spares each idle tick a walk over what may be thousands of links.
        if (!changedSources.empty()) followScriptSources();
        return;
    }
    if (event->channel == hubChannelScriptSourceChanged && event->getGroup() == hubGroupScript) {
        if (active) noteSourceChanged(*event);
        return;
    }
    // This comes before the steps below because they may start scripts, which must not reach a
    // target that is going away, or delete environments along with their link objects, which would
    // change the lists during the walk.
    links.dispatch(*event);
    if (event->channel == hubChannelFileChangeOffered && event->getGroup() == fileChangeEventGroup) {
        offerReload(*static_cast<TFileChangeNotice*>(event));
        return;
    }
    TScriptEditing* editing = TScriptEditing::current();
    if (!editing) return;
    if (event->channel == hubChannelStartupDone) {
        loadGlobalScripts();
    } else if (TEditManagerSession* ready = editing->readySession(*event)) {
        if (active) startModelScript(ready);
    } else if (TEditManagerSession* closed = editing->closedSession(*event)) {
        // The session leaves the queue as well, so that the next idle tick does not take a new
        // session at the same address for the closed one.
        std::erase(changedSources, closed);
        removeEnvOf(closed);
    }
}

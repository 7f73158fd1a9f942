#include "script/script_manager.h"

#include "app/dialogs/script/script_console_dlg.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/logger.h"
#include "base/script_event.h"
#include "script/script_env.h"
#include "script/shell_scripting_client.h"

TScriptManager* scriptMan = nullptr;

namespace {

// A limit of 1 to 4 ms would stop every script at once; it is raised to this.
constexpr int minMaxExecTime = 5;

// The notifications that may take a link's target away.
const int linkChannels[] = {hubChannelFilesClosing, hubChannelSubFileDeleted, hubChannelSessionClosed,
                            hubChannelSelectionChanged};

void postEnvEvent(int channel, TScriptEnv* env)
{
    if (!eventHub) return;
    TScriptEvent event(channel, nullptr, env, false);
    eventHub->post(&event);
}

}  // namespace

TScriptManager::TScriptManager()
{
    // The shell asks for the running script and the run time limit through
    // the scripting layer's answers.
    TShellScriptingClient::install();
    consoleOutput = [](const TWideString& text) { TScriptConsoleDlg::show()->addOutput(text); };
    consoleClear = [] {
        if (scriptConsole) scriptConsole->clearOutput();
    };
}

TScriptManager::~TScriptManager()
{
    clearScripts();
    if (scriptMan == this) scriptMan = nullptr;
}

void TScriptManager::subscribeEvents()
{
    if (!eventHub) return;
    for (int channel : linkChannels) eventHub->subscribe(this, channel);
    for (int channel = hubChannelChangeSubFileTouched; channel <= hubChannelChangeScriptBatch; channel++) {
        eventHub->subscribe(this, channel);
    }
}

void TScriptManager::clearScripts()
{
    runningEnv = nullptr;
    runningTimer = nullptr;
    environments.clear();
}

void TScriptManager::configIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("scripting"))->keys;
    keys.intIO(load, TWideString("maxExecTime"), maxExecTime, maxExecTime);
    if (!load) return;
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
    postEnvEvent(hubChannelScriptEnvCreated, env);
    return env;
}

TScriptEnv* TScriptManager::getOrCreateEnv(const TWideString& fileName)
{
    const int index = findEnvByFile(fileName);
    return index >= 0 ? environments[index].get() : newEnv(fileName, nullptr);
}

void TScriptManager::removeEnv(int index)
{
    if (index < 0 || index >= static_cast<int>(environments.size())) return;
    std::unique_ptr<TScriptEnv> env = std::move(environments[index]);
    environments.erase(environments.begin() + index);
    postEnvEvent(hubChannelScriptEnvRemoved, env.get());
}

TScriptEnv* TScriptManager::findEnvOf(const TEditManagerSession* session) const
{
    for (const std::unique_ptr<TScriptEnv>& env : environments) {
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
    if (logAdmits(logLevelError)) logMsg(nullptr, logLevelError, "%s", text.toUTF8().c_str());
    printLine(text);
}

void TScriptManager::onEvent(TEvent* event)
{
    links.dispatch(*event);
}

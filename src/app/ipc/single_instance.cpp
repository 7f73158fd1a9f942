#include "app/ipc/single_instance.h"

#include <unistd.h>
#include <wx/app.h>

#include <cstdio>
#include <memory>

#include "app/ipc/instance_lock.h"
#include "app/ipc/instance_request_handler.h"
#include "app/ipc/ipc_client.h"
#include "app/ipc/ipc_names.h"
#include "app/ipc/ipc_request.h"
#include "app/ipc/ipc_server.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/logger.h"
#include "base/user_environment.h"
#include "base/wide_string_list.h"

namespace {

// The serving copy's server with the handler it answers through.
struct TIPCServerHolder {
    TInstanceRequestHandler handler;
    TIPCServer server{handler, getuid()};
};

// The process-wide objects of the channel: the lock-file checker and the
// holder of the server; null before the check and after shutdown.
std::unique_ptr<TInstanceLock> instanceLock;
std::unique_ptr<TIPCServerHolder> ipcServerHolder;
// What the check could not set up, kept until the log is open.
std::vector<std::string> singleInstanceNotes;

void tellUser(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // The start-up box needs the toolkit; without it standard error has it.
    if (wxTheApp) TEnvManager::showStartupMessage(TWideString(text, true));
}

// Another copy runs: the names go to it, and what failed goes to the user.
// True when it took every request.
bool handOver(const TIPCNames& names, const TWideStringList& files)
{
    TIPCClient client;
    std::string reason;
    const bool connected = client.connect(names.socketFile, getuid(), reason);
    bool shown = false;
    TWideStringList notOpened;
    sendToRunningInstance(connected ? &client : nullptr, files, shown, notOpened);
    const std::string report = handOverReport(connected, reason, shown, notOpened);
    if (report.empty()) return true;
    tellUser(report);
    return false;
}

}  // namespace

TInstanceCheck checkSingleInstance(const TWideStringList& files)
{
    if (!appEnv) return icRunOn;
    const std::string folder =
        chooseIPCFolder(getEnvVar(TWideString("XDG_RUNTIME_DIR")).toStdString(),
                        getSysFolder(0, false).toStdString(), getuid(), singleInstanceNotes);
    if (folder.empty()) {
        singleInstanceNotes.push_back("this copy runs without the single-instance channel");
        return icRunOn;
    }
    const TIPCNames names = makeIPCNames(folder, ipcBaseName(appEnv->getIpcId(), getUserName()));
    instanceLock = std::make_unique<TInstanceLock>(names.lockFile);
    if (instanceLock->anotherRunning()) {
        // This copy holds no lock: the running copy's file stays.
        instanceLock.reset();
        return handOver(names, files) ? icHandedOver : icHandOverFailed;
    }
    if (!instanceLock->held()) {
        singleInstanceNotes.push_back(instanceLock->failure() + ", this copy runs without the single-instance channel");
        instanceLock.reset();
        return icRunOn;
    }
    ipcServerHolder = std::make_unique<TIPCServerHolder>();
    std::string reason;
    // Start-up goes on without a channel; later starts see the lock and say
    // that this copy does not answer.
    if (!ipcServerHolder->server.create(names.socketFile, reason)) singleInstanceNotes.push_back(reason);
    return icRunOn;
}

bool sendToRunningInstance(TIPCClient* client, const TWideStringList& files, bool& shown, TWideStringList& notOpened)
{
    shown = false;
    notOpened.clear();
    if (!client || !client->connected()) {
        notOpened.addStrings(files);
        return false;
    }
    client->execute(ipcTopic, ipcShowRequest);
    int sent = 0;
    while (sent < files.count() && client->execute(ipcTopic, files[sent].toUTF8())) sent++;
    std::vector<bool> answers;
    client->collectAnswers(ipcAnswerTimeoutMs, answers);
    shown = !answers.empty() && answers[0];
    for (int i = 0; i < files.count(); i++) {
        const size_t answer = static_cast<size_t>(i) + 1;
        if (answer >= answers.size() || !answers[answer]) notOpened.add(files[i]);
    }
    return sent == files.count();
}

std::string handOverReport(bool connected, const std::string& reason, bool shown, const TWideStringList& notOpened)
{
    std::string report;
    if (!connected) {
        report = "Vornik is already running but cannot be reached (" + reason + ").";
    } else if (!shown) {
        report = "Vornik is already running but did not answer.";
    }
    if (notOpened.count() > 0) {
        if (!report.empty()) report += "\n";
        report += "The running Vornik did not open:";
        for (int i = 0; i < notOpened.count(); i++) report += "\n" + notOpened[i].toUTF8();
    }
    return report;
}

void serveInstanceRequests()
{
    if (ipcServerHolder) ipcServerHolder->server.serve();
}

void releaseSingleInstance()
{
    instanceLock.reset();
    ipcServerHolder.reset();
}

void logSingleInstanceNotes()
{
    for (const std::string& note : singleInstanceNotes) {
        if (logAdmits(logLevelWarning)) logMsg(nullptr, logLevelWarning, "Single instance: %s.", note.c_str());
    }
    singleInstanceNotes.clear();
}

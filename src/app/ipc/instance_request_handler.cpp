#include "app/ipc/instance_request_handler.h"

#include "app/shell/env_manager.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "base/wide_string_list.h"

namespace {

constexpr unsigned char controlCharEnd = 0x20;

TWideString requestedName(const TIPCRequest& request)
{
    TWideString name;
    name.decodeUTF8(request.data);
    return name;
}

// A name with a control character (a line feed could forge log lines) is
// refused like any name that is no LDraw file.
bool hasControlChar(const std::string& bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < controlCharEnd) return true;
    }
    return false;
}

// The bytes as the log shows them: control characters as "?".
std::string printable(const std::string& bytes)
{
    std::string shown = bytes;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < controlCharEnd) c = '?';
    }
    return shown;
}

}  // namespace

bool TInstanceRequestHandler::onExec(const TIPCRequest& request, TLogContext* log)
{
    if (!envMan) return false;
    if (request.topic != ipcTopic) {
        logText(log, logLevelError, "Unkown service name, ignoring request.");
        return false;
    }
    if (request.data == ipcShowRequest) {
        logText(log, logLevelInfo, "Another Vornik instance wants to bring us to the foreground.");
        return true;
    }
    const TWideString name = requestedName(request);
    if (!name.startsWith("/") || !hasLDrawExt(name) || hasControlChar(request.data)) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError,
                   "Refusing to open \"%s\" for another Vornik instance, it is not an absolute LDraw file name.",
                   printable(request.data).c_str());
        }
        return false;
    }
    if (logAdmits(logLevelInfo)) {
        logMsg(log, logLevelInfo, "Another Vornik instance wants us to open \"%s\".", request.data.c_str());
    }
    return true;
}

void TInstanceRequestHandler::carryOut(const TIPCRequest& request)
{
    if (!envMan) return;
    if (request.data == ipcShowRequest) {
        envMan->raiseMainFrame();
        return;
    }
    // The name goes the way of a name on this copy's own command line, so a
    // file that cannot be read is told as a direct start tells it.
    TWideStringList names;
    names.add(requestedName(request));
    envMan->dropFiles(names, false);
}

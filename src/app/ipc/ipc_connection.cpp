#include "app/ipc/ipc_connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "app/ipc/ipc_request_handler.h"
#include "base/log_section.h"
#include "base/logger.h"

namespace {

constexpr size_t ipcReadChunk = 4096;
// A connection that keeps sending leaves the rest for the next idle time, so
// the GUI thread never stays here for long.
constexpr size_t ipcReadPerServe = 16 * ipcReadChunk;

}  // namespace

TIPCConnection::TIPCConnection(int fd) : fd(fd) {}

TIPCConnection::~TIPCConnection()
{
    if (fd >= 0) close(fd);
}

bool TIPCConnection::serve(TIPCRequestHandler& handler, std::vector<TIPCRequest>& accepted)
{
    char chunk[ipcReadChunk];
    for (size_t taken = 0; taken < ipcReadPerServe;) {
        const ssize_t got = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got > 0) {
            taken += static_cast<size_t>(got);
            input.append(chunk, static_cast<size_t>(got));
            // Requests are answered as they complete, so the input never
            // holds more than one request's worth.
            if (!answerRequests(handler, accepted)) return false;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        // Closed by the other side, or failed: an unfinished request is dropped.
        if (!input.empty()) {
            logText(nullptr, logLevelWarning, "IPC request cut off, ignoring it.");
        }
        return false;
    }
    return true;
}

bool TIPCConnection::answerRequests(TIPCRequestHandler& handler, std::vector<TIPCRequest>& accepted)
{
    for (;;) {
        TIPCRequest request;
        size_t used = 0;
        switch (decodeIPCRequest(input, request, used)) {
        case idrIncomplete:
            return true;
        case idrOversized:
            logText(nullptr, logLevelError, "IPC request too large, refusing it and closing the connection.");
            sendReply(ipcReplyRefused);
            return false;
        case idrMalformed:
            logText(nullptr, logLevelError, "IPC request malformed, refusing it and closing the connection.");
            sendReply(ipcReplyRefused);
            return false;
        case idrComplete:
            break;
        }
        input.erase(0, used);
        bool done = false;
        {
            TLogSection section(logLevelProgress, TLogSection::endDone, "IPC request");
            done = handler.onExec(request, &section);
        }
        if (!sendReply(done ? ipcReplyDone : ipcReplyRefused)) {
            // The asking copy gave up waiting and was told nothing was done.
            if (done) logText(nullptr, logLevelWarning, "The asking Vornik instance is gone, dropping its request.");
            return false;
        }
        if (done) accepted.push_back(std::move(request));
    }
}

bool TIPCConnection::sendReply(char reply)
{
    for (;;) {
        // The other side may be gone: no SIGPIPE, a failed send instead.
        const ssize_t sent = send(fd, &reply, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == 1) return true;
        if (sent < 0 && errno == EINTR) continue;
        return false;
    }
}

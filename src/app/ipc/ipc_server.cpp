/*
 * Accepts local connections from one user, has their requests answered and the accepted ones
 * carried out, all without blocking. create must succeed before serve does anything; it sets
 * listenFd and path only at its end, so a failed attempt leaves the object idle. Each serve pass
 * takes the new connections, serves the open ones and runs the collected requests last.
 */
#include "app/ipc/ipc_server.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/ipc/ipc_connection.h"
#include "app/ipc/ipc_request.h"
#include "app/ipc/ipc_request_handler.h"
#include "base/logger.h"

namespace {

constexpr int ipcListenBacklog = 8;
// Only the user may talk to the socket, whatever the folder's mode.
constexpr mode_t ipcSocketMode = S_IRUSR | S_IWUSR;

}  // namespace

TIPCServer::TIPCServer(TIPCRequestHandler& handler, uid_t allowedUid) : handler(handler), allowedUid(allowedUid) {}

TIPCServer::~TIPCServer()
{
    connections.clear();
    // Without a successful create no socket file was made here, so none is removed.
    if (listenFd < 0) return;
    close(listenFd);
    // Later starts then find no server, and a later first copy makes its own.
    unlink(path.c_str());
}

bool TIPCServer::create(const std::string& socketPath, std::string& reason)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero: where it has 108 bytes, as on Linux, a path of
    // 107 still fits.
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) {
        reason = "the socket path \"" + socketPath + "\" is too long";
        return false;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        reason = std::string("no socket: ") + std::strerror(errno);
        return false;
    }
    // A file left by a copy that ended without removing it.
    unlink(socketPath.c_str());
    // The mode is narrowed before listen, so nobody can connect while the file still has the mode
    // bind gave it.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(socketPath.c_str(), ipcSocketMode) != 0 || listen(fd, ipcListenBacklog) != 0) {
        reason = "cannot serve \"" + socketPath + "\": " + std::strerror(errno);
        close(fd);
        unlink(socketPath.c_str());
        return false;
    }
    listenFd = fd;
    path = socketPath;
    return true;
}

void TIPCServer::serve()
{
    if (listenFd < 0 || serving) return;
    serving = true;
    acceptWaiting();
    // Carrying out waits until the walk over connections is done, so each connection gets its turn
    // before a request can open a dialog.
    std::vector<TIPCRequest> accepted;
    for (auto it = connections.begin(); it != connections.end();) {
        if ((*it)->serve(handler, accepted)) {
            ++it;
        } else {
            it = connections.erase(it);
        }
    }
    for (const TIPCRequest& request : accepted) handler.carryOut(request);
    serving = false;
}

void TIPCServer::acceptWaiting()
{
    for (;;) {
        const int fd = accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // An interrupted call or a connection dropped while queued does not end the loop;
            // other errors do, among them the usual one for an empty queue.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        if (!peerAllowed(fd)) {
            close(fd);
            continue;
        }
        // Connections that have finished still count until the walk in serve erases them; with 16
        // open, the seventeenth is closed unanswered.
        if (connections.size() >= maxConnections) {
            logText(nullptr, logLevelError, "Too many IPC connections, refusing another one.");
            close(fd);
            continue;
        }
        connections.push_back(std::make_unique<TIPCConnection>(fd));
    }
}

bool TIPCServer::peerAllowed(int fd) const
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
        logText(nullptr, logLevelError, "The user of an IPC connection is unknown, refusing it.");
        return false;
    }
    if (peer.uid == allowedUid) return true;
    if (logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "IPC connection of user %u refused, only user %u may connect.",
               static_cast<unsigned>(peer.uid), static_cast<unsigned>(allowedUid));
    }
    return false;
}

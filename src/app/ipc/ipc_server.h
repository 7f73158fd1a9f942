#pragma once
// TIPCServer: the serving side of the single-instance channel, a local
// (Unix-domain) socket in a folder only the user can enter. It never blocks:
// the GUI thread calls serve on idle, which takes the waiting connections,
// refuses those of another user (the peer's uid as the kernel reports it),
// answers the requests that have arrived and then lets the handler carry out
// the accepted ones. serve is not re-entered: a dialog that a request opens
// runs its own event loop, whose idle calls then return at once.
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

class TIPCConnection;
class TIPCRequestHandler;

class TIPCServer {
public:
    // The handler outlives the server. Connections are taken from allowedUid
    // only (this process's user unless a test says otherwise).
    explicit TIPCServer(TIPCRequestHandler& handler, uid_t allowedUid);
    ~TIPCServer();
    TIPCServer(const TIPCServer&) = delete;
    TIPCServer& operator=(const TIPCServer&) = delete;

    // Listens on the socket path, replacing a socket file left there (the
    // caller holds the lock that makes it stale). False, with reason, when
    // the path is too long or the socket cannot be made.
    bool create(const std::string& socketPath, std::string& reason);
    // Takes waiting connections and answers what has arrived, without waiting.
    void serve();
    size_t connectionCount() const { return connections.size(); }

    // At most this many connections are open at once; more are refused.
    static constexpr size_t maxConnections = 16;

private:
    void acceptWaiting();
    // Whether the connected peer runs as the allowed user.
    bool peerAllowed(int fd) const;

    TIPCRequestHandler& handler;
    uid_t allowedUid;
    int listenFd = -1;
    std::string path;
    std::vector<std::unique_ptr<TIPCConnection>> connections;
    bool serving = false;
};

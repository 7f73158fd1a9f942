/*
 * Runs the asking side of the channel over one Unix stream socket: connect first, then any number
 * of execute calls, then collectAnswers. Replies carry no identifier, so they are matched to
 * requests purely by order, and sentCount tells how many to expect. Collecting closes the sending
 * direction, so no request can follow it.
 */
#include "app/ipc/ipc_client.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "app/ipc/ipc_request.h"

TIPCClient::~TIPCClient()
{
    if (fd >= 0) close(fd);
}

bool TIPCClient::connect(const std::string& socketPath, uid_t expectedUid, std::string& reason)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) {
        reason = "the socket path \"" + socketPath + "\" is too long";
        return false;
    }
    // The size check above leaves room for the terminating zero copied here.
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        reason = std::string("no socket: ") + std::strerror(errno);
        return false;
    }
    if (::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        reason = "nothing answers at \"" + socketPath + "\": " + std::strerror(errno);
        close(socketFd);
        return false;
    }
    // The kernel supplies these credentials, so the check does not depend on anything the other
    // side sends. It comes before fd is set, so execute cannot send to another user's process.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != expectedUid) {
        reason = "the socket \"" + socketPath + "\" is served by another user";
        close(socketFd);
        return false;
    }
    // A running copy that stopped reading must not hold this one for ever.
    timeval sendTimeout{sendTimeoutSeconds, 0};
    setsockopt(socketFd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    fd = socketFd;
    return true;
}

bool TIPCClient::execute(const std::string& topic, const std::string& data)
{
    std::string bytes;
    if (fd < 0 || !encodeIPCRequest(TIPCRequest{topic, data}, bytes)) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // A stream socket may take only part of the bytes, so the loop resumes at done.
        // MSG_NOSIGNAL turns a vanished reader into a failed send instead of a SIGPIPE that would
        // end the process.
        const ssize_t sent = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        done += static_cast<size_t>(sent);
    }
    // Counted only once the whole request is sent, as a partly sent one can get no "done" answer.
    sentCount++;
    return true;
}

bool TIPCClient::collectAnswers(int timeoutMs, std::vector<bool>& answers)
{
    answers.clear();
    if (fd < 0) return sentCount == 0;
    shutdown(fd, SHUT_WR);
    using TClock = std::chrono::steady_clock;
    // One deadline covers all answers: with 1000 ms, a first answer after 300 ms leaves about 700
    // ms for the rest. The steady clock keeps it unaffected by changes to the system time.
    const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
    while (answers.size() < sentCount) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
        if (left <= 0) break;
        pollfd waiting{fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char reply = ipcReplyRefused;
        const ssize_t got = recv(fd, &reply, 1, 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the other side closed the connection; the answers gathered so far stay in the
        // list.
        if (got <= 0) break;
        answers.push_back(reply == ipcReplyDone);
    }
    return answers.size() == sentCount;
}

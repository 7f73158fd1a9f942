#pragma once
// TIPCClient: the asking side of the single-instance channel, used by a copy
// that finds another one running. It connects to the running copy's socket,
// makes sure that copy runs as the same user, sends its requests and then
// collects one answer per request.
#include <sys/types.h>

#include <string>
#include <vector>

class TIPCClient {
public:
    TIPCClient() = default;
    ~TIPCClient();
    TIPCClient(const TIPCClient&) = delete;
    TIPCClient& operator=(const TIPCClient&) = delete;

    // Connects to the socket; false, with reason, when nothing serves there
    // or the server runs as another user than expectedUid.
    bool connect(const std::string& socketPath, uid_t expectedUid, std::string& reason);
    bool connected() const { return fd >= 0; }
    // Sends one request on the topic; false when it is too large or the
    // sending failed.
    bool execute(const std::string& topic, const std::string& data);
    // Ends the sending and waits up to timeoutMs in all for the answers, one
    // per sent request, true for "done"; answers that did not come are
    // missing from the end of the list. False when not all came.
    bool collectAnswers(int timeoutMs, std::vector<bool>& answers);

    // How long one send may wait for the running copy to read.
    static constexpr int sendTimeoutSeconds = 10;

private:
    int fd = -1;
    size_t sentCount = 0;
};

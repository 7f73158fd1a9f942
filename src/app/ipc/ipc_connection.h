#pragma once
// TIPCConnection: one accepted connection of the single-instance server. It
// owns its socket, gathers what the other copy sent and answers each
// complete request with one byte. Requests that are oversized or malformed
// are refused with a log line and end the connection, since what follows
// them cannot be told apart from their rest.
#include <string>
#include <vector>

#include "app/ipc/ipc_request.h"

class TIPCRequestHandler;

class TIPCConnection {
public:
    // Takes over the connected socket (non-blocking).
    explicit TIPCConnection(int fd);
    ~TIPCConnection();
    TIPCConnection(const TIPCConnection&) = delete;
    TIPCConnection& operator=(const TIPCConnection&) = delete;

    // Reads what has arrived without waiting, judges every complete request
    // and answers it; the requests whose "done" answer was delivered are
    // appended to accepted. False once the connection is over (the other
    // side closed it, it failed or was refused): it can be deleted.
    bool serve(TIPCRequestHandler& handler, std::vector<TIPCRequest>& accepted);

private:
    // Judges and answers the complete requests at the front of the input;
    // false when the connection must end.
    bool answerRequests(TIPCRequestHandler& handler, std::vector<TIPCRequest>& accepted);
    bool sendReply(char reply);

    int fd;
    std::string input;
};

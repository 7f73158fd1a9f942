#pragma once
// TInstanceRequestHandler: what the running copy does when a later start
// hands over. "::SHOW::" brings the main frame to the front; any other data
// is a file name, opened through envMan like a file named on the command
// line, but only an absolute name with an LDraw extension (.ldr, .mpd, .dat
// in any case): the name comes from outside the program. Requests on another
// topic, and any request while envMan does not exist (start-up or shutdown),
// are refused.
#include "app/ipc/ipc_request_handler.h"

class TInstanceRequestHandler : public TIPCRequestHandler {
public:
    bool onExec(const TIPCRequest& request, TLogContext* log) override;
    void carryOut(const TIPCRequest& request) override;
};

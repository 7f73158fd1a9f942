#pragma once
// TIPCRequestHandler: what the serving copy does with the requests of the
// single-instance channel. A request is first judged (onExec answers whether
// it will be carried out, and says so in the log); only once that answer has
// reached the asking copy is it carried out, so a copy that gave up waiting
// is never told "refused" about a file that opens anyway.
#include "app/ipc/ipc_request.h"

class TLogContext;

class TIPCRequestHandler {
public:
    virtual ~TIPCRequestHandler() = default;
    // log: the section of the request, for the lines that judge it.
    virtual bool onExec(const TIPCRequest& request, TLogContext* log) = 0;
    virtual void carryOut(const TIPCRequest& request) = 0;
};

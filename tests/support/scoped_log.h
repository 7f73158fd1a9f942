#pragma once
// TScopedLog: the process-wide logger and main log context for one test; both
// are gone again, and their pointers null, when the scope ends, also when a
// failed assertion leaves the test early. Header-only: only programs that link
// the base library include it.
#include <memory>

#include "base/log_main_context.h"
#include "base/logger.h"
#include "support/scoped_global.h"

namespace vornik::test {

class TScopedLog {
public:
    // A logger that writes nothing until open, and the main context.
    TScopedLog()
    {
        new TLogger();
        useContext = std::make_unique<TScopedGlobal<TLogMainContext>>(logMainContext, context.get());
    }
    ~TScopedLog()
    {
        // The context says goodbye in the log, so it goes before the logger.
        useContext.reset();
        context.reset();
        deleteLogger();
    }
    TScopedLog(const TScopedLog&) = delete;
    TScopedLog& operator=(const TScopedLog&) = delete;

    // Writes the log to the file; false when it cannot be opened.
    bool open(const TWideString& fileName) { return logger->open(fileName); }

private:
    std::unique_ptr<TLogMainContext> context = std::make_unique<TLogMainContext>();
    std::unique_ptr<TScopedGlobal<TLogMainContext>> useContext;
};

}  // namespace vornik::test

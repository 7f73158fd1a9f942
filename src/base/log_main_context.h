#pragma once
// The root log context: plain lines "%05i | time | level | message".
#include "base/log_context.h"

class TLogMainContext : public TLogContext {
public:
    TLogMainContext() = default;
    // Writes "Ending log for %s." whatever the level setting.
    ~TLogMainContext() override;
    TLogMainContext(const TLogMainContext&) = delete;
    TLogMainContext& operator=(const TLogMainContext&) = delete;

    void write(int level, const char* text) override;
};

// The process-wide root context: created by start-up right before the log file
// is opened, destroyed by shutdown just before the logger. Every log call that
// has no section at hand goes to it.
extern TLogMainContext* logMainContext;

/*
 * Formats log lines that carry no section name and writes a closing line on destruction.
 */
#include "base/log_main_context.h"

#include "base/logger.h"
#include "base/program_version.h"

TLogMainContext* logMainContext = nullptr;

TLogMainContext::~TLogMainContext()
{
    // Passes itself as the context, so the closing line goes through its own write.
    logMsg(this, logLevelProgress, "Ending log for %s.", vornik::programBuildTitle().c_str());
}

void TLogMainContext::write(int level, const char* text)
{
    if (!logger) {
        return;
    }
    logger->writef("%05i | %s | %s | %s", logger->getLineNo(), logger->timeText().c_str(),
                   logLevelText(level), text);
    logger->endLine(level);
}

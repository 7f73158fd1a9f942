#include "base/log_file_section.h"

#include "base/logger.h"
#include "base/wide_string.h"

TLogFileSection::TLogFileSection(const std::string& sectionName, const TWideString& fileName)
    : name(sectionName)
{
    if (!fileName.isEmpty()) {
        name += " | ";
        name += fileName.toUTF8();
    }
    if (logAdmits(logLevelProgress) && logger->isEnabled()) {
        std::lock_guard<std::mutex> lock(logMutex);
        write(logLevelProgress, "Starting");
    }
}

TLogFileSection::~TLogFileSection()
{
    if (!logAdmits(logLevelProgress)) {
        return;
    }
    lineNo = 0;
    subName.clear();
    hasSubName = false;
    if (logger->isEnabled()) {
        std::lock_guard<std::mutex> lock(logMutex);
        write(logLevelProgress, "Done");
    }
}

void TLogFileSection::write(int level, const char* text)
{
    if (!logger) {
        return;
    }
    if (level == logLevelError) problems++;
    if (hasSubName || lineNo > 0) {
        logger->writef("%05i | %s | %s | %s | ", logger->getLineNo(), logger->timeText().c_str(),
                       logLevelText(level), name.c_str());
        if (hasSubName) {
            logger->writeText(subName.c_str());
            logger->writeText(" | ");
        }
        if (lineNo > 0) {
            logger->writef("line %i | ", lineNo + lineOffset);
        }
        logger->writeText(text);
    } else {
        logger->writef("%05i | %s | %s | %s | %s", logger->getLineNo(), logger->timeText().c_str(),
                       logLevelText(level), name.c_str(), text);
    }
    logger->endLine(level);
}

#include "base/log_file_section.h"

#include <cstdio>
#include <string>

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
    // The line goes out in one piece: a load of a document with a hundred
    // thousand sub-models writes several lines for each of them.
    char number[lineNumberRoom];
    std::snprintf(number, sizeof(number), "%05i", logger->getLineNo());
    line.assign(number);
    line += " | ";
    line += logger->timeText();
    line += " | ";
    line += logLevelText(level);
    line += " | ";
    line += name;
    line += " | ";
    if (hasSubName) {
        line += subName;
        line += " | ";
    }
    if (lineNo > 0) {
        line += "line ";
        line += std::to_string(lineNo + lineOffset);
        line += " | ";
    }
    line += text;
    logger->writeText(line.c_str());
    logger->endLine(level);
}

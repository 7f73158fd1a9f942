#include "base/log_file_section.h"

#include <array>
#include <charconv>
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

namespace {

// The log's lines are numbered with five digits at least.
constexpr int lineNumberDigits = 5;
constexpr int lineNumberRoom = 16;

// Starts the line with its number, without a formatted print: loads write
// hundreds of thousands of lines.
void appendLineNumber(std::string& line, int number)
{
    std::array<char, lineNumberRoom> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    const int length = static_cast<int>(written - digits.data());
    line.assign(static_cast<size_t>(std::max(lineNumberDigits - length, 0)), '0');
    line.append(digits.data(), static_cast<size_t>(length));
}

}  // namespace

void TLogFileSection::write(int level, const char* text)
{
    if (!logger) {
        return;
    }
    if (level == logLevelError) problems++;
    // The line goes out in one piece: a load of a document with a hundred
    // thousand sub-models writes several lines for each of them.
    appendLineNumber(line, logger->getLineNo());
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

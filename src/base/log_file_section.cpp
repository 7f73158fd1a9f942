#include "base/log_file_section.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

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

// A number as decimal digits, padded with zeros to at least `width` digits,
// without a formatted print: loads write hundreds of thousands of lines.
class TDecimal {
public:
    TDecimal(int number, int width)
    {
        const int length = static_cast<int>(std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr -
                                             digits.data());
        const int pad = std::max(width - length, 0);
        std::memmove(digits.data() + pad, digits.data(), static_cast<size_t>(length));
        std::memset(digits.data(), '0', static_cast<size_t>(pad));
        size = length + pad;
    }
    std::string_view text() const { return {digits.data(), static_cast<size_t>(size)}; }

private:
    std::array<char, lineNumberRoom * 2> digits{};
    int size = 0;
};

// Puts the pieces one after another as the line, in one step: a line has a
// dozen of them, and appending each on its own cost more than the rest of
// the line's writing.
void assignJoined(std::string& line, std::initializer_list<std::string_view> pieces)
{
    size_t total = 0;
    for (const std::string_view piece : pieces) total += piece.size();
    line.resize(total);
    char* at = line.data();
    for (const std::string_view piece : pieces) {
        if (piece.empty()) continue;
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    }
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
    constexpr std::string_view separator = " | ";
    constexpr std::string_view none;
    const TDecimal number(logger->getLineNo(), lineNumberDigits);
    const TDecimal fileLine(lineNo + lineOffset, 0);
    const bool showsLine = lineNo > 0;
    assignJoined(line, {number.text(), separator, logger->timeText(), separator,
                        std::string_view(logLevelText(level), logLevelTextLength), separator, name, separator,
                        hasSubName ? std::string_view(subName) : none, hasSubName ? separator : none,
                        showsLine ? std::string_view("line ") : none, showsLine ? fileLine.text() : none,
                        showsLine ? separator : none, text});
    logger->writeText(line);
    logger->endLine(level);
}

#include "base/logger.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <cstdarg>

#include "base/date_time.h"
#include "base/file_utils.h"
#include "base/log_context.h"
#include "base/log_main_context.h"
#include "base/program_version.h"

const char* const logLevelTexts[logLevelCount] = {"Error   ", "Warning ", "Progress", "Info    "};
const char* const logLevelNames[logLevelCount] = {"error", "warning", "progress", "info"};
const char* const logLevelLabels[logLevelCount] = {"1: >=Error", "2: >=Warning", "3: >=Progress",
                                                   "4: >=Info"};

std::mutex logMutex;
TLogger* logger = nullptr;

namespace {

// Messages are formatted into buffers of this size, so a message is cut at
// 1023 bytes.
constexpr size_t logBufferSize = 1024;
// The log file's write buffer: a load writes hundreds of thousands of lines,
// which then reach the file in large blocks; the timed flush still puts them
// on disk within its interval.
constexpr size_t logWriteBufferSize = 1 << 16;

// The log files of runs started within one second: the first is named by the
// time alone, the others get "_02" to "_99" behind it, which sort after it.
constexpr int lastSameSecondRun = 99;

constexpr unsigned char firstPrintable = 0x20;
constexpr unsigned char deleteChar = 0x7f;
// The C1 controls U+0080..U+009F are the lead byte 0xC2 with these second bytes.
constexpr unsigned char c1LeadByte = 0xc2;
constexpr unsigned char firstC1Byte = 0x80;
constexpr unsigned char lastC1Byte = 0x9f;

bool isControlAt(const unsigned char* at)
{
    return *at < firstPrintable || *at == deleteChar ||
           (*at == c1LeadByte && at[1] >= firstC1Byte && at[1] <= lastC1Byte);
}

// The bytes that may begin a control: where a word of them may hold one, it
// is scanned with one look-up a byte.
constexpr std::array<bool, 256> controlStarts = [] {
    std::array<bool, 256> starts{};
    for (int byte = 0; byte < firstPrintable; byte++) starts[byte] = true;
    starts[deleteChar] = true;
    starts[c1LeadByte] = true;
    return starts;
}();

// Eight bytes at once, as one word: true when one of them may begin a
// control (below 0x20, 0x7F or the C1 lead byte). Log lines rarely hold one,
// and a load writes hundreds of thousands of them.
constexpr uint64_t everyByte = ~uint64_t{0} / 0xff;
constexpr uint64_t highBits = everyByte * 0x80;

bool hasZeroByte(uint64_t word) { return ((word - everyByte) & ~word & highBits) != 0; }

bool mayHoldControl(uint64_t word)
{
    const bool below = ((word - everyByte * firstPrintable) & ~word & highBits) != 0;
    return below || hasZeroByte(word ^ (everyByte * deleteChar)) || hasZeroByte(word ^ (everyByte * c1LeadByte));
}

// The first control in [at, end), or end.
const unsigned char* nextControl(const unsigned char* at, const unsigned char* end)
{
    for (;;) {
        uint64_t word;
        while (end - at >= static_cast<std::ptrdiff_t>(sizeof word)) {
            std::memcpy(&word, at, sizeof word);
            if (mayHoldControl(word)) break;
            at += sizeof word;
        }
        while (at < end && !controlStarts[*at]) ++at;
        if (at == end || isControlAt(at)) return at;
        ++at;
    }
}

// Writes the text with every control character as an escape ("\x1b",
// "\u009b"): a name or message holding them would otherwise move a
// terminal that shows the log (ESC sequences) or forge log lines (line
// breaks). The text between controls goes out in one piece.
void writeEscaped(std::FILE* file, std::string_view text)
{
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = at + text.size();
    while (at < end) {
        const unsigned char* run = at;
        at = nextControl(at, end);
        if (at > run) std::fwrite(run, 1, static_cast<size_t>(at - run), file);
        if (at == end) break;
        if (*at == c1LeadByte) {
            std::fprintf(file, "\\u%04x", at[1]);
            at += 2;
        } else {
            std::fprintf(file, "\\x%02x", *at);
            ++at;
        }
    }
}

}  // namespace

TLogger::TLogger()
{
    logger = this;
}

TLogger::~TLogger()
{
    if (file) {
        std::fclose(file);
    }
    if (logger == this) {
        logger = nullptr;
    }
}

bool TLogger::open(const TWideString& name, bool onlyNew)
{
    std::lock_guard<std::mutex> lock(logMutex);
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
    fileName = name;
    const std::string path = name.toUTF8();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || !dirExists(path.substr(0, slash + 1))) {
        enabled = false;
        return false;
    }
    lineNo = 1;
    file = std::fopen(path.c_str(), onlyNew ? "wbx" : "wb");
    if (file) std::setvbuf(file, nullptr, _IOFBF, logWriteBufferSize);
    unflushed = false;
    lastFlush = std::chrono::steady_clock::now();
    enabled = file != nullptr;
    return file != nullptr;
}

void TLogger::setLevel(int newLevel)
{
    if (newLevel == getLevel() || newLevel < 0 || newLevel >= logLevelCount) {
        return;
    }
    level = newLevel;
    logMsg(logMainContext, logLevelProgress, "Log level changed to \"%s\".", logLevelNames[newLevel]);
}

void TLogger::writef(const char* format, ...)
{
    if (!file) {
        return;
    }
    char buffer[logBufferSize];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (written > 0) {
        writeEscaped(file, std::string_view(buffer, std::min(static_cast<size_t>(written), sizeof(buffer) - 1)));
    }
}

void TLogger::writeText(std::string_view text)
{
    if (file) {
        writeEscaped(file, text);
    }
}

void TLogger::endLine(int lineLevel)
{
    if (!file) {
        return;
    }
    std::fputc('\n', file);
    ++lineNo;
    unflushed = true;
    if (!timedFlush || lineLevel == logLevelError ||
        std::chrono::steady_clock::now() - lastFlush >= logFlushInterval) {
        flush();
    }
}

void TLogger::flush()
{
    if (!file || !unflushed) {
        return;
    }
    std::fflush(file);
    unflushed = false;
    lastFlush = std::chrono::steady_clock::now();
}

void TLogger::setTimedFlush(bool on)
{
    timedFlush = on;
    if (!on) flush();
}

void flushLog()
{
    std::lock_guard<std::mutex> lock(logMutex);
    if (logger) logger->flush();
}

void deleteLogger()
{
    delete logger;
    logger = nullptr;
}

void openLogFile(const TWideString& logFolder)
{
    if (!logger) {
        return;
    }
    TWideString stem = logFolder;
    stem.append("logFile-");
    stem.append(timeToStr(std::time(nullptr), 5).c_str());
    TWideString name = stem + TWideString(".txt");
    bool opened = logger->open(name, true);
    // A name an earlier run's file holds: the next one.
    for (int run = 2; !opened && fileExists(name.toUTF8()) && run <= lastSameSecondRun; run++) {
        char suffix[sizeof "_99.txt"];
        std::snprintf(suffix, sizeof suffix, "_%02d.txt", run);
        name = stem + TWideString(suffix);
        opened = logger->open(name, true);
    }
    if (opened) logMsg(logMainContext, logLevelProgress, "Starting log for %s.", vornik::programBuildTitle().c_str());
}

namespace {

// The context a line goes to: the given one, else the main one; null when the
// log takes no lines.
TLogContext* writingContext(TLogContext* context)
{
    if (!logger || !logger->isEnabled()) return nullptr;
    return context ? context : logMainContext;
}

}  // namespace

void logReadyText(TLogContext* context, int level, const char* text)
{
    context = writingContext(context);
    if (!context) return;
    std::lock_guard<std::mutex> lock(logMutex);
    context->write(level, text ? text : "");
}

void logMsg(TLogContext* context, int level, const char* format, ...)
{
    context = writingContext(context);
    if (!context) return;
    std::lock_guard<std::mutex> lock(logMutex);
    char message[logBufferSize];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    context->write(level, written < 0 ? "" : message);
}

const std::string& TLogger::timeText()
{
    const std::time_t now = std::time(nullptr);
    if (now != timeTextSecond) {
        timeTextMade = timeToStr(now, 4);
        timeTextSecond = now;
    }
    return timeTextMade;
}

const char* logLevelText(int level)
{
    if (level < 0) {
        level = 0;
    } else if (level >= logLevelCount) {
        level = logLevelCount - 1;
    }
    return logLevelTexts[level];
}

void logOutOfSync(const char* where)
{
    if (!logAdmits(logLevelError)) return;
    logMsg(nullptr, logLevelError,
           "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync enum "
           "handling.",
           where);
}

void setLogTimedFlush(bool on)
{
    std::lock_guard<std::mutex> lock(logMutex);
    if (logger) logger->setTimedFlush(on);
}

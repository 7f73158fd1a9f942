#pragma once
// The program's log: one plain-text file per run, written line by line by every
// thread through log contexts (log_context.h).
//
// Levels are plain ints: 0 error, 1 warning, 2 progress, 3 info. A message of
// level L is written when the level setting is at least L, so the setting 0
// writes errors only and 3 writes everything. Callers test the setting before
// they format a message (logAdmits), so a suppressed message costs one compare.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <string_view>

#include "base/wide_string.h"

class TLogContext;

constexpr int logLevelError = 0;
constexpr int logLevelWarning = 1;
constexpr int logLevelProgress = 2;
constexpr int logLevelInfo = 3;
constexpr int logLevelCount = 4;

// The level as it appears in a line, padded to 8 characters ("Error   ").
constexpr size_t logLevelTextLength = 8;
extern const char* const logLevelTexts[logLevelCount];
// The code names stored in the configuration ("error", "warning", "progress", "info").
extern const char* const logLevelNames[logLevelCount];
// The labels under which the level setting is offered ("1: >=Error" ...).
extern const char* const logLevelLabels[logLevelCount];

// Serialises every log line of every thread: it guards the file and the line
// number. The writers (TLogContext::write, TLogger::writef) never lock; their
// callers do.
extern std::mutex logMutex;

class TLogger {
public:
    // Disabled, level setting 4 (everything), no file; stores itself in the
    // process-wide pointer `logger`.
    TLogger();
    // Closes the file.
    ~TLogger();
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    // Stores the name and opens the file for writing (emptied when it exists,
    // unless onlyNew: then an existing file is left alone and the open fails).
    // The logger is enabled when the folder part of the name exists and the file
    // could be created; the result is whether it is enabled.
    bool open(const TWideString& fileName, bool onlyNew = false);

    // Changes the level setting (0..3) and writes "Log level changed to "%s"."
    // whatever the new setting admits. The same value, or one outside 0..3,
    // changes nothing.
    void setLevel(int level);
    int getLevel() const { return level.load(std::memory_order_relaxed); }
    bool isEnabled() const { return enabled.load(std::memory_order_relaxed); }
    const TWideString& getFileName() const { return fileName; }
    // Number of the next line.
    int32_t getLineNo() const { return lineNo; }

    // Line writing, with logMutex held by the caller and no level test.
    // writef formats (at most 1023 bytes) and writes without a line end.
    // Both write control characters escaped ("\x1b", C1 controls as
    // "\u009b"), so that every line stays one line of plain text.
    void writef(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes the text without a line end.
    void writeText(std::string_view text);
    // Ends a line of the level and counts it. Every line reaches the file at
    // once, unless the owner of a timer that calls flushLog asked for timed
    // flushes: then only an error line does, and the others wait in the
    // file's buffer for the next flush, which comes with the first line ended
    // logFlushInterval after the last one, or from the timer. A load that
    // logs for every sub-file of a huge document would otherwise spend a
    // system call on each line.
    void endLine(int lineLevel);
    // Writes out the lines waiting in the buffer; logMutex held by the caller.
    void flush();
    // Timed flushes on or off (logMutex held by the caller); turning them off
    // writes out what waits.
    void setTimedFlush(bool on);
    // The current local time as it stands in each line ("%Y-%m-%d_%H:%M:%S"),
    // with logMutex held by the caller. Made once a second: a load that logs
    // for every sub-file of a huge document writes thousands of lines in it,
    // and converting the time zone for each of them was a tenth of the load.
    const std::string& timeText();

private:
    std::atomic<bool> enabled{false};
    std::atomic<int32_t> level{4};
    TWideString fileName;
    int32_t lineNo = 0;
    std::FILE* file = nullptr;
    bool timedFlush = false;
    bool unflushed = false;
    std::chrono::steady_clock::time_point lastFlush;
    std::time_t timeTextSecond = -1;
    std::string timeTextMade;
};

// The longest a line other than an error waits in the buffer while more lines
// follow it.
constexpr std::chrono::milliseconds logFlushInterval{50};

// The process-wide logger; null before start-up created it and after deleteLogger.
extern TLogger* logger;

// Destroys the logger (closing its file) and resets the pointer.
void deleteLogger();

// Writes out the lines waiting in the process-wide logger's buffer, taking
// logMutex; the program calls it whenever its event queue runs empty and
// from its background timer, so that the log never lags behind the events
// handled, nor a worker's lines by more than a timer period.
void flushLog();
// Timed flushes of the process-wide logger on or off, taking logMutex: on
// while a timer calls flushLog, off when it stops.
void setLogTimedFlush(bool on);

// True when a message of the level would be written: a logger exists and its
// setting admits the level. Callers test this before logMsg.
inline bool logAdmits(int level)
{
    return logger != nullptr && logger->getLevel() >= level;
}

// Opens this run's log file "logFile-<YYYY-MM-DD-hh-mm-ss>.txt" in the log
// folder (a path that ends with "/") and, when that succeeded, writes
// "Starting log for %s.". A run that starts in the same second as an earlier
// one keeps that one's log: it takes "logFile-<time>_02.txt" and so on.
void openLogFile(const TWideString& logFolder);

// The log call of the whole program: formats the message (at most 1023 bytes)
// and writes it as one line through the context (the root context when it is
// null). Does not test the level; does nothing while the logger is disabled.
void logMsg(TLogContext* context, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Writes a ready text as logMsg writes a formatted one, whole.
void logReadyText(TLogContext* context, int level, const char* text);

// A ready text at the level, when the level is admitted.
inline void logText(TLogContext* context, int level, const char* text)
{
    if (logAdmits(level)) logReadyText(context, level, text);
}

// The error for a state the code never expects (a kind or state value out of
// step with the code that handles it); where names the function.
void logOutOfSync(const char* where);

// The padded level text of a line; levels outside 0..3 are taken as the
// nearest level.
const char* logLevelText(int level);

/*
 * Brackets a piece of work in the log with a starting and a closing line under a section name.
 * Both pass through write, which also records the outcome: an error clears success unless
 * ignoreNextError absorbs it, and worstLevel keeps the lowest level number seen. The destructor
 * picks its closing word from that outcome. write takes no lock itself, so logMutex must be held
 * around it.
 */
#include "base/log_section.h"

#include <cstdarg>
#include <cstdio>

#include "base/logger.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

TLogSection::TLogSection(int level, int endKind, const char* format, ...)
    : level(level), worstLevel(level), endKind(endKind)
{
    if (!logger || !logger->isEnabled()) {
        return;
    }
    // The name is formatted under the lock like every message.
    std::lock_guard<std::mutex> lock(logMutex);
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // A name longer than 1023 bytes is cut; a formatting error gives an empty name.
    const int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    // logMutex is already held here, and one thread must not lock a std::mutex twice, hence the
    // false.
    start(written < 0 ? std::string() : std::string(buffer), false);
}

TLogSection::TLogSection(int level, int endKind) : level(level), worstLevel(level), endKind(endKind) {}

TLogSection::~TLogSection()
{
    if (endKind != endDone && endKind != endSuccess) {
        return;
    }
    if (!logAdmits(level) || !logger->isEnabled()) {
        return;
    }
    std::lock_guard<std::mutex> lock(logMutex);
    const char* closing = endKind == endDone ? "done." : success ? "done (succes)." : "done (failed).";
    TLogSection::write(level, closing);
}

void TLogSection::write(int lineLevel, const char* text)
{
    if (!logger) {
        return;
    }
    logger->writef("%05i | %s | %s | %s | %s", logger->getLineNo(), logger->timeText().c_str(),
                   logLevelText(lineLevel), name.c_str(), text);
    logger->endLine(lineLevel);
    if (lineLevel == logLevelError) {
        // Absorbs a single error; worstLevel below still records it.
        if (ignoreNextError) {
            ignoreNextError = false;
        } else {
            success = false;
        }
    }
    if (lineLevel < worstLevel) {
        worstLevel = lineLevel;
    }
}

void TLogSection::start(const std::string& newName, bool takeLock)
{
    // Reset before the level check, so a section too detailed to be logged still starts with a
    // fresh outcome and name.
    success = true;
    ignoreNextError = false;
    worstLevel = level;
    name = newName;
    if (nameStack) {
        nameStack->clear();
    }
    if (!logAdmits(level)) {
        return;
    }
    if (!takeLock) {
        write(level, "Starting");
    } else if (logger->isEnabled()) {
        std::lock_guard<std::mutex> lock(logMutex);
        write(level, "Starting");
    }
}

void TLogSection::pushName(const std::string& text)
{
    if (!nameStack) {
        nameStack = std::make_unique<TWideStringList>(false, false, false);
    }
    // Byte by byte, so that the saved name comes back unchanged.
    nameStack->add(TWideString(name.c_str(), false), 0, nullptr);
    name += " | ";
    name += text;
}

void TLogSection::popName()
{
    if (!nameStack || nameStack->count() == 0) {
        return;
    }
    const int last = nameStack->count() - 1;
    // After pushName("a") the name "Load" reads "Load | a"; the saved "Load" is put back whole, so
    // a " | " inside a name does no harm.
    name = (*nameStack)[last].toStdString();
    nameStack->del(last);
}

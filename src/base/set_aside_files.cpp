/*
 * Moves an unreadable file to a free name beside it and keeps a note of it until the notes are
 * fetched. One mutex guards both the notes and the keep-in-place switch. It is held from the name
 * search through the rename to the note, so two threads of this process cannot settle on the same
 * free name. A note is added whether or not the file moved.
 */
#include "base/set_aside_files.h"

#include <ctime>
#include <filesystem>
#include <mutex>

#include "base/date_time.h"
#include "base/logger.h"

namespace {

const char* const setAsideInfix = ".damaged-";
// The date and time in the new name, as in the log files' names.
constexpr int nameTimeFormat = 5;
// Further copies of one file within the same second get a number.
constexpr int maxCopyNumber = 1000;

std::mutex setAsideMutex;
std::vector<TSetAsideFile> setAsideNotes;
bool keepInPlace = false;

// A name beside the path that nothing holds yet; empty when none is free.
std::string freeCopyName(const std::string& path)
{
    // The time is read once, so all candidates share one stamp. The first has no number; the next
    // one tried ends in "-2".
    const std::string base = path + setAsideInfix + timeToStr(std::time(nullptr), nameTimeFormat);
    std::error_code error;
    for (int number = 1; number <= maxCopyNumber; number++) {
        const std::string name = number == 1 ? base : base + "-" + std::to_string(number);
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, error))) return name;
    }
    return std::string();
}

}  // namespace

TWideString setAsideDamagedFile(const TWideString& path, const std::string& reason)
{
    const std::string from = path.toUTF8();
    std::error_code error;
    // Nothing at the path means no log line and no note. A dangling link does count as something
    // and is itself renamed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, error))) return TWideString();
    std::lock_guard lock(setAsideMutex);
    std::string to;
    if (!keepInPlace) {
        to = freeCopyName(from);
        if (!to.empty()) std::filesystem::rename(from, to, error);
        // From here on an empty name means "not moved", for the log, the note and the result
        // alike.
        if (to.empty() || error) to.clear();
    }
    if (!to.empty()) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning, "Could not read \"%s\" (%s), set it aside as \"%s\".", from.c_str(),
                   reason.c_str(), to.c_str());
        }
    } else if (keepInPlace) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning, "Could not read \"%s\" (%s), left it as it is.", from.c_str(),
                   reason.c_str());
        }
    } else if (logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Could not read \"%s\" (%s), nor set it aside.", from.c_str(), reason.c_str());
    }
    TWideString copy(to, true);
    setAsideNotes.push_back({path, copy, reason});
    return copy;
}

std::vector<TSetAsideFile> takeSetAsideFiles()
{
    std::lock_guard lock(setAsideMutex);
    std::vector<TSetAsideFile> taken;
    // Swapping under the lock empties the list in the same step, so each note reaches exactly one
    // caller.
    taken.swap(setAsideNotes);
    return taken;
}

void keepDamagedFilesInPlace(bool keep)
{
    std::lock_guard lock(setAsideMutex);
    keepInPlace = keep;
}

// The folder checks of start-up and the clean-up of old log files.
#include <algorithm>
#include <iterator>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/dir_list.h"
#include "base/file_utils.h"
#include "base/folder_paths.h"
#include "base/log_main_context.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/path_utils.h"

namespace {

// Prepares the installation's folders at start-up and thins out old log files. checkFolders passes
// each folder through ensureFolder, which for a user folder first syncs from its seed and then
// tests that it exists. The seed states have to be read before that loop and are saved after it
// when one became dirty. removeOldLogs runs apart from this and picks its files by name alone.
const char* const logFilePrefix = "logFile-";
const char* const logFileExt = ".txt";

// Files that older versions kept in the user folders, and their places now.
struct TOldFileMove {
    TUserFolder folder;
    const char* oldName;
    const char* newName;
};
// Both bins kept a "favorites.inf" and a "history.inf". All files now share cfgDir, so the new
// names have to differ: the part bin's "history.inf" becomes "partBin.his", the colour bin's
// "colorBin.his".
constexpr TOldFileMove oldFileMoves[] = {
    {ufColorBin, "favorites.inf", "colorBin.fav"}, {ufColorBin, "history.inf", "colorBin.his"},
    {ufPartBin, "inventory.inf", "parts.inv"},      {ufPartBin, "groups.inf", "partBinGroups.inf"},
    {ufPartBin, "favorites.inf", "partBin.fav"},    {ufPartBin, "history.inf", "partBin.his"}};

bool isLogFileName(const TWideString& name)
{
    return name.startsWith(logFilePrefix) && name.endsWith(TWideString(logFileExt));
}

}  // namespace

bool TAppEnvironment::checkFolders()
{
    // The log file is opened before the other checks so that their messages can reach it.
    if (ensureFolder("Logs folder check", logDir, true)) openLogFile(logDir);
    // mainCfgIO refuses to save while this flag is false.
    cfgDirOk = ensureFolder("Config folder check", cfgDir, true);
    ensureFolder("Resource folder check", resourcesDir, false);
    if (useSeeds) seedsCfgIO(true);
    for (int i = 0; i < ufCount; i++) {
        const std::string name = std::string(userFolderNames[i]) + " folder check";
        // Although create is false, a seed can still bring the folder into being, because copying
        // an entry makes missing parent folders.
        ensureFolder(name.c_str(), userFolders[i], false, getSeedFile(i), &seedStates[i]);
    }
    const auto dirty = [](const TSeedState& state) { return state.dirty; };
    if (useSeeds && std::any_of(std::begin(seedStates), std::end(seedStates), dirty)) seedsCfgIO(false);
    for (const TOldFileMove& move : oldFileMoves) {
        moveOldFile(userFolders[move.folder] + TWideString(move.oldName), cfgDir + TWideString(move.newName));
    }
    if (readOnly && logMainContext && logAdmits(logLevelWarning)) {
        logMsg(logMainContext, logLevelWarning, "Readonly mode is not yet completly supported in this version.");
    }
    return true;
}

bool TAppEnvironment::ensureFolder(const char* sectionName, const TWideString& folder, bool create,
                                   const TWideString& seedFile, TSeedState* seedState)
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s", sectionName);
    if (seedState && !seedFile.isEmpty() && useSeeds && !readOnly && !folder.isEmpty()) {
        // The result of the sync is not used: the folder counts as available when it exists
        // afterwards, even if some files failed.
        syncSeed(section, seedFile, folder, *seedState);
    }
    const std::string bytes = folder.toUTF8();
    if (!folder.isEmpty() && dirExists(bytes)) {
        if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Found at \"%s\".", bytes.c_str());
        return true;
    }
    if (create && !readOnly) {
        if (!folder.isEmpty() && makeDirs(folder, true)) {
            if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Created at \"%s\".", bytes.c_str());
            return true;
        }
        if (logAdmits(logLevelError)) {
            logMsg(&section, logLevelError, "Could not enforce existence of \"%s\".", bytes.c_str());
        }
        return false;
    }
    if (logAdmits(logLevelWarning)) logMsg(&section, logLevelWarning, "\"%s\" not available.", bytes.c_str());
    return false;
}

bool TAppEnvironment::moveOldFile(const TWideString& oldPath, const TWideString& newPath)
{
    const std::string from = oldPath.toUTF8();
    const std::string to = newPath.toUTF8();
    // A file already at the new place wins and the old one stays where it is, so repeated starts
    // change nothing.
    if (fileExists(to) || !fileExists(from)) return true;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Moving file \"%s\"", from.c_str());
    if (!moveFile(from, to)) {
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Could not move file to \"%s\".", to.c_str());
        return false;
    }
    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "File moved to \"%s\"", to.c_str());
    return true;
}

void TAppEnvironment::removeOldLogs()
{
    // Zero or less turns the clean-up off. The loop below needs this too: with keepCount at least
    // 1 it ends before the unsigned difference could wrap.
    if (keepCount <= 0) return;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Old log file cleanup.");
    // The current run's file lies in the log folder too; it is told by its name.
    const TWideString current = logger ? extractFileName(logger->getFileName()) : TWideString();
    std::vector<TWideString> logs;
    TDirList list(logDir, true, false);
    for (bool found = list.start() && list.hasEntry; found; found = list.next()) {
        if (list.isFile && isLogFileName(list.name) && !(list.name == current)) logs.push_back(list.fullPath);
    }
    // The time stamp in the names sorts them oldest first.
    std::sort(logs.begin(), logs.end(), [](const TWideString& a, const TWideString& b) { return a.text < b.text; });
    int removed = 0;
    // The current file is not in logs, so keepCount - 1 old ones may stay. With 5 old files and
    // keepCount 3, it deletes at 5, 4 and 3 left and stops at 2. A file that cannot be deleted is
    // passed over.
    for (size_t next = 0; logs.size() - next >= static_cast<size_t>(keepCount); next++) {
        const std::string path = logs[next].toUTF8();
        if (delFile(path)) {
            removed++;
        } else if (logAdmits(logLevelError)) {
            logMsg(&section, logLevelError, "Could not delete \"%s\".", path.c_str());
        }
    }
    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "removed %i files.", removed);
}

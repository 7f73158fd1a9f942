// The user folders filled from the installation's seed archives, and
// seeds.cfg, which remembers per folder when the last full update happened.
// Every name an archive brings stays inside its user folder: absolute names,
// ".." and paths through symbolic links are refused with a log line.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/ini_key_group.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/own_text_file.h"
#include "library/ld_zip_directory.h"

namespace {

namespace fs = std::filesystem;

// Fills the user folders from zip archives and keeps the state of each folder in seeds.cfg.
// syncSeed asks the folder's state whether work is needed, reads the archive and hands its entries
// to TSeedSync, which copies files, deletes unwanted ones and counts the results. A full update
// without errors marks the state dirty, which leads checkFolders to save seeds.cfg.
// restoreSeedFile takes a separate, shorter path that writes back a single file. Names from an
// archive are converted to "/" before they are checked or compared.
const char* const seedExt = ".sf";
const char* const seedsCfgName = "seeds.cfg";
const char* const excludesEntry = "syncOverwriteExcludes.txt";
const char* const unwantedEntry = "syncUnwantedFiles.txt";
const char* const tempSuffix = ".seed-tmp";

// restored counts files that were missing, updated those that existed and were overwritten. errors
// decides whether a full update counts as done.
struct TSyncCounts {
    int files = 0;
    int restored = 0;
    int updated = 0;
    int deleted = 0;
    int errors = 0;
};

// Has to run before the name checks, which split at "/" only: "..\x" is recognised as leading
// outside once it reads "../x".
std::string slashed(std::string name)
{
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return name;
}

// One path per line, "\" read as "/", blank lines and line-end blanks dropped.
std::set<std::string> readNameList(const TByteBuffer& bytes)
{
    std::set<std::string> names;
    const std::string text(reinterpret_cast<const char*>(bytes.data), static_cast<size_t>(bytes.size));
    size_t start = 0;
    // The bound includes text.size() so that a last line without a line end is handled too; start
    // then becomes size + 1 and ends the loop. The text "a\b.txt", CR LF, an empty line and "c"
    // gives the names "a/b.txt" and "c".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = slashed(text.substr(start, end - start));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (!line.empty()) names.insert(line);
        start = end + 1;
    }
    return names;
}

// A name that stays inside the folder: relative, no "..", no NUL byte.
bool isSafeRelativeName(const std::string& name)
{
    // A NUL byte is refused because file calls that take C strings would stop there and act on a
    // shorter name than the one checked.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Compares whole parts, so "a/../b" is refused while "a..b" passes.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// Whether a part of the path below the folder is a symbolic link, through
// which a write or delete would leave the folder.
bool passesThroughLink(const std::string& folder, const std::string& name)
{
    fs::path path(folder);
    std::error_code error;
    for (const fs::path& part : fs::path(name)) {
        path /= part;
        // symlink_status looks at the link itself instead of following it. The last part is tested
        // as well, so a target that is itself a link is refused. Parts that do not exist yet are
        // no links and pass.
        if (fs::is_symlink(fs::symlink_status(path, error))) return true;
    }
    return false;
}

// Through a temporary file renamed over the target: a failed write
// leaves the user's file as it was.
bool writeWhole(const std::string& target, const TByteBuffer& bytes)
{
    // The temporary file lies beside its target, because a rename cannot cross file systems.
    const std::string temp = target + tempSuffix;
    {
        // The stream belongs to the inner block, so it is closed and flushed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (bytes.size > 0) out.write(reinterpret_cast<const char*>(bytes.data), bytes.size);
        if (!out.good()) {
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

// One sync of one folder. It keeps references to the log section and the state, so both must
// outlive it, and it only reads the state; syncSeed updates that from counts after run. The folder
// must end in "/", since names are appended to it directly.
class TSeedSync {
public:
    TSeedSync(TLogSection& section, const std::string& folder, TSeedState& state)
        : section(section), folder(folder), state(state)
    {
    }

    void run(const unsigned char* archive, size_t size, const std::vector<TLDZipEntry>& entries)
    {
        // The lists count wherever they stand in the archive, so that an
        // exclusion protects the user's files before any entry is copied.
        for (const TLDZipEntry& entry : entries) {
            const std::string name = slashed(std::string(entry.rawName));
            if (entry.isDir) continue;
            // With ignoreExcludes the set stays empty, and a full update then overwrites every
            // existing file it has an entry for.
            if (name == excludesEntry && !state.ignoreExcludes) excludes = readList(archive, size, entry);
            if (name == unwantedEntry) unwanted = readList(archive, size, entry);
        }
        for (const TLDZipEntry& entry : entries) {
            const std::string name = slashed(std::string(entry.rawName));
            // A folder entry is known by its name too: archivers differ in
            // the attributes they set.
            if (entry.isDir || name.empty() || name.back() == '/') continue;
            // The two list files are counted here but not copied: an archive with ten files and
            // both lists reports 12.
            ++counts.files;
            if (name != excludesEntry && name != unwantedEntry) copyEntry(archive, size, entry, name);
        }
        // Deleting comes last, so a file that is both in the archive and on the unwanted list is
        // gone at the end.
        deleteUnwanted();
    }

    TSyncCounts counts;

private:
    // The format must hold exactly one %s, which receives value.
    void error(const char* format, const std::string& value)
    {
        ++counts.errors;
        // Seed errors are counted; they do not fail the folder check.
        section.ignoreNextError = true;
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, format, value.c_str());
    }

    std::set<std::string> readList(const unsigned char* archive, size_t size, const TLDZipEntry& entry)
    {
        TByteBuffer bytes;
        if (extractZipEntry(archive, size, entry, bytes) != zxOk) {
            error("Could not read \"%s\" from the seed.", std::string(entry.rawName));
            // The caller goes on with an empty list, but the counted error keeps syncSeed from
            // recording the full update.
            return {};
        }
        return readNameList(bytes);
    }

    // Whether the name may be written or deleted inside the folder.
    bool checkName(const std::string& name)
    {
        if (!isSafeRelativeName(name)) {
            error("Refused the name \"%s\": it leads outside the folder.", name);
            return false;
        }
        if (passesThroughLink(folder, name)) {
            error("Refused the name \"%s\": it passes through a link.", name);
            return false;
        }
        return true;
    }

    // Decides per file what a sync may touch. A missing file is always a candidate, even when it
    // is on the exclude list. An existing one is replaced only during a full update and only when
    // not excluded. So an excluded "a.txt" that the user edited stays, and one that was deleted
    // comes back.
    void copyEntry(const unsigned char* archive, size_t size, const TLDZipEntry& entry, const std::string& name)
    {
        if (!checkName(name)) return;
        const std::string target = folder + name;
        std::error_code ec;
        const bool existed = fs::exists(fs::symlink_status(target, ec));
        if (existed && (!state.fullUpdate || excludes.count(name) > 0)) return;
        const std::string parent = fs::path(target).parent_path().string();
        // create_directories also returns false when the folder is already there, so is_directory
        // has to be asked first or every existing folder would look like a failure.
        if (!fs::is_directory(parent, ec) && !fs::create_directories(parent, ec)) {
            error("Could not create directories \"%s\".", parent + "/");
            return;
        }
        TByteBuffer bytes;
        if (extractZipEntry(archive, size, entry, bytes) != zxOk || !writeWhole(target, bytes)) {
            error("Could not open or write to file \"%s\".", target);
            return;
        }
        // existed was taken before the write; asked now, the file would be found in both cases.
        ++(existed ? counts.updated : counts.restored);
        if (logAdmits(logLevelProgress)) {
            logMsg(&section, logLevelProgress, existed ? "Updated file \"%s\"." : "Restored file \"%s\".",
                   target.c_str());
        }
    }

    // Runs in every sync, full or not, and does not look at the exclude list: a name on both lists
    // is deleted.
    void deleteUnwanted()
    {
        std::vector<std::string> emptiedFolders;
        for (const std::string& name : unwanted) {
            if (!checkName(name)) continue;
            const std::string path = folder + name;
            std::error_code ec;
            // A file that is already gone is no error, so the same list can be applied at each
            // sync.
            if (!fs::exists(fs::symlink_status(path, ec))) continue;
            // remove takes one file or an empty folder, never a tree. A listed folder that still
            // has content counts as an error.
            if (!fs::remove(path, ec)) {
                error("Could not delete \"%s\".", path);
                continue;
            }
            ++counts.deleted;
            if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Deleted file \"%s\".", path.c_str());
            const std::string sub = fs::path(path).parent_path().string() + "/";
            // Only folders below the user folder are remembered. For "/u/donors/", the file
            // "old/x.txt" gives "/u/donors/old/", which is longer; "x.txt" gives the user folder
            // itself, which is not.
            if (sub.size() > folder.size() && std::find(emptiedFolders.begin(), emptiedFolders.end(), sub) ==
                                                  emptiedFolders.end()) {
                emptiedFolders.push_back(sub);
            }
        }
        // Waits until all files are deleted, because a folder may hold several unwanted ones and
        // become empty only with the last.
        for (const std::string& sub : emptiedFolders) removeIfEmpty(sub);
    }

    // A folder that still holds other files stays and leaves a warning. This is not counted in
    // errors, so it does not hold back a full update.
    void removeIfEmpty(const std::string& sub)
    {
        std::error_code ec;
        const bool empty = fs::is_empty(sub, ec) && !ec;
        if (empty && fs::remove(sub, ec)) {
            if (logAdmits(logLevelInfo)) {
                logMsg(&section, logLevelInfo, "Deleted now empty folder \"%s\".", sub.c_str());
            }
        } else if (logAdmits(logLevelWarning)) {
            logMsg(&section, logLevelWarning, "Could not delete folder \"%s\".", sub.c_str());
        }
    }

    TLogSection& section;
    std::string folder;
    TSeedState& state;
    // Both sets hold names with "/" and relative to the folder, the form in which run passes entry
    // names.
    std::set<std::string> excludes;
    std::set<std::string> unwanted;
};

}  // namespace

TWideString TAppEnvironment::getSeedFile(int folder) const
{
    // The index is not checked here, so callers must pass 0 to ufCount - 1. For ufDonors the
    // result is seedsDir, the folder's name and ".sf".
    return seedsDir + TWideString(userFolderNames[folder]) + TWideString(seedExt);
}

void TAppEnvironment::seedsCfgIO(bool load)
{
    if (!load && readOnly) return;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s",
                        load ? "Seed config file load" : "Seed config file save");
    const TWideString path = cfgDir + TWideString(seedsCfgName);
    const std::string bytes = path.toUTF8();
    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Using file \"%s\".", bytes.c_str());
    TIniFile store;
    if (load) {
        // Reset before the file is opened, so that a missing or unreadable seeds.cfg leaves states
        // built from seedOptions and not those of an earlier read.
        for (TSeedState& state : seedStates) state.reset(seedOptions);
        if (!store.loadFromFile(path)) {
            logOwnFileNotRead(&section, path);
            return;
        }
    }
    for (int i = 0; i < ufCount; ++i) {
        // The groups carry the folder names, not the index, so the order of the groups in the file
        // does not matter.
        seedStates[i].stateIO(load, store.getKeyGroup(TWideString(userFolderNames[i]))->keys);
    }
    if (!load && !store.saveToFile(path, "\n") && logAdmits(logLevelError)) {
        logMsg(&section, logLevelError, "Could not open or write to file.");
    }
}

bool TAppEnvironment::syncSeed(TLogSection& section, const TWideString& seedFile, const TWideString& folder,
                               TSeedState& state)
{
    const std::string folderBytes = folder.toUTF8();
    const std::string seedBytes = seedFile.toUTF8();
    if (!state.checkNeeded(seedFile, folder)) {
        if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Found at \"%s\".", folderBytes.c_str());
        return true;
    }
    // A folder whose seed does not ship yet has no starting content: that
    // is no error.
    if (!fileExists(seedBytes)) {
        if (logAdmits(logLevelInfo)) {
            logMsg(&section, logLevelInfo, "No seed \"%s\" ships, the folder has no starting content.",
                   seedBytes.c_str());
        }
        return true;
    }
    // The pushed name has to be popped on every way out from here on, the early return included.
    section.pushName("Syncing to seed");
    if (logAdmits(logLevelInfo)) {
        logMsg(&section, logLevelInfo, "Target location \"%s\".", folderBytes.c_str());
        logMsg(&section, logLevelInfo, "Syncing with \"%s\".", seedBytes.c_str());
    }
    TByteBuffer archive;
    std::vector<TLDZipEntry> entries;
    if (!archive.loadFromFile(seedFile) || archive.size <= 0 ||
        !readZipDirectory(archive.data, static_cast<size_t>(archive.size), entries)) {
        if (logAdmits(logLevelError)) {
            logMsg(&section, logLevelError, "Could not open or read from file \"%s\".", seedBytes.c_str());
        }
        section.popName();
        return false;
    }
    // The archive buffer must stay alive until run returns, since entries are extracted from it
    // one by one.
    TSeedSync sync(section, folderBytes, state);
    sync.run(archive.data, static_cast<size_t>(archive.size), entries);
    // A full update that failed somewhere is tried again at the next start.
    if (state.fullUpdate && sync.counts.errors == 0) {
        // Storing the seed's time records which seed the folder was updated from. After even one
        // error it keeps its old value.
        state.lastFullUpdate = state.seedTime;
        state.dirty = true;
    }
    const TSyncCounts& c = sync.counts;
    if (logAdmits(logLevelInfo)) {
        logMsg(&section, logLevelInfo,
               "Done syncing %i files; restored %i files, updated %i files, deleted %i files, %i errors.", c.files,
               c.restored, c.updated, c.deleted, c.errors);
    }
    section.popName();
    return c.errors == 0;
}

// Looks up one entry and writes it without asking the exclude list or the seed state. It does not
// make folders, so a name in a missing sub folder ends in a failed write and false.
bool TAppEnvironment::restoreSeedFile(int folder, const TWideString& name)
{
    if (!useSeeds || readOnly || folder < 0 || folder >= ufCount || userFolders[folder].isEmpty()) return false;
    const std::string wanted = slashed(name.toUTF8());
    const std::string folderBytes = userFolders[folder].toUTF8();
    // The same two checks as in a sync, but a refusal here is silent and shows only in the result.
    if (!isSafeRelativeName(wanted) || passesThroughLink(folderBytes, wanted)) return false;
    TByteBuffer archive;
    std::vector<TLDZipEntry> entries;
    if (!archive.loadFromFile(getSeedFile(folder)) || archive.size <= 0 ||
        !readZipDirectory(archive.data, static_cast<size_t>(archive.size), entries)) {
        return false;
    }
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const TLDZipEntry& entry) {
        // The match is exact and case-sensitive once both names use "/".
        return !entry.isDir && slashed(std::string(entry.rawName)) == wanted;
    });
    if (found == entries.end()) return false;
    const std::string target = folderBytes + wanted;
    TByteBuffer bytes;
    if (extractZipEntry(archive.data, static_cast<size_t>(archive.size), *found, bytes) != zxOk ||
        !writeWhole(target, bytes)) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "Could not open or write to file \"%s\".", target.c_str());
        }
        return false;
    }
    if (logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Restored file \"%s\" from the seed.", target.c_str());
    }
    return true;
}

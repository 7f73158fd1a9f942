// The part bin's files: the group files under the part bin folder, the bins
// found there, and the group information, favourites and history files in
// the configuration folder.
#include "app/shell/app_environment.h"
#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/folder_paths.h"
#include "base/ini_key_list.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/own_ini_file.h"
#include "base/own_text_file.h"
#include "base/path_utils.h"
#include "base/set_aside_files.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_cat_list_group.h"
#include "bins/part_bin_dir_list_group.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_favorites_group.h"
#include "bins/part_bin_filter_group.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_history_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_overview_group.h"
#include "bins/part_bin_search_group.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_tools_group.h"
#include "bins/part_bin_vocabulary.h"
#include "edit/work_part_event.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

const char* const groupFileExt = ".pbg";
// The file of this group lies directly in the part bin folder, because groupFilePath adds no
// folder level when the bin is empty.
const char* const sysRootName = "sysRoot";
// A folder under the part bin folder counts as a bin only when it holds a group file of this name;
// syncRootFolders tests for it and loadBinRoot loads it.
const char* const binRootName = "root";
const char* const groupInfoFile = "partBinGroups.inf";
const char* const favoritesFile = "partBin.fav";
const char* const historyFile = "partBin.his";
// readGroupFile hands this text back as the damage. It must not be empty, since loadGroupFile sets
// a file aside only when a reason is given.
const char* const partBinKindReason = "it names no group kind that may stand there";
// Rounds of waiting for the workers at shutdown; each ends only when they are idle.
constexpr int maxShutdownWaits = 100;

// The channels the manager follows once it is loaded, in this order.
constexpr int loadedChannels[] = {hubChannelPartUsed,      hubChannelFileRenamed,   hubChannelHeaderChanged,
                                  hubChannelFilesClosing,  hubChannelMaterialList, hubChannelAvatarList,
                                  hubChannelPartBinGroupProps};

// Why the file's kind cannot stand where the file lies.
void logKindRefusal(TLogSection& section, bool topLevel, int kind, const TWideString& kindText)
{
    if (!logAdmits(logLevelError)) return;
    if (topLevel) {
        logMsg(&section, logLevelError, "The toplevel group must be of \"sysRoot\" kind.");
    } else if (kind == pbgkSysRoot) {
        logMsg(&section, logLevelError, "The \"sysRoot\" group kind can only be used as the toplevel group.");
    } else {
        logMsg(&section, logLevelError, "Unknown group kind \"%s\"", kindText.toUTF8().c_str());
    }
}

}  // namespace

// The paths are joined by plain concatenation, so both folders need their trailing "/". Call this
// before load, which fills in only those that are still empty.
void TPartBinManager::setFolders(const TWideString& binFolder, const TWideString& configFolder)
{
    binDir = binFolder;
    cfgDir = configFolder;
}

void TPartBinManager::load()
{
    if (binDir.isEmpty() && appEnv) binDir = appEnv->userFolders[ufPartBin];
    if (cfgDir.isEmpty() && appEnv) cfgDir = appEnv->cfgDir;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Initializing part bin");
    // The stamps first: the groups loaded next tell by them whether their
    // files were changed outside.
    groupInfo.load(cfgDir + TWideString(groupInfoFile));
    bool newlyLoaded = false;
    // With topLevel set, readGroupFile accepts nothing but the "sysRoot" kind and then makes a
    // TPartBinSysRootGroup, which is what makes the cast on the next line valid.
    TPartBinGroup* root = loadGroupFile(TWideString(sysRootName), TWideString(), newlyLoaded, true, false);
    rootGroup = static_cast<TPartBinSysRootGroup*>(root);
    if (!rootGroup) {
        // The start goes on without a usable root file: an empty root enters the group list like a
        // loaded one, and syncRootFolders fills it from the folders on disk.
        rootGroup = static_cast<TPartBinSysRootGroup*>(
            addGroup(std::make_unique<TPartBinSysRootGroup>(TWideString(sysRootName))));
    }
    syncRootFolders(*rootGroup);
    useFileIO(true, true);
    useFileIO(true, false);
    // Subscribing comes last, so that events of these channels find the root, the bins and both
    // use lists already in place.
    for (const int channel : loadedChannels) hubSubscribe(this, channel);
}

void TPartBinManager::save()
{
    TLogSection section(logLevelProgress, TLogSection::endDone, "Deinitializing part bin");
    // A running synchronisation ends first: its workers still build content
    // for groups that are about to be saved and, later, deleted.
    // The inventory copy's slices queue one another, so a round waits for
    // queued syncs as well as running ones.
    for (int round = 0; round < maxShutdownWaits && syncState == pbssRunning && libMan && libMan->threadManager;
         round++) {
        // A background batch stays in the running state until its last result has been handled, so
        // the state is tested again before each round. After maxShutdownWaits rounds the shutdown
        // goes on whatever the state is.
        libMan->threadManager->waitForGroupSyncs();
    }
    // A read-only installation keeps every file as it found it.
    if (appEnv && appEnv->readOnly) return;
    // The groups go before the group information, because each group file written here changes a
    // time stamp that groupInfo.save then has to store.
    saveGroups();
    groupInfo.save(cfgDir + TWideString(groupInfoFile));
    useFileIO(false, true);
    useFileIO(false, false);
}

void TPartBinManager::saveGroups()
{
    TWideStringList keys;
    for (const TPartBinGroup* group : groups) keys.add(group->getKey());
    groupInfo.prune(keys);
    // Latest first: the groups a category list made are written before the
    // list, so that the list's file is not older than their folder, which
    // would make it stale at the next start.
    for (int i = groups.count - 1; i >= 0; i--) {
        TPartBinGroup* group = groups[i];
        bool written = false;
        // The result is not looked at: a group that cannot be written does not keep the others
        // from being saved. Its stamp stays as it was, since written is then false.
        saveGroupFile(*group, written);
        if (written) groupInfo.updateTimeStamp(group->getKey(), groupFilePath(group->name, group->bin, false));
    }
}

// ---- group files ----

TWideString TPartBinManager::groupFilePath(const TWideString& name, const TWideString& bin, bool folderOnly) const
{
    // With binDir "parts/", name "root" and bin "A" the result is "parts/A/root.pbg"; with an
    // empty bin and name "sysRoot" it is "parts/sysRoot.pbg". With folderOnly the extension is
    // never added and only the folder part is returned.
    TWideString path = binDir;
    if (!bin.isEmpty()) path += bin + TWideString("/");
    path += name;
    return folderOnly ? extractFileDir(path, true) : path + TWideString(groupFileExt);
}

TPartBinGroup* TPartBinManager::addGroup(std::unique_ptr<TPartBinGroup> group)
{
    // The plain pointer is taken before the move empties the unique_ptr. It stays valid until
    // removeGroupAt takes the group out of the list.
    TPartBinGroup* added = group.get();
    groupsBySerial[added->serial] = added;
    groups.add(std::move(group));
    return added;
}

TPartBinGroup* TPartBinManager::adoptGroup(std::unique_ptr<TPartBinGroup> group) { return addGroup(std::move(group)); }

void TPartBinManager::removeGroupAt(int index)
{
    // The serial is read from the group itself, so the map entry has to go before removeAt
    // destroys the group. The list and the map must always change together, here and in addGroup.
    groupsBySerial.erase(groups[index]->serial);
    if (groups[index] == rootGroup) rootGroup = nullptr;
    groups.removeAt(index);
}

TPartBinGroup* TPartBinManager::findGroupBySerial(int serial) const
{
    const auto found = groupsBySerial.find(serial);
    // A group flagged as removed stays in the list and the map until the next prepareSync clears
    // it out; for callers it is already gone.
    return found == groupsBySerial.end() || found->second->removed ? nullptr : found->second;
}

// Makes an empty group of the class that belongs to the kind and puts it in the list at once; the
// content is read afterwards by the caller. A new kind needs a case here as well as an entry in
// partBinGroupKindNames.
TPartBinGroup* TPartBinManager::createGroupOfKind(int kind, const TWideString& name, const TWideString& bin)
{
    switch (kind) {
    case pbgkBasic:
        return addGroup(std::make_unique<TPartBinBasicGroup>(name, bin, kind));
    case pbgkSearch:
        return addGroup(std::make_unique<TPartBinSearchGroup>(name, bin));
    case pbgkCatList:
        return addGroup(std::make_unique<TPartBinCatListGroup>(name, bin));
    case pbgkFilter:
        return addGroup(std::make_unique<TPartBinFilterGroup>(name, bin));
    case pbgkDirList:
        return addGroup(std::make_unique<TPartBinDirListGroup>(name, bin));
    case pbgkTools:
        return addGroup(std::make_unique<TPartBinToolsGroup>(name, bin));
    case pbgkFavorites:
        return addGroup(std::make_unique<TPartBinFavoritesGroup>(name, bin));
    case pbgkHistory:
        return addGroup(std::make_unique<TPartBinHistoryGroup>(name, bin));
    case pbgkOverview:
        return addGroup(std::make_unique<TPartBinOverviewGroup>(name, bin));
    default:
        // The loader turns the other kinds away before.
        logOutOfSync("TPartBinManager::createGroupOfKind");
        // The fallback still returns a listed group, so readGroupFile can call load on the result
        // without a null test.
        return addGroup(std::make_unique<TPartBinBasicGroup>(name, bin, kind));
    }
}

TPartBinGroup* TPartBinManager::loadGroupFile(const TWideString& name, const TWideString& bin, bool& newlyLoaded,
                                              bool topLevel, bool quietIfMissing)
{
    newlyLoaded = false;
    for (TPartBinGroup* group : groups) {
        // Only the name ignores case; the bin must match exactly. Asking for "Root" in bin "A"
        // returns the loaded "root" of "A" and leaves newlyLoaded false. A removed group is passed
        // over, so its file can be read anew.
        if (!group->removed && group->bin == bin && group->name.compare(name, true) == 0) return group;
    }
    const TWideString path = groupFilePath(name, bin, false);
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Loading part bin group file \"%s\"",
                        path.toUTF8().c_str());
    std::string damage;
    TPartBinGroup* group = readGroupFile(path, name, bin, topLevel, quietIfMissing, section, damage);
    if (!group && !damage.empty()) {
        // What the program could not read it does not write over: the file
        // is set aside, and the seed's copy, when there is one, stands in.
        setAsideDamagedFile(path, damage);
        // groupFilePath puts binDir in front, so cutting off its length leaves the path inside the
        // part bin folder: "parts/A/root.pbg" becomes "A/root.pbg" for binDir "parts/".
        const TWideString relative = path.subStr(binDir.length());
        damage.clear();
        if (appEnv && appEnv->restoreSeedFile(ufPartBin, relative)) {
            // The seed's copy gets a single try. When it cannot be used either, the caller
            // receives null and decides what stands in, as loadBinRoot does with an empty group.
            group = readGroupFile(path, name, bin, topLevel, quietIfMissing, section, damage);
        }
    }
    newlyLoaded = group != nullptr;
    return group;
}

TPartBinGroup* TPartBinManager::readGroupFile(const TWideString& path, const TWideString& name,
                                              const TWideString& bin, bool topLevel, bool quietIfMissing,
                                              TLogSection& section, std::string& damage)
{
    TPartBinGroupFile file(path);
    const TOwnFileRead read = readOwnIniFile(file, path, damage);
    if (read == ofrMissing) {
        // quietIfMissing silences only this case; a file that is there but cannot be read or has
        // the wrong kind is logged regardless.
        if (!quietIfMissing && logAdmits(logLevelError)) logMsg(&section, logLevelError, "File not found.");
        return nullptr;
    }
    if (read == ofrDamaged) {
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Error during opening or reading.");
        return nullptr;
    }
    const TWideString kindText = file.options().getValue(TWideString("kind"), TWideString());
    const int kind = kindText.isEmpty() ? pbgkUnknown : kindText.indexIn(partBinGroupKindNames, pbgkCount,
                                                                         pbgkUnknown, true);
    // The system root and the other groups exclude each other: "sysRoot" is accepted only at the
    // top level, and there nothing else is. A missing or unknown kind is refused in both places.
    const bool fits = topLevel ? kind == pbgkSysRoot : kind != pbgkSysRoot && kind != pbgkUnknown;
    if (!fits) {
        logKindRefusal(section, topLevel, kind, kindText);
        damage = partBinKindReason;
        return nullptr;
    }
    // The group is in the list before its content is read, so a request for the same name and bin
    // during load finds this group instead of reading the file a second time.
    TPartBinGroup* group = topLevel ? addGroup(std::make_unique<TPartBinSysRootGroup>(name))
                                    : createGroupOfKind(kind, name, bin);
    group->load(file, &section);
    return group;
}

TPartBinGroup* TPartBinManager::loadBinRoot(const TWideString& binName, bool& newlyLoaded)
{
    TPartBinGroup* group = loadGroupFile(TWideString(binRootName), binName, newlyLoaded, false, false);
    // A group made here leaves newlyLoaded false, so the caller can tell it from one read from its
    // file. The result is never null.
    if (!group) group = addGroup(std::make_unique<TPartBinBasicGroup>(TWideString(binRootName), binName, pbgkBasic));
    return group;
}

bool TPartBinManager::saveGroupFile(TPartBinGroup& group, bool& written)
{
    written = false;
    // Having nothing to write counts as success: the result is true while written stays false.
    // Callers must test written, not the result, before they record a new time stamp.
    if (!group.modified || !group.isSaved()) return true;
    const TWideString path = groupFilePath(group.name, group.bin, false);
    const std::string bytes = path.toUTF8();
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Saving part bin group file \"%s\"",
                        bytes.c_str());
    if (!makeDirs(extractFileDir(path, true), true)) {
        if (logAdmits(logLevelWarning)) logMsg(&section, logLevelWarning, "Could not create directories.");
        return false;
    }
    TPartBinGroupFile file(path);
    if (!group.save(file, &section)) return false;
    if (!file.saveToFile(path)) {
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Error during writing.");
        // The group's content has not reached the disk, so it has to count as modified whatever
        // group.save did to the flag; otherwise the next save would skip it.
        group.modified = true;
        return false;
    }
    written = true;
    return true;
}

bool TPartBinManager::saveGroup(TPartBinGroup& group)
{
    bool written = false;
    if (!saveGroupFile(group, written)) return false;
    // Without the new stamp, the program's own write could pass for a change made outside when the
    // group is next compared with its stored stamp.
    if (written) groupInfo.updateTimeStamp(group.getKey(), groupFilePath(group.name, group.bin, false));
    return true;
}

void TPartBinManager::syncRootFolders(TPartBinSysRootGroup& root)
{
    TWideStringList bins;
    bins.loadSubDirs(binDir, false, true);
    // Runs backwards because del moves the later entries down. What remains are the folders that
    // are not on the root's ignore list and hold a root group file.
    for (int i = bins.count() - 1; i >= 0; i--) {
        const bool ignored = root.ignore.indexOf(bins[i]) >= 0;
        const TWideString rootFile = binDir + bins[i] + TWideString("/") + TWideString(binRootName) +
                                     TWideString(groupFileExt);
        if (ignored || !fileExists(rootFile.toUTF8())) bins.del(i);
    }
    bool changed = false;
    // This is a reference to the root's own list, so the last loop below also sees the items
    // appended in between.
    const auto& items = root.getItems();
    for (int i = items.count - 1; i >= 0; i--) {
        // With folders "A" and "B" on disk and links to "B" and "C", the link to "C" is deleted,
        // "B" is matched and struck from bins, and "A" is left over to get a new link. Because a
        // matched name is struck, a second link to the same folder finds nothing and is deleted
        // too.
        const int found = bins.indexOf(items[i]->getNameText());
        if (found < 0) {
            root.deleteItemAt(i);
            changed = true;
        } else {
            bins.del(found);
        }
    }
    for (int i = 0; i < bins.count(); i++) {
        root.appendItem(std::make_unique<TPartBinGroupItem>(&root, bins[i]));
        changed = true;
    }
    for (int i = 0; i < items.count; i++) {
        // The item kind is tested first because the cast itself checks nothing; items of other
        // kinds have no group to resolve.
        if (items[i]->itemKind == pbikGroup) static_cast<TPartBinGroupItem*>(items[i])->resolveGroup(false);
    }
    if (changed) {
        // Marks the root for the next save, so the matched links reach its file; when nothing
        // changed, the file is left alone.
        root.modified = true;
        root.sortItems(false);
    }
}

int64_t TPartBinManager::getStoredTimeStamp(const TPartBinGroup& group) const
{
    return groupInfo.getStamp(group.getKey());
}

// ---- favourites and history ----

bool TPartBinManager::useFileIO(bool load, bool favoritesFileWanted)
{
    const TWideString path = cfgDir + TWideString(favoritesFileWanted ? favoritesFile : historyFile);
    const std::string bytes = path.toUTF8();
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s part bin %s file \"%s\".",
                        load ? "Loading" : "Saving", favoritesFileWanted ? "favorites" : "history", bytes.c_str());
    TPartBinUseList& list = favoritesFileWanted ? favorites : history;
    // The favourites pass 0 here, while the history passes its setting, which is 2000 unless
    // configured otherwise.
    const int maxCount = favoritesFileWanted ? 0 : hisMaxCnt;
    TWideStringList lines;
    bool ok = true;
    if (load) {
        std::string damage;
        const auto isRecord = [favoritesFileWanted](const TWideString& line) {
            return TPartBinUseList::isRecordLine(line, favoritesFileWanted);
        };
        const TOwnFileRead read = readOwnRecordFile(path, lines, isRecord, damage);
        if (read != ofrRead) {
            // A missing file also ends up here and makes the result false, but only a damaged one
            // is set aside below. The load at start-up ignores the result, so a first start
            // without these files goes on.
            logOwnFileNotRead(&section, path);
            ok = false;
        }
        // Nothing of a damaged list is taken, so none of it is written back.
        if (read == ofrDamaged) setAsideDamagedFile(path, damage);
        list.listIO(lines, true, favoritesFileWanted, maxCount, hisMaxAge);
        return ok;
    }
    // The same call as for loading, turned round by its second argument: it now fills lines from
    // the list, and so must come before saveToFile.
    list.listIO(lines, false, favoritesFileWanted, maxCount, hisMaxAge);
    if (!lines.saveToFile(path)) {
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Could not open or write to file.");
        return false;
    }
    return true;
}

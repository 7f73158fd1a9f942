// The colour bin's group files: the colour bin folder holds "sysRoot.cbg" and
// one folder per bin with its "root.cbg" and the further groups its menus
// name; loading finds already listed groups first, so links that lead back
// meet the listed group.
#include "app/shell/app_environment.h"
#include "base/dir_list.h"
#include "base/file_utils.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/own_ini_file.h"
#include "base/set_aside_files.h"
#include "base/wide_string_list.h"
#include "bins/color_bin_favorites_group.h"
#include "bins/color_bin_filter_group.h"
#include "bins/color_bin_group_file.h"
#include "bins/color_bin_history_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_named_link_item.h"
#include "bins/color_bin_static_group.h"
#include "bins/color_bin_sys_root_group.h"

namespace {

const char* const groupFileExt = ".cbg";
const char* const binRootName = "root";
// Handed on as the damage text, so a readable file of the wrong kind is set aside like a damaged
// one.
const char* const colorBinKindReason = "it names no group kind that may stand there";

TWideString colorBinFolder() { return appEnv ? appEnv->userFolders[ufColorBin] : TWideString(); }

// The group of a kind allowed below the system root, or null.
std::unique_ptr<TColorBinGroup> newBinGroup(int kind, const TWideString& name, TColorBinNamedLinkItem* bin)
{
    // The system root kind is left out on purpose: it falls to the default and gives null, as does
    // an unknown kind. A new kind needs a case here before its files can load.
    switch (kind) {
    case cbgkMenu: return std::make_unique<TColorBinMenuGroup>(name, bin, cbgkMenu);
    case cbgkStatic: return std::make_unique<TColorBinStaticGroup>(name, bin);
    case cbgkFilter: return std::make_unique<TColorBinFilterGroup>(name, bin);
    case cbgkHistory: return std::make_unique<TColorBinHistoryGroup>(name, bin);
    case cbgkFavorites: return std::make_unique<TColorBinFavoritesGroup>(name, bin);
    default: return nullptr;
    }
}

// The group the file's kind calls for at that place; null with the reason logged.
std::unique_ptr<TColorBinGroup> newGroupOfFile(TColorBinGroupFile& file, const TWideString& name,
                                               TColorBinNamedLinkItem* bin, bool topLevel, TLogContext& log)
{
    const TWideString kindText = file.options().getValue(TWideString("kind"), TWideString());
    const int kind = kindText.indexIn(colorBinGroupKindNames, cbgkCount, cbgkUnknown, true);
    // The place decides first: at the top only the system root kind passes, and below it that kind
    // is refused.
    if (topLevel) {
        if (kind == cbgkSysRoot) return std::make_unique<TColorBinSysRootGroup>(name);
        logText(&log, logLevelError, "The top level group must be of \"sysRoot\" kind.");
        return nullptr;
    }
    if (kind == cbgkSysRoot) {
        logText(&log, logLevelError, "The \"sysRoot\" group kind can only be used as the toplevel group.");
        return nullptr;
    }
    if (kind == cbgkUnknown) {
        // The level is checked first so that the text is converted to UTF-8 only when the message
        // will be logged.
        if (logAdmits(logLevelError)) logMsg(&log, logLevelError, "Unknown group kind \"%s\"", kindText.toUTF8().c_str());
        return nullptr;
    }
    return newBinGroup(kind, name, bin);
}

}  // namespace

TWideString TColorBinManager::groupFilePath(const TWideString& name, const TColorBinNamedLinkItem* bin) const
{
    // The name is appended directly, so the folder text must end with its own separator. For a bin
    // "Basic" and the name "root" the part after it is "Basic/root.cbg"; without a bin it is
    // "root.cbg".
    TWideString path = colorBinFolder();
    if (bin) path += bin->name + TWideString("/");
    return path + name + TWideString(groupFileExt);
}

TColorBinGroup* TColorBinManager::loadGroupFile(const TWideString& name, TColorBinNamedLinkItem* bin, bool topLevel)
{
    // A listed group is returned as it is, without touching the file, so changes not yet saved are
    // kept.
    if (TColorBinGroup* listed = findGroup(name, bin)) return listed;
    const TWideString path = groupFilePath(name, bin);
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Loading colour bin group file \"%s\"",
                        path.toUTF8().c_str());
    std::string damage;
    TColorBinGroup* group = readGroupFile(path, name, bin, topLevel, section, damage);
    // An empty damage text with no group means there is nothing to set aside, so the seed is not
    // tried either.
    if (group || damage.empty()) return group;
    // What the program could not read it does not write over: the file is
    // set aside, and the seed's copy, when there is one, stands in.
    setAsideDamagedFile(path, damage);
    // Cuts the folder off the path, leaving a name such as "Basic/root.cbg" to look up among the
    // seeds.
    const TWideString relative = path.subStr(colorBinFolder().length());
    if (!appEnv || !appEnv->restoreSeedFile(ufColorBin, relative)) return nullptr;
    damage.clear();
    // The seed's copy gets a single attempt: if it fails too, the result is null and its damage
    // text is not acted on.
    return readGroupFile(path, name, bin, topLevel, section, damage);
}

TColorBinGroup* TColorBinManager::readGroupFile(const TWideString& path, const TWideString& name,
                                                TColorBinNamedLinkItem* bin, bool topLevel, TLogSection& section,
                                                std::string& damage)
{
    TColorBinGroupFile file;
    const TOwnFileRead read = readOwnIniFile(file, path, damage);
    if (read != ofrRead) {
        logText(&section, logLevelError, read == ofrMissing ? "File not found." : "Error during opening or reading.");
        return nullptr;
    }
    // The group is listed before its content is loaded, so a link in it that leads back finds it
    // through findGroup instead of reading the file again without end. A null from newGroupOfFile
    // passes through registerGroup as null.
    TColorBinGroup* group = registerGroup(newGroupOfFile(file, name, bin, topLevel, section), nullptr);
    if (!group) {
        damage = colorBinKindReason;
        return nullptr;
    }
    group->load(file, &section);
    return group;
}

bool TColorBinManager::saveGroupFile(TColorBinGroup& group)
{
    // An unmodified group counts as saved, so true does not mean that a file was written.
    if (!group.modified) return true;
    if (colorBinFolder().isEmpty()) return false;
    const TWideString path = groupFilePath(group.name, group.bin);
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Saving colour bin group file \"%s\"",
                        path.toUTF8().c_str());
    TColorBinGroupFile file;
    // The content is first gathered in memory, so a group that fails here leaves the file on disk
    // as it was.
    if (!group.save(file, &section)) return false;
    if (!file.saveToFile(path, "\n")) {
        logText(&section, logLevelError, "Error during writing.");
        return false;
    }
    return true;
}

void TColorBinManager::syncBins(TColorBinSysRootGroup& root)
{
    const TWideString folder = colorBinFolder();
    TWideStringList names;
    if (!folder.isEmpty()) names.loadSubDirs(folder, false, true);
    // Runs backwards so that a deletion does not shift the names still to be checked.
    for (int i = names.count() - 1; i >= 0; i--) {
        const bool ignored = root.ignore.indexOf(names[i]) >= 0;
        // Whatever stands in the top group's place makes a bin: one that is
        // no file is set aside when it is loaded.
        if (ignored || !fileExists((folder + names[i] + TWideString("/") + TWideString(binRootName) +
                                    TWideString(groupFileExt)).toUTF8())) {
            names.del(i);
        }
    }
    bool changed = false;
    // Keeps the entries whose folder is still there and takes each matched name off the list, so
    // what remains are new bins. With entries A and B and folders B and C, A is removed, B stays
    // and C is added below. The index moves on only when the entry stays, because a removal brings
    // the next one to the same place.
    for (int i = 0; i < root.items.count;) {
        const int found = names.indexOf(static_cast<TColorBinNamedLinkItem*>(root.items[i])->name);
        if (found >= 0) {
            names.del(found);
            i++;
        } else {
            root.items.removeAt(i);
            changed = true;
        }
    }
    for (int i = 0; i < names.count(); i++) {
        root.items.add(std::make_unique<TColorBinNamedLinkItem>(&root, names[i]));
        changed = true;
    }
    // Loading waits until the entries are settled, because the groups are created with the entry's
    // address as their bin.
    for (TColorBinItem* entry : root.items) loadBinRoot(*static_cast<TColorBinNamedLinkItem*>(entry));
    // A root that already matches the folders is not marked modified, so its file is not rewritten
    // and its order stays.
    if (!changed) return;
    root.modified = true;
    if (root.sorted) root.sortBins();
}

void TColorBinManager::loadBinRoot(TColorBinNamedLinkItem& entry)
{
    const TWideString name(binRootName);
    TColorBinGroup* group = loadGroupFile(name, &entry, false);
    // A bin whose top group cannot be loaded gets an empty menu group, so target is set for each
    // entry.
    if (!group) group = registerGroup(std::make_unique<TColorBinMenuGroup>(name, &entry, cbgkMenu), nullptr);
    entry.target = group;
}

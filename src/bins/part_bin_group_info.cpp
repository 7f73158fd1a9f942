/*
 * Keeps one time stamp per group key in memory and moves the whole set between that map and a
 * small settings file. The file holds a version number in one group and lines such as "key=time"
 * in another. Changing the map through prune or updateTimeStamp sets dirty, and save writes
 * nothing unless dirty is set.
 */
#include "bins/part_bin_group_info.h"

#include <ctime>

#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/own_text_file.h"
#include "base/wide_string_list.h"

namespace {

constexpr int groupInfoVersion = 3;
const char* const infoGroupName = "info";
const char* const stampsGroupName = "timeStamps";

}  // namespace

bool TPartBinGroupInfo::load(const TWideString& path)
{
    const std::string bytes = path.toUTF8();
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Loading group info file \"%s\".", bytes.c_str());
    TIniFile file;
    if (!file.loadFromFile(path)) {
        logOwnFileNotRead(&section, path);
        fileTime = 0;
        return false;
    }
    fileTime = getFileModTime(path);
    auto* info = static_cast<TIniKeyGroup*>(file.findGroup(TWideString(infoGroupName), TIniGroup::keyGroup));
    // A missing group or version key counts as another version: the empty text falls back to 0,
    // which is not 3.
    if (!info || info->keys.getValue(TWideString("version"), TWideString()).toInt(0) != groupInfoVersion) {
        if (logAdmits(logLevelWarning)) {
            logMsg(&section, logLevelWarning,
                   "Version not supported, ignoring content. This will trigger re-caching of all part bin group "
                   "items.");
        }
        // The file was read, so this is no failure; dirty makes the next save write the file in
        // the current version.
        dirty = true;
        return true;
    }
    auto* lines = static_cast<TIniLineGroup*>(file.getGroup(TWideString(stampsGroupName), TIniGroup::lineGroup));
    for (int i = 0; i < lines->lines.count(); i++) {
        TWideString key, value;
        lines->lines[i].splitAt(TWideString("="), key, value, true, true);
        // A line without a key names no group and is passed over. When a key occurs twice, the
        // later line overwrites the earlier one.
        if (key.isEmpty()) continue;
        stamps[key.toUTF8()] = value.toTime(false);
    }
    dirty = false;
    return true;
}

bool TPartBinGroupInfo::save(const TWideString& path)
{
    if (!dirty) return true;
    const std::string bytes = path.toUTF8();
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Saving group info file \"%s\".", bytes.c_str());
    TIniFile file;
    file.getKeyGroup(TWideString(infoGroupName))->keys.setValue(TWideString("version"), TWideString(groupInfoVersion));
    auto* lines = static_cast<TIniLineGroup*>(file.getGroup(TWideString(stampsGroupName), TIniGroup::lineGroup));
    // The map is walked in key order, so the same stamps give the lines in the same order.
    for (const auto& [key, time] : stamps) {
        lines->lines.add(TWideString(key, true) + TWideString("=") + TWideString(time));
    }
    if (!file.saveToFile(path)) {
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Could not open or write to file.");
        return false;
    }
    // Cleared only after a successful write, so that a failed save is tried again by the next
    // call.
    dirty = false;
    fileTime = getFileModTime(path);
    return true;
}

void TPartBinGroupInfo::prune(const TWideStringList& keys)
{
    for (auto it = stamps.begin(); it != stamps.end();) {
        if (keys.indexOf(TWideString(it->first, true)) < 0) {
            // erase returns the element after the removed one, so the iterator is advanced only in
            // the other branch.
            it = stamps.erase(it);
            dirty = true;
        } else {
            ++it;
        }
    }
}

void TPartBinGroupInfo::updateTimeStamp(const TWideString& key, const TWideString& filePath)
{
    // The file's own time, so that the next start finds the file unchanged
    // even when the write took longer than the second it began in.
    int64_t time = getFileModTime(filePath);
    // A stamp of 0 would read as "none" in getStamp, so the clock stands in when the file gives no
    // time.
    if (time == 0) time = static_cast<int64_t>(std::time(nullptr));
    stamps[key.toUTF8()] = time;
    dirty = true;
}

int64_t TPartBinGroupInfo::getStamp(const TWideString& key) const
{
    const auto found = stamps.find(key.toUTF8());
    return found == stamps.end() ? 0 : found->second;
}

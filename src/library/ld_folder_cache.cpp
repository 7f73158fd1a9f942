/*
 * Lists a real folder and tells from its modification time when that listing is out of date.
 * needsRefresh() stores the time it sees, so each change is reported once and the caller must list
 * again then.
 */
#include "library/ld_folder_cache.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "base/dir_list.h"
#include "library/ld_dir_cache_list.h"

namespace {

int64_t folderModTime(const TWideString& folder)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(std::filesystem::path(folder.toUTF8()), error);
    if (error) return 0;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

}  // namespace

TLDFolderCache::TLDFolderCache(const TWideString& path, TLDDirCacheList* owner, const TWideString& locationName)
    : TLDDirCache(path, 0, owner, locationName)
{
}

bool TLDFolderCache::needsRefresh()
{
    const int64_t time = folderModTime(path);
    // An unreadable time is 0, equal to the initial modTime: listedOnce makes the first test true
    // and repeated ones false.
    const bool changed = time != modTime || (time == 0 && !listedOnce);
    modTime = time;
    listedOnce = true;
    return changed;
}

void TLDFolderCache::listEntries(TLogContext*)
{
    TDirList list(path, true, true);
    for (bool more = list.start() && list.hasEntry; more; more = list.next()) {
        if (list.isFile) {
            addEntry(list.name, nullptr);
            continue;
        }
        // A node on its own has no list to keep sub-folder nodes in.
        if (!owner) continue;
        // The path must end with "/": "parts/" and "s" give "parts/s/", the key used for both
        // search and creation.
        const TWideString childPath = path + list.name + TWideString("/");
        TLDDirCache* child = owner->findByPath(childPath, false);
        addEntry(list.name, child ? child : owner->addFolderCache(childPath, locationName));
    }
}

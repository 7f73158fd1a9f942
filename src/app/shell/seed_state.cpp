/*
 * Decides whether a user folder must follow its seed archive, by comparing the seed's file time
 * with the remembered time of the last full update. stateIO or reset has to set that time and the
 * options before checkNeeded reads them.
 */
#include "app/shell/seed_state.h"

#include <filesystem>

#include "base/file_utils.h"
#include "base/ini_key_list.h"
#include "base/wide_string.h"

namespace {

// A folder that is missing or holds nothing needs its seed whatever its age.
bool isMissingOrEmpty(const TWideString& folder)
{
    std::error_code error;
    const std::filesystem::path path(folder.toUTF8());
    if (!std::filesystem::is_directory(path, error)) return true;
    // A folder that cannot be opened yields the end iterator instead of throwing, so it counts as
    // empty.
    return std::filesystem::directory_iterator(path, error) == std::filesystem::directory_iterator();
}

}  // namespace

void TSeedState::stateIO(bool load, TIniKeyList& keys)
{
    TSeedOptions::optionsIO(load, keys);
    keys.int64IO(load, TWideString("lastFullUpdate"), lastFullUpdate, lastFullUpdate);
}

void TSeedState::reset(const TSeedOptions& options)
{
    alwaysCheckAll = options.alwaysCheckAll;
    ignoreExcludes = options.ignoreExcludes;
    lastFullUpdate = 0;
    seedTime = 0;
    fullUpdate = false;
    dirty = false;
    syncNeeded = false;
}

bool TSeedState::checkNeeded(const TWideString& seedFile, const TWideString& folder)
{
    if (!getFileTime(seedTime, seedFile.toUTF8())) seedTime = 0;
    if (lastFullUpdate == 0) {
        fullUpdate = true;
        syncNeeded = true;
        return true;
    }
    // With a last update at 100, a seed at 200 asks for a full update; one at 100, or an
    // unreadable one at 0, does not.
    fullUpdate = lastFullUpdate < seedTime && seedTime != 0;
    syncNeeded = fullUpdate || alwaysCheckAll || isMissingOrEmpty(folder);
    return syncNeeded;
}

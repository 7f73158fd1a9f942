#include "base/file_search.h"

#include <string>
#include <unordered_set>

#include "base/dir_list.h"
#include "base/folder_loop_guard.h"
#include "base/path_utils.h"

// What one search carries through its folders: the loop guard of the folder
// chain and, with the unique flag, the names already in the results (a set, so
// that large libraries are not compared name by name).
struct TFileSearch::SearchState {
    TFolderLoopGuard guard;
    bool unique = false;
    std::unordered_set<std::wstring> found;
};

void TFileSearch::setExtensions(const TWideStringList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        extensions.add(list[i], -1);
    }
}

void TFileSearch::search(const TWideString& folder, bool recursive, bool relativeNames, bool unique)
{
    TWideString base = folder;
    base.fixDir(true, false);
    searchCore(base, TWideString(), recursive, relativeNames, unique);
}

void TFileSearch::searchCore(const TWideString& baseFolder, const TWideString& relativePrefix, bool recursive,
                             bool relativeNames, bool unique)
{
    SearchState state;
    state.unique = unique;
    if (unique) {
        for (int i = 0; i < results.count(); ++i) {
            state.found.insert(results[i].text);
        }
    }
    TWideString start = baseFolder + relativePrefix;
    start.fixDir(true, false);
    const bool entered = state.guard.enter(start.toUTF8());
    searchFolder(baseFolder, relativePrefix, recursive, relativeNames, state);
    if (entered) {
        state.guard.leave();
    }
}

void TFileSearch::searchFolder(const TWideString& baseFolder, const TWideString& relativePrefix, bool recursive,
                               bool relativeNames, SearchState& state)
{
    TDirList entries(baseFolder + relativePrefix, true, recursive);
    if (!entries.start()) {
        return;
    }
    for (; entries.hasEntry; entries.next()) {
        if (!entries.isFile) {
            if (state.guard.enter(entries.fullPath.toUTF8())) {
                searchFolder(baseFolder, relativePrefix + entries.name + TWideString("/"), recursive,
                             relativeNames, state);
                state.guard.leave();
            }
            continue;
        }
        if (!extensions.isEmpty() && extensions.indexOf(extractFileExt(entries.name, -1, false), false) < 0) {
            continue;
        }
        const TWideString item = relativeNames ? relativePrefix + entries.name : entries.fullPath;
        if (state.unique && !state.found.insert(item.text).second) {
            continue;
        }
        results.add(item);
    }
}

#pragma once
// TLDFolderCache: the cached listing of a real folder, listed again whenever
// the folder's modification time changes.
#include <cstdint>

#include "library/ld_dir_cache.h"

class TLDFolderCache : public TLDDirCache {
public:
    explicit TLDFolderCache(const TWideString& path, TLDDirCacheList* owner = nullptr,
                            const TWideString& locationName = TWideString());

    // The folder changed since the last test, or was never listed.
    bool needsRefresh() override;
    // Files and sub-folders in the order the system gives them; a sub-folder's
    // node is found in the owner list by its path or made there.
    void listEntries(TLogContext* log) override;

    // Modification time of the folder at the last test, in nanoseconds: a file
    // added within the second of the last listing still changes it.
    int64_t modTime = 0;
    bool listedOnce = false;
};

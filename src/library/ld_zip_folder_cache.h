#pragma once
// TLDZipFolderCache: the cached listing of a folder inside a zip archive. An
// archive does not change while it is open, so the folder is listed once.
#include "library/ld_dir_cache.h"

class TLDLibLocation;

class TLDZipFolderCache : public TLDDirCache {
public:
    // The node of subPath ("" or ending with "/", relative to the archive's
    // internal root); its path is the archive's fullRoot + subPath.
    TLDZipFolderCache(TLDLibLocation* location, const TWideString& subPath, TLDDirCacheList* owner = nullptr,
                      const TWideString& locationName = TWideString());

    bool needsRefresh() override { return !listed; }
    // The folders first, then the files, each in the archive index's order.
    void listEntries(TLogContext* log) override;
    // Reads the entry subPath + name of the archive.
    bool readLines(const TWideString& name, TWideStringList& lines, TLogContext* log) override;
    TWideString getArchivePath() const override;

    TLDLibLocation* location;  // not owned
    TWideString subPath;
    bool listed = false;
};

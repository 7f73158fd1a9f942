#include "library/ld_zip_folder_cache.h"

#include "library/ld_dir_cache_list.h"
#include "library/ld_lib_location.h"

TLDZipFolderCache::TLDZipFolderCache(TLDLibLocation* location, const TWideString& subPath, TLDDirCacheList* owner,
                                     const TWideString& locationName)
    : TLDDirCache(location->fullRoot + subPath, 1, owner, locationName), location(location), subPath(subPath)
{
}

void TLDZipFolderCache::listEntries(TLogContext*)
{
    TWideStringList names;
    location->listFolder(subPath, names, false, true);
    for (int i = 0; owner && i < names.count(); i++) {
        const TWideString childPath = path + names[i] + TWideString("/");
        TLDDirCache* child = owner->findByPath(childPath, false);
        addEntry(names[i], child ? child : owner->addZipCache(location, subPath + names[i] + TWideString("/"),
                                                              locationName));
    }
    names.clear();
    location->listFolder(subPath, names, true, false);
    for (int i = 0; i < names.count(); i++) addEntry(names[i], nullptr);
    listed = true;
}

bool TLDZipFolderCache::readLines(const TWideString& name, TWideStringList& lines, TLogContext* log)
{
    TWideString relative = name;
    relative.flipPathSeps(false);
    return location->readZipLines(subPath + relative, lines, nullptr, log, true);
}

TWideString TLDZipFolderCache::getArchivePath() const
{
    return location->path;
}

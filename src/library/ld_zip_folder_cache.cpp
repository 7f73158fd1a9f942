/*
 * Lists one folder of an open zip archive as a node of the directory cache and reads the lines of
 * entries below it, both through the location that holds the archive. Subfolders become nodes of
 * the same owner, looked up by their full path with a trailing "/".
 */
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
    TWideStringList folders;
    TWideStringList files;
    location->listFolder(subPath, folders, files);
    // A node the owner already has under this path is reused. Without an owner the loop adds no
    // folders, though files are still listed.
    for (int i = 0; owner && i < folders.count(); i++) {
        const TWideString childPath = path + folders[i] + TWideString("/");
        TLDDirCache* child = owner->findByPath(childPath, false);
        addEntry(folders[i], child ? child : owner->addZipCache(location, subPath + folders[i] + TWideString("/"),
                                                                locationName));
    }
    adoptFileEntries(files);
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

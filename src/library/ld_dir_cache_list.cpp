/*
 * Keeps the nodes in one array with the search roots in front, and answers questions about paths
 * by comparing them with the beginnings of the node paths. New roots go in at rootCount and other
 * nodes at the end, so the roots stay together in search order. The comparisons count on node
 * paths ending in "/", without which "/lib/p" would also match "/lib/parts/". When several nodes
 * match, the functions differ in their choice: some take the longest path, findRootOf the last
 * root.
 */
#include "library/ld_dir_cache_list.h"

#include "base/file_utils.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_folder_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_shadow_library.h"
#include "library/ld_zip_folder_cache.h"

TLDDirCacheList::TLDDirCacheList() = default;

// Defined here because the header only declares TLDDirCache, and deleting the nodes needs the
// complete type.
TLDDirCacheList::~TLDDirCacheList() = default;

void TLDDirCacheList::clearAll()
{
    // The loops over the roots run to rootCount without looking at count, so both have to drop to
    // zero together.
    clear();
    rootCount = 0;
}

TLDFolderCache* TLDDirCacheList::addFolderCache(const TWideString& folder, const TWideString& locationName)
{
    auto cache = std::make_unique<TLDFolderCache>(folder, this, locationName);
    // The plain pointer is taken before the move, which leaves cache null. The list owns the node;
    // the caller only borrows it.
    TLDFolderCache* added = cache.get();
    add(std::move(cache));
    return added;
}

TLDZipFolderCache* TLDDirCacheList::addZipCache(TLDLibLocation* archive, const TWideString& subPath,
                                                const TWideString& locationName)
{
    auto cache = std::make_unique<TLDZipFolderCache>(archive, subPath, this, locationName);
    TLDZipFolderCache* added = cache.get();
    add(std::move(cache));
    return added;
}

namespace {

const TLDShadowLibrary* shadowLibraryAt(int index)
{
    if (!libMan || index < 0 || index >= libMan->shadowLibraries.count) return nullptr;
    return libMan->shadowLibraries[index];
}

void warnMissingFolder(TLogContext* log, const TWideString& folder)
{
    if (log && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning, "Directory \"%s\" does not exist.", folder.toUTF8().c_str());
    }
}

}  // namespace

bool TLDDirCacheList::addFolderRoot(const TLDSearchPath& searchPath, const TWideString& locationName,
                                    const TWideString& subFolder, const TWideString& shadowSubFolder,
                                    int shadowIndex, int kind, TLogContext* log)
{
    const TWideString folder = searchPath.path + subFolder;
    // The test comes before anything is built, so a missing folder leaves the list and rootCount
    // as they were.
    if (!dirExists(folder.toUTF8())) {
        warnMissingFolder(log, folder);
        return false;
    }
    auto root = std::make_unique<TLDFolderCache>(folder, this, locationName);
    root->kind = kind;
    root->shadowIndex = shadowIndex;
    root->shadowSubFolder = shadowSubFolder;
    // Only a folder shadow library can be checked; an archive's folders are
    // whatever the archive holds.
    const TLDShadowLibrary* shadow = shadowLibraryAt(shadowIndex);
    if (shadow && !shadow->isArchive() && !dirExists((shadow->folder + shadowSubFolder).toUTF8())) {
        warnMissingFolder(log, shadow->folder + shadowSubFolder);
        root->shadowSubFolder = TWideString();
    }
    // With 2 roots among 5 nodes the new root lands at index 2 and the nodes from there on move up
    // by one. An index of a node is therefore not stable across this call.
    insert(rootCount++, std::move(root));
    return true;
}

void TLDDirCacheList::addZipRoot(TLDLibLocation* archive, const TWideString& locationName,
                                 const TWideString& subFolder, int shadowIndex, int kind)
{
    auto made = std::make_unique<TLDZipFolderCache>(archive, subFolder, this, locationName);
    TLDZipFolderCache* root = made.get();
    root->kind = kind;
    root->shadowIndex = shadowIndex;
    // One sub-folder serves for both sides: the shadow library is expected to mirror the archive's
    // own folders.
    root->shadowSubFolder = subFolder;
    insert(rootCount++, std::move(made));
    // An archive does not change, so its roots are listed now, once: lazily
    // the first reference would list thousands of names while every worker
    // waits for the lock of the directory nodes.
    root->refresh();
}

TLDDirCache* TLDDirCacheList::findByPath(const TWideString& path, bool rootsOnly) const
{
    const int end = rootsOnly ? rootCount : count;
    for (int i = 0; i < end; i++) {
        // The comparison is exact, so the path needs its trailing "/". As the roots come first, a
        // root wins over a later node with the same path.
        if ((*this)[i]->path == path) return (*this)[i];
    }
    return nullptr;
}

TLDDirCache* TLDDirCacheList::findDeepest(const TWideString& path, bool& isRoot) const
{
    int best = -1;
    for (int i = 0; i < count; i++) {
        const TWideString& nodePath = (*this)[i]->path;
        // Only a longer path replaces the best one, so among equal paths the lowest index stays,
        // and a root is preferred to a sub-folder's node. For "/lib/parts/s/a.dat" a node
        // "/lib/parts/s/" beats "/lib/parts/".
        if (path.startsWith(nodePath) && (best < 0 || nodePath.length() > (*this)[best]->path.length())) {
            best = i;
        }
    }
    isRoot = best >= 0 && best < rootCount;
    return best < 0 ? nullptr : (*this)[best];
}

TLDDirCache* TLDDirCacheList::findDeepestRoot(const TWideString& path) const
{
    TLDDirCache* best = nullptr;
    for (int i = 0; i < rootCount; i++) {
        if (path.startsWith((*this)[i]->path) && (!best || (*this)[i]->path.length() > best->path.length())) {
            best = (*this)[i];
        }
    }
    return best;
}

bool TLDDirCacheList::findRootOf(const TWideString& path, TWideString* rel, int& kind, TLDDirCache** root) const
{
    // The first match from the back wins, not the longest. With roots "/lib/" and then "/lib/p/",
    // the path "/lib/p/a.dat" gives "a.dat"; with the two in the other order it gives "p\a.dat".
    // Without a match no output is touched.
    for (int i = rootCount - 1; i >= 0; i--) {
        if (!path.startsWith((*this)[i]->path)) continue;
        if (rel) {
            *rel = path.subStr((*this)[i]->path.length());
            rel->flipPathSeps(true);
        }
        kind = (*this)[i]->kind;
        if (root) *root = (*this)[i];
        return true;
    }
    return false;
}

bool TLDDirCacheList::splitLibraryPath(const TWideString& path, TWideString& root, TWideString& rel, int& kind,
                                       TLDDirCache** cache) const
{
    if (findRootOf(path, &rel, kind, cache)) {
        // Turning separators keeps the length, so rel still measures the tail:
        // "/lib/parts/s/a.dat" has 18 characters, "s\a.dat" has 7, and the first 11 are
        // "/lib/parts/".
        root = path.subStr(0, path.length() - rel.length());
        return true;
    }
    root = extractFileDir(path, true);
    rel = extractFileName(path);
    kind = 0;
    return false;
}

TWideString TLDDirCacheList::getLibraryFolder() const
{
    for (const TLDDirCache* cache : *this) {
        if (isLibraryLocation(cache->kind)) {
            // The trailing "/" is cut off first, so that the parent is taken and not the folder
            // itself: "/lib/parts/" gives "/lib/".
            return extractFileDir(cache->path.subStr(0, cache->path.length() - 1), true);
        }
    }
    return TWideString();
}

TLDDirCache* TLDDirCacheList::findZipCacheOf(TLDLibLocation* archive, TWideString& name)
{
    TWideString relative = name;
    relative.flipPathSeps(false);
    const TWideString full = archive->fullRoot + relative;
    bool isRoot = false;
    TLDDirCache* cache = findDeepest(extractFileDir(full, true), isRoot);
    // A real folder's node cannot read archive entries. The name is still unchanged at this point.
    if (cache && !cache->isArchive) return nullptr;
    // Without a node of the archive yet, its internal root gets one; the name
    // stays relative to it, folders and all.
    if (!cache) cache = addZipCache(archive, TWideString(), TWideString());
    // The name comes back with "/" separators: below a node "/lib/c.zip/parts/", the entry
    // "parts\s\a.dat" becomes "s/a.dat".
    name = full.subStr(cache->path.length());
    return cache;
}

void TLDDirCacheList::logSearchOrder(TLogContext* log) const
{
    if (logAdmits(logLevelProgress)) {
        logMsg(log, logLevelProgress, "Current search order (%i directories):", rootCount);
    }
    // This stands before the test for the info level, so that an empty search order is still
    // warned about when the list itself would not be written.
    if (rootCount == 0) {
        if (logAdmits(logLevelWarning)) logMsg(log, logLevelWarning, "No search paths known.");
        return;
    }
    if (!logAdmits(logLevelInfo)) return;
    for (int i = 0; i < rootCount; i++) {
        TWideString line = TWideString("\"") + (*this)[i]->path + TWideString("\"");
        const TWideString shadowFolder = (*this)[i]->getShadowFolder();
        if (!shadowFolder.isEmpty()) line += TWideString(" (using shadow: \"") + shadowFolder + TWideString("\")");
        // A path may hold "%": the line is text, not a format.
        logMsg(log, logLevelInfo, "%s", line.toUTF8().c_str());
    }
}

// Library locations: search paths, their roots, the zip archives and the
// questions about where a path lies.
#include <mutex>

#include "base/dir_list.h"
#include "base/file_utils.h"
#include "base/folder_paths.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_environment.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_shadow_library.h"

// Settles the list of search paths first and then rebuilds the directory caches from it. A library
// the user has just chosen, the donors folder and the default shadow must all be in place before
// the roots are added. The dialogs run before openFiles.mutex is taken, so no other thread waits
// for the user. If the question is cancelled, the rest still runs with whatever paths there are.
void TLDLibraryManager::initLocations(TLogContext* log)
{
    if (searchPaths.isEmpty()) askOfficialLibrary(log);
    const TWideString donors = TLDEnvironment::currentUserFolder(ldufDonors);
    // The uniqueness test keeps a donors folder that is already listed from being added again, for
    // instance when this runs a second time.
    if (!donors.isEmpty() && dirExists(donors.toUTF8()) && searchPaths.isUniquePath(donors, false, -1)) {
        searchPaths.add(std::make_unique<TLDSearchPath>(spkDonors, donors));
    }
    const TWideString shadowLibrary = defaultShadowArchive();
    if (!shadowLibrary.isEmpty() && (generatesDefaultShadow || fileExists(shadowLibrary.toUTF8()))) {
        // A shadow archive made by the program is offered before it exists,
        // so that its folder is there when the archive is written.
        if (generatesDefaultShadow) makeDirs(shadowLibrary, false);
        for (TLDSearchPath* entry : searchPaths) entry->setDefaultShadow(shadowLibrary, spkOff);
    }
    std::lock_guard lock(openFiles.mutex);
    // Cleared together and refilled in one locked stretch, so that threads taking the same lock do
    // not meet a half-built list.
    dirCaches.clearAll();
    dirCaches.searchFolders.clear();
    for (const TLDSearchPath* entry : searchPaths) {
        addSearchPathRoots(dirCaches, *entry, log);
        // An archive path gets a "/" so that it works as a folder prefix for its entries, the same
        // form findArchiveOfPath compares with.
        dirCaches.searchFolders.add(entry->zipped ? entry->path + TWideString("/") : entry->path);
    }
}

// An empty result means there is no shadow folder; callers test for it before using the path.
TWideString TLDLibraryManager::defaultShadowArchive()
{
    const TWideString shadowFolder = TLDEnvironment::currentUserFolder(ldufShadow);
    if (shadowFolder.isEmpty()) return TWideString();
    return shadowFolder + TLDEnvironment::currentDefaults().shadowLibrary;
}

TLDShadowLibrary* TLDLibraryManager::findDefaultShadowLibrary() const
{
    const TWideString archive = defaultShadowArchive();
    if (archive.isEmpty()) return nullptr;
    bool used = false;
    // The archive has to be in use by at least one search path; being known in shadowLibraries is
    // not enough.
    for (const TLDSearchPath* entry : searchPaths) used |= entry->useShadow && entry->shadow == archive;
    if (!used) return nullptr;
    for (TLDShadowLibrary* shadow : shadowLibraries) {
        // addShadowLibrary stores an archive as folder and file name, so the two are joined again
        // for the comparison.
        if (shadow->isArchive() && shadow->folder + shadow->archiveName == archive) return shadow;
    }
    return nullptr;
}

// Turns one search path into its roots. User and donor folders become a single root without a
// shadow, and a path that is no library adds nothing. An official folder "/ldraw/" gives
// "/ldraw/parts/" and "/ldraw/p/", then the same pair below "/ldraw/Unofficial/" if that exists.
void TLDLibraryManager::addSearchPathRoots(TLDDirCacheList& caches, const TLDSearchPath& searchPath,
                                           TLogContext* log)
{
    if (searchPath.kind == spkUser || searchPath.kind == spkDonors) {
        caches.addFolderRoot(searchPath, TWideString(), TWideString(), TWideString(), -1,
                             searchPath.kind == spkUser ? lkUsrSrc : lkDonors, log);
        return;
    }
    if (!searchPath.isLibrary()) return;
    const bool official = searchPath.kind == spkOff;
    const int partsKind = official ? lkOffLibParts : lkUnOffLibParts;
    const int primsKind = official ? lkOffLibPrims : lkUnOffLibPrims;
    TWideString locationName = searchPath.name;
    locationName.setCase(-1);
    const int shadowIndex = addShadowLibrary(searchPath, searchPath.useShadow ? searchPath.shadow : TWideString());
    const TWideString parts("parts/");
    const TWideString prims("p/");
    if (searchPath.zipped) {
        TLDLibLocation* archive = getLibLocation(searchPath.path);
        // An archive in which no library root was found is added once as a whole, with an empty
        // prefix and the parts kind.
        if (archive->rootFound) {
            caches.addZipRoot(archive, locationName, parts, shadowIndex, partsKind);
            caches.addZipRoot(archive, locationName, prims, shadowIndex, primsKind);
        } else {
            caches.addZipRoot(archive, locationName, TWideString(), shadowIndex, partsKind);
        }
        return;
    }
    caches.addFolderRoot(searchPath, locationName, parts, parts, shadowIndex, partsKind, log);
    caches.addFolderRoot(searchPath, locationName, prims, prims, shadowIndex, primsKind, log);
    // Applies to unpacked official libraries, as archives have returned above. These roots carry
    // the unofficial kinds although they lie inside the official path.
    if (official && dirExists((searchPath.path + TWideString("Unofficial/")).toUTF8())) {
        caches.addFolderRoot(searchPath, locationName, TWideString("Unofficial/parts/"), parts, shadowIndex,
                             lkUnOffLibParts, log);
        caches.addFolderRoot(searchPath, locationName, TWideString("Unofficial/p/"), prims, shadowIndex,
                             lkUnOffLibPrims, log);
    }
}

namespace {

// The rest of the path behind the folder, with "\" separators.
TWideString libraryName(const TWideString& path, const TWideString& folder)
{
    // The path must start with the folder. For "/t/" and "/t/cars/a.ldr" the name is "cars\a.ldr".
    TWideString name = path.subStr(folder.length());
    name.flipPathSeps(true);
    return name;
}

}  // namespace

// Template folders are asked first and without the lock, since they do not come from dirCaches; a
// template path therefore has no cache.
bool TLDLibraryManager::splitFullPath(const TWideString& path, TWideString& root, TWideString& name, int& kind,
                                      TLDDirCache** cache)
{
    if (templateLocationOf(path, root, name, kind, cache)) return true;
    std::lock_guard lock(openFiles.mutex);
    return dirCaches.splitLibraryPath(path, root, name, kind, cache);
}

// The default template folder wins over the user's locations, even over a deeper one. When nothing
// matches, the output arguments are left untouched.
bool TLDLibraryManager::templateLocationOf(const TWideString& path, TWideString& root, TWideString& name,
                                           int& kind, TLDDirCache** cache) const
{
    TWideString found;
    const TWideString templates = TLDEnvironment::currentUserFolder(ldufTemplates);
    if (!templates.isEmpty() && path.startsWith(templates)) {
        found = templates;
        kind = lkDefTemplate;
    } else {
        for (int i = 0; i < templateLocations.count(); i++) {
            const TWideString& location = templateLocations[i];
            // The longest location wins: with "/t/" and "/t/cars/" the path "/t/cars/a.ldr" gets
            // the root "/t/cars/" and the name "a.ldr". Of two equally long ones the first stays.
            if (!location.isEmpty() && path.startsWith(location) && location.length() > found.length()) {
                found = location;
            }
        }
        if (found.isEmpty()) return false;
        kind = lkUsrTemplate;
    }
    root = found;
    name = libraryName(path, found);
    if (cache) *cache = nullptr;
    return true;
}

// Succeeds if the deepest cache holding the path is itself a root; otherwise out is emptied. The
// separators stay as they are in the path, unlike in libraryName. Takes openFiles.mutex, so the
// caller must not hold it.
bool TLDLibraryManager::getRootRelativeName(const TWideString& path, TWideString& out)
{
    std::lock_guard lock(openFiles.mutex);
    bool isRoot = false;
    const TLDDirCache* cache = dirCaches.findDeepest(path, isRoot);
    if (!cache || !isRoot) {
        out = TWideString();
        return false;
    }
    out = path.subStr(cache->path.length());
    return true;
}

bool TLDLibraryManager::isUnpackedLibrary(const TWideString& folder)
{
    bool parts = false;
    bool prims = false;
    TDirList list(folder, false, true);
    for (bool more = list.start() && list.hasEntry; more; more = list.next()) {
        parts = parts || list.name.compare("parts", true) == 0;
        prims = prims || list.name.compare("p", true) == 0;
    }
    // Both folders are needed; one with "parts" but no "p" does not count as a library.
    return parts && prims;
}

bool TLDLibraryManager::isInventoryFile(const TWideString& name) const
{
    TWideString path = name;
    path.flipPathSeps(false);
    return partInvExt.indexOf(extractFileExt(path, -1), false) >= 0;
}

// The extension is handed out even when the answer is false. Separators are changed in a copy, so
// name keeps its spelling.
bool TLDLibraryManager::isLDrawFileName(const TWideString& name, TWideString& ext)
{
    TWideString path = name;
    path.flipPathSeps(false);
    ext = extractFileExt(path);
    return hasLDrawExt(path);
}

int TLDLibraryManager::findLocationIndex(const TWideString& path) const
{
    for (int i = 0; i < libLocations.count; i++) {
        if (libLocations[i]->path == path) return i;
    }
    return -1;
}

// Creates the location on first use and returns the same object for the same path later. The
// comparison is exact, so another spelling of the path gets its own location.
TLDLibLocation* TLDLibraryManager::getLibLocation(const TWideString& path)
{
    const int index = findLocationIndex(path);
    if (index >= 0) return libLocations[index];
    return libLocations[libLocations.add(std::make_unique<TLDLibLocation>(path))];
}

// Measures from the location's fullRoot, whereas findArchiveOfPath measures from the top of the
// archive. The first match in list order is taken, and rel is emptied when there is none.
TLDLibLocation* TLDLibraryManager::findLocationOfPath(const TWideString& path, TWideString& rel) const
{
    for (TLDLibLocation* location : libLocations) {
        if (path.startsWith(location->fullRoot)) {
            rel = path.subStr(location->fullRoot.length());
            return location;
        }
    }
    rel = TWideString();
    return nullptr;
}

TLDLibLocation* TLDLibraryManager::findArchiveOfPath(const TWideString& path, TWideString& entryName) const
{
    for (TLDLibLocation* location : libLocations) {
        // The "/" keeps similar names apart: "/lib/a.zip" must not match "/lib/a.zip2/x.dat".
        const TWideString top = location->path + TWideString("/");
        if (path.startsWith(top)) {
            entryName = path.subStr(top.length());
            return location;
        }
    }
    entryName = TWideString();
    return nullptr;
}

void TLDLibraryManager::logSearchOrder(TLogContext* log)
{
    std::lock_guard lock(openFiles.mutex);
    dirCaches.logSearchOrder(log);
}

// Returns an index into shadowLibraries, or -1 for no shadow, which addSearchPathRoots passes on
// to the roots. An index stays right only while the entries before it keep their places.
int TLDLibraryManager::addShadowLibrary(const TLDSearchPath& searchPath, const TWideString& text)
{
    if (text.isEmpty()) return -1;
    const int known = findShadowLibrary(text);
    if (known >= 0) return known;
    TWideString folder = text;
    TWideString archiveName;
    const TWideString ext = extractFileExt(text, -1);
    // An archive is split: "/shadow/x.zip" gives the folder "/shadow/" and the archive name
    // "x.zip". Other texts are taken as a folder, and archiveName stays empty.
    if (ext.compare("csl") == 0 || ext.compare("zip") == 0) {
        folder = extractFileDir(text, true);
        archiveName = extractFileName(text);
    } else {
        folder.fixDir(true, false);
    }
    // Taken before the add, so it equals the position the new entry gets.
    const int index = shadowLibraries.count;
    shadowLibraries.add(std::make_unique<TLDShadowLibrary>(index, searchPath.path, folder, archiveName));
    return index;
}

int TLDLibraryManager::findShadowLibrary(const TWideString& text) const
{
    for (int i = 0; i < shadowLibraries.count; i++) {
        if (shadowLibraries[i]->folder == text) return i;
    }
    return -1;
}

// Resolving reference names. The order of search: sub-files of the same
// multi-part document; the referencing file's own folder (or the folder of an
// absolute name); then the roots in search order. Names are looked up ignoring
// case, folder paths are compared exactly.
#include "base/logger.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_folder_cache.h"

namespace {

bool hasDrive(const TWideString& name)
{
    return name.length() > 1 && name[1] == L':';
}

// The absolute path with "." and ".." parts worked out; false when a ".."
// would climb above the top.
bool normalisePath(const TWideString& path, TWideString& out)
{
    TWideStringList parts;
    parts.split(path, TWideString("/"), false, 0, false, false);
    TWideStringList kept;
    for (int i = 0; i < parts.count(); i++) {
        if (parts[i] == TWideString(".")) continue;
        if (parts[i] == TWideString("..")) {
            if (kept.isEmpty()) return false;
            kept.delCore(kept.count() - 1);
            continue;
        }
        kept.add(parts[i]);
    }
    out = TWideString();
    for (int i = 0; i < kept.count(); i++) out += TWideString("/") + kept[i];
    return true;
}

// The name is a problem of the file that holds the reference.
void warnEscapingName(const TLDSubFile* from, const TWideString& name)
{
    if (from && from->file) from->file->loadProblems++;
    if (logAdmits(logLevelWarning)) {
        logMsg(nullptr, logLevelWarning,
               "Reference \"%s\" leads outside the library and the folder of the referencing file, ignoring it.",
               name.toUTF8().c_str());
    }
}

}  // namespace

bool TLDDirCacheList::staysInLibrary(const TWideString& path, const TWideString& baseFolder) const
{
    if (!baseFolder.isEmpty() && path.startsWith(baseFolder)) return true;
    for (int i = 0; i < rootCount; i++) {
        if (path.startsWith((*this)[i]->path)) return true;
    }
    for (int i = 0; i < searchFolders.count(); i++) {
        if (path.startsWith(searchFolders[i])) return true;
    }
    return false;
}

TLDDirCache* TLDDirCacheList::startAtAbsolute(const TWideString& absolute, TWideString& name)
{
    const TWideString folder = extractFileDir(absolute, true);
    TLDDirCache* start = findDeepestRoot(folder);
    if (start) {
        name = absolute.subStr(start->path.length());
    } else {
        // One node per folder, however often names point into it.
        start = findByPath(folder, false);
        if (!start) start = addFolderCache(folder, TWideString());
        name = extractFileName(absolute);
    }
    name.flipPathSeps(true);
    return start;
}

bool TLDDirCacheList::resolveReference(TLDSubFile* from, const TWideString& baseFolder, TWideString& dir,
                                       TWideString& name, TLDSubFile*& subFile, int& kind, TLDDirCache*& cache)
{
    dir = TWideString();
    subFile = nullptr;
    kind = 0;
    cache = nullptr;
    if (from && from->file && from->file->isMPD && resolveInDocument(*from->file, dir, name, subFile)) return true;
    if (subFile) return false;
    TLDDirCache* start = nullptr;
    if (name.isParentRel() || name.isAbsPath() || hasDrive(name)) {
        TWideString absolute;
        if (!anchorName(name, baseFolder, absolute)) {
            warnEscapingName(from, name);
            return false;
        }
        start = startAtAbsolute(absolute, name);
    }
    // Either separator cuts the name: no file name on this system can hold a "/".
    TWideString lowered = name;
    lowered.setCase(-1);
    lowered.flipPathSeps(true);
    TWideStringList parts;
    parts.split(lowered, TWideString("\\"), false, 0, false, false);
    if (!start && !baseFolder.isEmpty()) {
        start = findByPath(baseFolder, false);
        if (!start) start = addFolderCache(baseFolder, TWideString());
    }
    if (start && start->resolve(parts, dir, name)) {
        cache = start;
        reExpressInRoot(cache, dir, name);
        kind = cache->kind;
        return true;
    }
    for (int i = 0; i < rootCount; i++) {
        if ((*this)[i]->resolve(parts, dir, name)) {
            cache = (*this)[i];
            kind = cache->kind;
            return true;
        }
    }
    name = lowered;
    return false;
}

bool TLDDirCacheList::resolveInDocument(TLDFile& document, TWideString& dir, TWideString& name,
                                        TLDSubFile*& subFile)
{
    TWideString stored = name;
    subFile = document.findSubFile(stored);
    if (!subFile) return false;
    if (subFile->isData) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError,
                   "Loading \"%s\" as LDraw content is not supported. !DATA is currently only supported combined "
                   "with TEXMAP metas.",
                   subFile->name.toUTF8().c_str());
        }
        return false;
    }
    // Reference lines write "\" whatever separator the FILE line uses.
    name = stored;
    name.flipPathSeps(true);
    dir = document.folder + document.fileName + TWideString("?");
    return true;
}

bool TLDDirCacheList::anchorName(const TWideString& name, const TWideString& baseFolder, TWideString& absolute) const
{
    // No drive letters on this system; a name with one can only mean another machine.
    if (hasDrive(name)) return false;
    TWideString path = name;
    path.flipPathSeps(false);
    if (name.isParentRel()) {
        if (baseFolder.isEmpty()) return false;
        path = baseFolder + path;
    }
    return normalisePath(path, absolute) && staysInLibrary(absolute, baseFolder);
}

void TLDDirCacheList::reExpressInRoot(TLDDirCache*& cache, TWideString& dir, TWideString& name) const
{
    if (isLibraryLocation(cache->kind)) return;
    TLDDirCache* root = nullptr;
    for (int i = 0; i < rootCount; i++) {
        if ((*this)[i] != cache && cache->path.startsWith((*this)[i]->path) &&
            (!root || (*this)[i]->path.length() > root->path.length())) {
            root = (*this)[i];
        }
    }
    if (!root) return;
    name = cache->path.subStr(root->path.length()) + name;
    name.flipPathSeps(true);
    cache = root;
    dir = root->path;
}

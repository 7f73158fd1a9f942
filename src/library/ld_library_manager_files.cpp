// Creating, finding and resolving files: the only place where a TLDFile is
// created for a name or a path, so that every name is read once.
#include <mutex>

#include "base/file_utils.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_folder_cache.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

// A file found in the library or on disk, to be loaded.
TLDFile* newLibraryFile(const TWideString& path, const TWideString& name, int kind, TLDDirCache* cache)
{
    return new TLDFile(path, name, kind, skUnknown, false, false, nullptr, cache);
}

}  // namespace

TLDSubFile* TLDLibraryManager::queueNewFile(TLDFile* file)
{
    // Once queued the file is its worker's: the main sub-file is taken first.
    TLDSubFile* main = file->subFiles[0];
    threadManager->queueFileLoad(file);
    return main;
}

TLDSubFile* TLDLibraryManager::createFile(int kind, const TSubFileHeaderProps* headerProps)
{
    auto* file = new TLDFile(TWideString(), TWideString(), lkNormal, kind, true, false, headerProps, nullptr);
    registerFile(file, false);
    return file->subFiles[0];
}

void TLDLibraryManager::registerFile(TLDFile* file, bool queueLoad)
{
    {
        std::lock_guard lock(filesMutex);
        addOpenFileLocked(file, queueLoad);
        changeCount++;
    }
    if (queueLoad) {
        threadManager->queueFileLoad(file);
    } else {
        file->finishLoad();
    }
}

TLDSubFile* TLDLibraryManager::getSubFile(const TWideString& name, const TWideString& refFolder,
                                          TLDSubFile* refSubFile, TWideString* outName, bool createMissing,
                                          bool noCreate)
{
    if (name.isEmpty()) {
        if (outName) *outName = name;
        return createMissing ? lockedMissingFile(name, true) : nullptr;
    }
    TWideString found = name;
    TLDSubFile* result = nullptr;
    TLDFile* created = nullptr;
    {
        std::lock_guard lock(filesMutex);
        TWideString dir;
        TLDSubFile* sameDocument = nullptr;
        int kind = lkNormal;
        TLDDirCache* cache = nullptr;
        if (dirCaches.resolveReference(refSubFile, refFolder, dir, found, sameDocument, kind, cache)) {
            if (sameDocument) {
                result = sameDocument;
            } else {
                TWideString path = found;
                path.flipPathSeps(false);
                path = dir + path;
                result = findOpenSubFile(path);
                if (!result && !noCreate) {
                    // Registered without raising changeCount: the count rises
                    // when the load result is processed.
                    created = newLibraryFile(path, found, kind, cache);
                    addOpenFileLocked(created, true);
                    result = created->subFiles[0];
                }
            }
        } else if (createMissing) {
            result = getMissingFile(name, true);
            found = name;
        }
    }
    if (created) threadManager->queueFileLoad(created);
    if (outName) *outName = found;
    return result;
}

TLDSubFile* TLDLibraryManager::getRefSubFile(const TWideString& name, TLDSubFile* refSubFile,
                                             TWideString* outName, bool createMissing)
{
    const TWideString refFolder = refSubFile && refSubFile->file ? refSubFile->file->folder : TWideString();
    return getSubFile(name, refFolder, refSubFile, outName, createMissing, false);
}

TLDSubFile* TLDLibraryManager::openFilePath(const TWideString& path, bool createMissing)
{
    if (!fileExists(path.toUTF8())) {
        return createMissing ? lockedMissingFile(path, true) : nullptr;
    }
    TWideString relative;
    if (getRootRelativeName(path, relative)) return getRefSubFile(relative, nullptr, nullptr);
    TLDFile* created;
    {
        std::lock_guard lock(filesMutex);
        if (TLDSubFile* open = findOpenSubFile(path)) return open;
        TWideString root;
        int kind = lkNormal;
        TLDDirCache* cache = nullptr;
        dirCaches.splitLibraryPath(path, root, relative, kind, &cache);
        if (!cache) cache = dirCaches.findByPath(root, false);
        if (!cache) cache = dirCaches.addFolderCache(root, TWideString());
        created = newLibraryFile(path, relative, kind, cache);
        addOpenFileLocked(created, true);
        changeCount++;
    }
    return queueNewFile(created);
}

TLDSubFile* TLDLibraryManager::openFileInLocation(const TWideString& name, TLDLibLocation* location)
{
    TLDFile* created;
    {
        std::lock_guard lock(filesMutex);
        TWideString relative = name;
        TLDDirCache* cache = location ? dirCaches.findZipCacheOf(location, relative) : nullptr;
        if (!cache) return nullptr;
        created = newLibraryFile(cache->path + relative, relative, cache->kind, cache);
        addOpenFileLocked(created, true);
        changeCount++;
    }
    return queueNewFile(created);
}

TLDSubFile* TLDLibraryManager::openFileInDirCache(const TWideString& name, TLDDirCache* cache)
{
    TLDFile* created;
    {
        std::lock_guard lock(filesMutex);
        const auto hit = openFilesByPath.find((cache->path + name).text);
        if (hit != openFilesByPath.end() && hit->second.file->dirCache == cache) return hit->second.main;
        for (TLDFile* file : openFiles) {
            if (filesLoading.count(file)) continue;
            if (file->dirCache == cache && getRefNameOf(file->subFiles[0], nullptr) == name) {
                return file->subFiles[0];
            }
        }
        created = newLibraryFile(cache->path + name, name, cache->kind, cache);
        addOpenFileLocked(created, true);
        changeCount++;
    }
    return queueNewFile(created);
}

TLDSubFile* TLDLibraryManager::openInventoryEntry(TLDInventoryEntry* entry)
{
    if (!entry) return nullptr;
    TLDFile* created;
    {
        std::lock_guard lock(filesMutex);
        if (TLDSubFile* open = findOpenSubFile(entry->path)) return open;
        const int kind = entry->dirCache ? entry->dirCache->kind : entry->locationKind;
        created = newLibraryFile(entry->path, entry->name, kind, entry->dirCache);
        addOpenFileLocked(created, true);
    }
    return queueNewFile(created);
}

void TLDLibraryManager::addOpenFileLocked(TLDFile* file, bool loading)
{
    openFiles.add(file);
    openFilesByPath[(file->folder + file->fileName).text] = TOpenPath{file, file->subFiles[0]};
    if (loading) filesLoading.insert(file);
}

void TLDLibraryManager::markLoadCompleted(const TLDFile* file)
{
    std::lock_guard lock(filesMutex);
    filesLoading.erase(file);
}

TLDSubFile* TLDLibraryManager::findOpenSubFile(const TWideString& path) const
{
    // Nearly every lookup is of a file already open under its path. A file
    // still loading is matched by that path alone; a loaded one that moved
    // or changed its main sub-file since is found by the walk below.
    const auto hit = openFilesByPath.find(path.text);
    if (hit != openFilesByPath.end()) {
        const TOpenPath& open = hit->second;
        if (filesLoading.count(open.file)) return open.main;
        TLDSubFile* main = open.file->subFiles[0];
        if (main == open.main && main->filePath == path) return main;
    }
    const int64_t sum = path.codePointSum();
    for (TLDFile* file : openFiles) {
        if (filesLoading.count(file)) continue;
        for (int i = 0; i < file->subFiles.count; i++) {
            TLDSubFile* subFile = file->subFiles[i];
            if (subFile->fullNameSum == sum && subFile->fullName == path) return subFile;
            if (i == 0 && subFile->filePathSum == sum && subFile->filePath == path) return subFile;
        }
    }
    return nullptr;
}

TLDFile* TLDLibraryManager::findOpenFileByPath(const TWideString& path)
{
    std::lock_guard lock(filesMutex);
    for (TLDFile* file : openFiles) {
        if (file->folder + file->fileName == path) return file;
    }
    return nullptr;
}

TLDFile* TLDLibraryManager::findOpenFileByDiskPath(const TWideString& path, bool& isShadow)
{
    std::lock_guard lock(filesMutex);
    for (TLDFile* file : openFiles) {
        isShadow = false;
        if (file->folder + file->fileName == path) return file;
        if (file->dirCache && file->dirCache->hasFolderShadow() && file->shadowPath == path) {
            isShadow = true;
            return file;
        }
    }
    isShadow = false;
    return nullptr;
}

TLDSubFile* TLDLibraryManager::getMissingFile(const TWideString& name, bool warn)
{
    changeCount++;
    TWideString key = name;
    key.flipPathSeps(true);
    TWideString spelling = key;
    key.setCase(-1);
    int position;
    if (missingFiles.findSorted(key, position)) {
        return static_cast<TLDFile*>(missingFiles.getObject(position))->subFiles[0];
    }
    if (warn && logAdmits(logLevelWarning)) {
        logMsg(nullptr, logLevelWarning, "Could not locate \"%s\".", spelling.toUTF8().c_str());
    }
    auto* placeholder = new TLDFile(spelling, skUnknown);
    // References to it keep writing the name they were read with.
    placeholder->libName = spelling;
    missingFiles.add(key, 0, placeholder);
    return placeholder->subFiles[0];
}

TLDSubFile* TLDLibraryManager::lockedMissingFile(const TWideString& name, bool warn)
{
    std::lock_guard lock(filesMutex);
    return getMissingFile(name, warn);
}

bool TLDLibraryManager::isSubFileOpen(const TLDSubFile* subFile)
{
    if (!subFile) return false;
    std::lock_guard lock(filesMutex);
    return openFiles.indexOf(subFile->file) >= 0;
}

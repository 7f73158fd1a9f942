// Creating, finding and resolving files: the only place where a TLDFile is
// created for a name or a path, so that every name is read once.
#include <memory>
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
#include "library/ld_ref_answers.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

// A file found in the library or on disk, to be loaded.
std::unique_ptr<TLDFile> newLibraryFile(const TWideString& path, const TWideString& name, int kind,
                                        TLDDirCache* cache)
{
    return std::make_unique<TLDFile>(path, name, kind, skUnknown, false, false, nullptr, cache);
}

}  // namespace

// Runs after the caller has released openFiles.mutex. The file already belongs to openFiles by
// then, so a raw pointer is enough. It must hold at least one sub-file, as element 0 is read
// unchecked.
TLDSubFile* TLDLibraryManager::queueNewFile(TLDFile* file)
{
    // Once queued the file is its worker's: the main sub-file is taken first.
    TLDSubFile* main = file->subFiles[0];
    threadManager->queueFileLoad(file);
    return main;
}

// The new file has no path, no name and no directory cache, and it is not queued: registerFile
// finishes it on the calling thread, so the returned sub-file does not wait for a worker.
TLDSubFile* TLDLibraryManager::createFile(int kind, const TSubFileHeaderProps* headerProps)
{
    auto file = std::make_unique<TLDFile>(TWideString(), TWideString(), lkNormal, kind, true, false, headerProps,
                                          nullptr);
    // Read before the move below, which leaves the local pointer empty; the object itself lives on
    // in openFiles.
    TLDSubFile* main = file->subFiles[0];
    registerFile(std::move(file), false);
    return main;
}

// Adds the file to the open list, then takes one of two ways: a worker loads it, or finishLoad
// runs right here. Both come after the block, so neither starts with openFiles.mutex held.
void TLDLibraryManager::registerFile(std::unique_ptr<TLDFile> owned, bool queueLoad)
{
    TLDFile* file;
    {
        std::lock_guard lock(openFiles.mutex);
        file = addOpenFileLocked(std::move(owned), queueLoad);
        changeCount++;
    }
    if (queueLoad) {
        threadManager->queueFileLoad(file);
    } else {
        file->finishLoad();
    }
}

// Tries in this order: a sub-file of the same document, a file already open under the resolved
// path, a new file to load. The missing placeholder is for names that do not resolve at all, so
// with noCreate a resolved file that is not open gives null even if createMissing is set.
TLDSubFile* TLDLibraryManager::getSubFile(const TWideString& name, const TWideString& refFolder,
                                          TLDSubFile* refSubFile, TWideString* outName, bool createMissing,
                                          bool noCreate)
{
    // Handled before the lock is taken, because lockedMissingFile takes openFiles.mutex itself.
    if (name.isEmpty()) {
        if (outName) *outName = name;
        return createMissing ? lockedMissingFile(name, true) : nullptr;
    }
    TWideString found = name;
    TLDSubFile* result = nullptr;
    TLDFile* created = nullptr;
    {
        std::lock_guard lock(openFiles.mutex);
        TWideString dir;
        TLDSubFile* sameDocument = nullptr;
        int kind = lkNormal;
        TLDDirCache* cache = nullptr;
        if (dirCaches.resolveReference(refSubFile, refFolder, dir, found, sameDocument, kind, cache)) {
            if (sameDocument) {
                result = sameDocument;
            } else {
                // Only this copy gets "/" separators; found keeps its spelling for outName. With
                // dir "/ldraw/parts/" and found "s\a.dat" the path looked up is
                // "/ldraw/parts/s/a.dat".
                TWideString path = found;
                path.flipPathSeps(false);
                path = dir + path;
                result = openFiles.findSubFile(path);
                if (!result && !noCreate) {
                    // Registered without raising changeCount: the count rises
                    // when the load result is processed.
                    created = addOpenFileLocked(newLibraryFile(path, found, kind, cache), true);
                    result = created->subFiles[0];
                }
            }
        } else if (createMissing) {
            result = getMissingFile(name, true);
            found = name;
        }
    }
    // Queued once the lock is gone. A thread asking for the same path in between finds the file in
    // openFiles and does not create a second one.
    if (created) threadManager->queueFileLoad(created);
    if (outName) *outName = found;
    return result;
}

// Looks in the answers kept with the referring file before resolving through getSubFile. Without a
// refSubFile, or when its file keeps no answers, each call resolves anew. A missing placeholder is
// not kept either, so its name is searched again at the next reference.
TLDSubFile* TLDLibraryManager::getRefSubFile(const TWideString& name, TLDSubFile* refSubFile,
                                             TWideString* outName, bool createMissing)
{
    TLDFile* file = refSubFile ? refSubFile->file : nullptr;
    TLDRefAnswers* answers = file ? file->refAnswers : nullptr;
    if (answers) {
        if (const TLDRefAnswers::TAnswer* known = answers->find(name)) {
            if (outName) *outName = known->settledName;
            return known->subFile;
        }
    }
    const TWideString refFolder = file ? file->folder : TWideString();
    TWideString settled;
    TLDSubFile* found = getSubFile(name, refFolder, refSubFile, &settled, createMissing, false);
    // A sub-file of the same document is found again by its name index as
    // fast as by an answer kept; keeping it would only copy the name, once
    // for each of a document's sub-files.
    if (answers && found && found->state != sfMissing && found->file != file) answers->keep(name, found, settled);
    // Has to follow keep, which still needs the text that is moved out here.
    if (outName) *outName = std::move(settled);
    return found;
}

// A path that is not on disk ends in a placeholder or null, a path below a root is resolved by its
// relative name, and what is left is opened by its full path. The helpers called ahead of the
// block lock openFiles.mutex themselves and must stay outside it.
TLDSubFile* TLDLibraryManager::openFilePath(const TWideString& path, bool createMissing)
{
    if (!fileExists(path.toUTF8())) {
        return createMissing ? lockedMissingFile(path, true) : nullptr;
    }
    TWideString relative;
    if (getRootRelativeName(path, relative)) return getRefSubFile(relative, nullptr, nullptr);
    TLDFile* created;
    {
        std::lock_guard lock(openFiles.mutex);
        if (TLDSubFile* open = openFiles.findSubFile(path)) return open;
        TWideString root;
        int kind = lkNormal;
        TLDDirCache* cache = nullptr;
        dirCaches.splitLibraryPath(path, root, relative, kind, &cache);
        // When the split names no cache, one already known for the folder is reused before a new
        // one is added, so that files opened from one folder share it.
        if (!cache) cache = dirCaches.findByPath(root, false);
        if (!cache) cache = dirCaches.addFolderCache(root, TWideString());
        created = addOpenFileLocked(newLibraryFile(path, relative, kind, cache), true);
        changeCount++;
    }
    return queueNewFile(created);
}

TLDSubFile* TLDLibraryManager::openFileInLocation(const TWideString& name, TLDLibLocation* location)
{
    TLDFile* created;
    {
        std::lock_guard lock(openFiles.mutex);
        TWideString relative = name;
        TLDDirCache* cache = location ? dirCaches.findZipCacheOf(location, relative) : nullptr;
        // Without a location, or without an archive cache for the name, nothing is registered and
        // changeCount stays as it was.
        if (!cache) return nullptr;
        created = addOpenFileLocked(newLibraryFile(cache->path + relative, relative, cache->kind, cache), true);
        changeCount++;
    }
    return queueNewFile(created);
}

// The name is relative to the cache, which must not be null: its path and kind go into the new
// file. A file already open there is returned without another load and without raising
// changeCount.
TLDSubFile* TLDLibraryManager::openFileInDirCache(const TWideString& name, TLDDirCache* cache)
{
    TLDFile* created;
    {
        std::lock_guard lock(openFiles.mutex);
        if (TLDSubFile* open = openFiles.findInDirCache(name, cache)) return open;
        created = addOpenFileLocked(newLibraryFile(cache->path + name, name, cache->kind, cache), true);
        changeCount++;
    }
    return queueNewFile(created);
}

TLDSubFile* TLDLibraryManager::openInventoryEntry(TLDInventoryEntry* entry)
{
    if (!entry) return nullptr;
    TLDFile* created;
    {
        std::lock_guard lock(openFiles.mutex);
        if (TLDSubFile* open = openFiles.findSubFile(entry->path)) return open;
        // The kind of the directory cache goes first; locationKind stands in for an entry that has
        // no cache.
        const int kind = entry->dirCache ? entry->dirCache->kind : entry->locationKind;
        created = addOpenFileLocked(newLibraryFile(entry->path, entry->name, kind, entry->dirCache), true);
    }
    return queueNewFile(created);
}

// The caller holds openFiles.mutex. The raw pointer is taken before the move, since the list owns
// the file afterwards.
TLDFile* TLDLibraryManager::addOpenFileLocked(std::unique_ptr<TLDFile> file, bool loading)
{
    TLDFile* added = file.get();
    openFiles.add(std::move(file), loading);
    return added;
}

void TLDLibraryManager::markLoadCompleted(const TLDFile* file)
{
    openFiles.markLoadCompleted(file);
}

TLDFile* TLDLibraryManager::findOpenFileByPath(const TWideString& path)
{
    std::lock_guard lock(openFiles.mutex);
    return openFiles.findByPath(path);
}

TLDFile* TLDLibraryManager::findOpenFileByDiskPath(const TWideString& path, bool& isShadow)
{
    std::lock_guard lock(openFiles.mutex);
    return openFiles.findByDiskPath(path, isShadow);
}

// Needs openFiles.mutex held; lockedMissingFile is the way in for callers without it. Spellings
// that differ in case or separators share one placeholder: "S/A.dat" and "s\a.DAT" fold to the
// same key.
TLDSubFile* TLDLibraryManager::getMissingFile(const TWideString& name, bool warn)
{
    changeCount++;
    TWideString key = name;
    key.flipPathSeps(true);
    // Copied between the two steps, with the separators unified but the case still as written, for
    // the log and the placeholder's name.
    TWideString spelling = key;
    key.setCase(-1);
    int position;
    if (missingFiles.findSorted(key, position)) {
        return static_cast<TLDFile*>(missingFiles.getObject(position))->subFiles[0];
    }
    // Reached on the way to a new placeholder, so a name that already has one is not warned about
    // again.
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
    std::lock_guard lock(openFiles.mutex);
    return getMissingFile(name, warn);
}

// Reads the file out of the sub-file, so the pointer must still be valid. Placeholders are kept in
// missingFiles and not in openFiles, so they do not count as open.
bool TLDLibraryManager::isSubFileOpen(const TLDSubFile* subFile)
{
    if (!subFile) return false;
    std::lock_guard lock(openFiles.mutex);
    return openFiles.contains(subFile->file);
}

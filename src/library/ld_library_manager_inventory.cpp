// The parts and templates inventories of the library manager: their listings,
// the start-up validation against the cache files, and the end of the header
// batch that writes the changed caches back.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/file_search.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"

#include "library/ld_bin_client.h"
#include "library/ld_dir_cache.h"
#include "library/ld_environment.h"
#include "library/ld_folder_cache.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_inventory_validation.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

const char* const cacheFileNames[2] = {"parts.inv", "templates.inv"};

bool isPartsRootKind(int kind)
{
    return kind == lkOffLibParts || kind == lkUnOffLibParts || kind == lkDonors;
}

// Appends the template files found in the folder, each with a temporary
// folder node of the kind; with skipKnown names out holds already are left out.
void addTemplateFiles(TWideStringList& out, const TWideString& folder, bool recursive, int kind, bool skipKnown)
{
    TWideString root = folder;
    root.fixDir(true, false);
    TWideStringList extensions;
    extensions.add(TWideString("ldr"));
    extensions.add(TWideString("dat"));
    TFileSearch search;
    search.setExtensions(extensions);
    search.search(root, recursive, true, false);
    for (int i = 0; i < search.results.count(); i++) {
        TWideString name = search.results[i];
        name.flipPathSeps(true);
        if (skipKnown && out.indexOf(name) >= 0) continue;
        auto* cache = new TLDFolderCache(root);
        cache->kind = kind;
        out.add(name, 0, cache);
    }
}

}  // namespace

TLDInventory* TLDLibraryManager::getInventory(int index) const
{
    return index == 0 || index == 1 ? inventories[index].get() : nullptr;
}

TLDInventoryEntry* TLDLibraryManager::findByDescription(const TWideString& text, bool ignoreCase)
{
    return inventories[0]->findByDescription(text, ignoreCase);
}

TWideString TLDLibraryManager::inventoryCachePath(int index)
{
    const TWideString folder = TLDEnvironment::currentConfigFolder();
    if (folder.isEmpty() || index < 0 || index > 1) return TWideString();
    return folder + TWideString(cacheFileNames[index]);
}

// ---- Listings ----

void TLDLibraryManager::listPartFiles(TWideStringList& out)
{
    out.clear();
    // A file of one name is listed once, from the first root holding it.
    std::unordered_set<std::wstring> known;
    std::lock_guard lock(openFiles.mutex);
    for (int i = 0; i < dirCaches.rootCount; i++) {
        if (isPartsRootKind(dirCaches[i]->kind)) dirCaches[i]->collectPartFiles(out, known);
    }
}

void TLDLibraryManager::listTemplateFiles(TWideStringList& out)
{
    out.clear();
    const TWideString defaultFolder = TLDEnvironment::currentUserFolder(ldufTemplates);
    if (!defaultFolder.isEmpty()) addTemplateFiles(out, defaultFolder, true, lkDefTemplate, false);
    for (int i = 0; i < templateLocations.count(); i++) {
        if (!templateLocations[i].isEmpty()) addTemplateFiles(out, templateLocations[i], false, lkUsrTemplate, true);
    }
}

TLDDirCache* TLDLibraryManager::findRootDirCache(int kind, int storage, const TWideString& folder,
                                                 const TWideString& archivePath)
{
    if (storage != 0 && storage != 1) return nullptr;
    if (storage == 1 && findLocationIndex(archivePath) < 0) return nullptr;
    std::lock_guard lock(openFiles.mutex);
    TLDDirCache* cache = dirCaches.findByPath(folder, true);
    return cache && cache->kind == kind && cache->isArchive == storage ? cache : nullptr;
}

// ---- Start-up and the end of the header batch ----

bool TLDLibraryManager::loadInventories(bool readCaches)
{
    threadManager->clearHeaderLoads();
    TLogSection section(logLevelProgress, TLogSection::endDone, "Validating inventories.");
    const TWideString partsCache = readCaches ? inventoryCachePath(liiParts) : TWideString();
    // The parts inventory is validated on a worker; until it is handed over,
    // the one in place counts as loading.
    inventories[liiParts]->loading = true;
    runInBackground(std::make_unique<TLDInventoryValidation>(*this, partsCache));
    // The templates are few, and their folders are settings of the GUI thread.
    TWideStringList files;
    listTemplateFiles(files);
    const TWideString templatesCache = inventoryCachePath(liiTemplates);
    if (readCaches && !templatesCache.isEmpty()) inventories[liiTemplates]->readCacheFile(templatesCache);
    std::vector<TLDInventoryEntry*> stale;
    inventories[liiTemplates]->revalidate(files, true, stale);
    for (TLDInventoryEntry* entry : stale) threadManager->queueHeaderLoad(entry);
    return true;
}

void TLDLibraryManager::saveInventories()
{
    for (int index = 0; index < 2; index++) {
        TLDInventory* inventory = inventories[index].get();
        inventory->finishHeaderBatch();
        const TWideString cachePath = inventoryCachePath(index);
        if (inventory->changed && !cachePath.isEmpty()) inventory->writeCacheFile(cachePath, true);
    }
    if (TLDBinClient* bins = TLDBinClient::current()) bins->startPartBinSync();
}

// ---- Collections ----

void TLDLibraryManager::getInventoryCategories(TWideStringList& list) const
{
    inventories[0]->collectCategories(list, nullptr, true);
    inventories[1]->collectCategories(list, nullptr, false);
}

void TLDLibraryManager::getInventoryKeywords(TWideStringList& list) const
{
    inventories[0]->collectKeywords(list, nullptr, true);
    inventories[1]->collectKeywords(list, nullptr, false);
}

#include "library/ld_inventory_validation.h"

#include "base/wide_string_list.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

TLDInventoryValidation::TLDInventoryValidation(TLDLibraryManager& manager, const TWideString& cachePath)
    : manager(manager), cachePath(cachePath)
{
}

int TLDInventoryValidation::pieceCount() const
{
    return 1;
}

void TLDInventoryValidation::runPiece(int)
{
    TWideStringList files;
    manager.listPartFiles(files);
    if (!cachePath.isEmpty()) validated.readCacheFile(cachePath);
    validated.revalidate(files, false, stale);
}

void TLDInventoryValidation::finish()
{
    TLDInventory* parts = manager.getInventory(liiParts);
    parts->takeOver(validated);
    for (TLDInventoryEntry* entry : stale) manager.threadManager->queueHeaderLoad(entry);
    // Both inventories form one batch, whose end is posted even when nothing
    // was queued, so the caches are settled on the next result tick.
    manager.threadManager->queueHeaderLoad(nullptr);
}

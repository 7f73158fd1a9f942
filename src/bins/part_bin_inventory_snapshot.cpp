#include "bins/part_bin_inventory_snapshot.h"

#include <limits>

#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"

namespace {

std::unique_ptr<TLDInventoryEntry> copyEntry(const TLDInventoryEntry& entry)
{
    auto copy = std::make_unique<TLDInventoryEntry>(entry.inventory);
    copy->state = entry.state;
    copy->path = entry.path;
    copy->modTime = entry.modTime;
    copy->name = entry.name;
    copy->nameLower = entry.nameLower;
    copy->description = entry.description;
    copy->descriptionLower = entry.descriptionLower;
    copy->category = entry.category;
    copy->categoryLower = entry.categoryLower;
    copy->fileType = entry.fileType;
    copy->fileTypeLower = entry.fileTypeLower;
    copy->keywords.addStrings(entry.keywords);
    copy->keywordsLower.addStrings(entry.keywordsLower);
    copy->dirCache = entry.dirCache;
    copy->locationKind = entry.locationKind;
    copy->hasOtherLines = entry.hasOtherLines;
    copy->isAlias = entry.isAlias;
    copy->isShortcut = entry.isShortcut;
    copy->isPhysicalColour = entry.isPhysicalColour;
    copy->isHidden = entry.isHidden;
    return copy;
}

}  // namespace

TPartBinInventorySnapshot::TPartBinInventorySnapshot() = default;

TPartBinInventorySnapshot::~TPartBinInventorySnapshot() = default;

std::shared_ptr<const TPartBinInventorySnapshot> TPartBinInventorySnapshot::take()
{
    auto snapshot = std::make_shared<TPartBinInventorySnapshot>();
    // While header loads run it stays empty: their batch's end syncs again.
    snapshot->fill(std::numeric_limits<int>::max());
    return snapshot;
}

int64_t TPartBinInventorySnapshot::shapeOfInventories()
{
    int64_t state = 0;
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TLDInventory* inventory = libMan ? libMan->getInventory(index) : nullptr;
        if (inventory) state = state * 31 + inventory->lastHeaderLoad * 1000003 + inventory->count();
    }
    return state;
}

bool TPartBinInventorySnapshot::inventoriesLoading() const
{
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TLDInventory* inventory = libMan ? libMan->getInventory(index) : nullptr;
        if (inventory && inventory->loading) return true;
    }
    return false;
}

void TPartBinInventorySnapshot::restart()
{
    for (auto& copy : copies) copy.clear();
    shape = shapeOfInventories();
    complete = false;
}

bool TPartBinInventorySnapshot::fill(int maxEntries)
{
    if (complete) return true;
    if (inventoriesLoading()) return false;
    if (shape != shapeOfInventories()) restart();
    int budget = maxEntries;
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TLDInventory* inventory = libMan ? libMan->getInventory(index) : nullptr;
        if (!inventory) continue;
        TOwningArray<TLDInventoryEntry>& copy = copies[index];
        copy.ensureCapacity(inventory->count());
        for (int i = copy.count; i < inventory->count() && budget > 0; i++, budget--) {
            copy.add(copyEntry(*inventory->getEntry(i)));
        }
        if (copy.count < inventory->count()) return false;
    }
    complete = true;
    return true;
}

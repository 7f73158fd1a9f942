#include "bins/part_bin_inventory_snapshot.h"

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
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TLDInventory* inventory = libMan ? libMan->getInventory(index) : nullptr;
        if (!inventory) continue;
        snapshot->copies[index].ensureCapacity(inventory->count());
        for (int i = 0; i < inventory->count(); i++) snapshot->copies[index].add(copyEntry(*inventory->getEntry(i)));
    }
    return snapshot;
}

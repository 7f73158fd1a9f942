#include "bins/part_bin_search_group.h"

#include "bins/part_bin_part_item.h"
#include "bins/part_bin_use_rec.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"

namespace {

// Changes with every header batch that changed an inventory and with its size.
int64_t inventoryState()
{
    int64_t state = 0;
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TLDInventory* inventory = libMan ? libMan->getInventory(index) : nullptr;
        if (inventory) state = state * 31 + inventory->lastHeaderLoad * 1000003 + inventory->count();
    }
    return state;
}

}  // namespace

TPartBinSearchGroup::TPartBinSearchGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkSearch)
{
}

TPartBinSearchGroup::~TPartBinSearchGroup() = default;

bool TPartBinSearchGroup::needsContentSync(int64_t) { return builtFrom != inventoryState(); }

bool TPartBinSearchGroup::needsWorkerSync()
{
    builtFrom = inventoryState();
    pending.clear();
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TLDInventory* inventory = libMan ? libMan->getInventory(index) : nullptr;
        if (!inventory) continue;
        pending.ensureCapacity(pending.count + inventory->count());
        for (int i = 0; i < inventory->count(); i++) {
            pending.add(std::make_unique<TPartBinPartItem>(this, *inventory->getEntry(i), partBinNoColorCode, index));
        }
    }
    return true;
}

void TPartBinSearchGroup::syncItems() { sortArray(pending); }

void TPartBinSearchGroup::syncItemsDone()
{
    items.swap(pending);
    pending.clear();
    changeCount++;
    postChanged();
}

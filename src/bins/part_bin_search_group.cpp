/*
 * Rebuilds the group's items in steps shared between the GUI thread and a worker. When the shape
 * of the inventories has changed, needsWorkerSync takes a snapshot, syncItems builds and sorts
 * pending from it, and syncItemsDone swaps the result into items. The order matters: syncItems
 * builds nothing without a snapshot, and the shown items stay untouched until the swap.
 */
#include "bins/part_bin_search_group.h"

#include "bins/part_bin_entry.h"
#include "bins/part_bin_inventory_snapshot.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_search_cell_list.h"
#include "bins/part_bin_vocabulary.h"

TPartBinSearchGroup::TPartBinSearchGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkSearch)
{
}

TPartBinSearchGroup::~TPartBinSearchGroup() = default;

std::unique_ptr<TPartBinCellList> TPartBinSearchGroup::newCellList(TPartBinViewState* viewState, bool firstLevel)
{
    return std::make_unique<TPartBinSearchCellList>(viewState, this, firstLevel);
}

bool TPartBinSearchGroup::needsContentSync(int64_t)
{
    return builtFrom != TPartBinInventorySnapshot::shapeOfInventories();
}

bool TPartBinSearchGroup::needsWorkerSync()
{
    // The shape is noted before the snapshot is fetched, so a later change of the inventories
    // makes needsContentSync ask for another build.
    builtFrom = TPartBinInventorySnapshot::shapeOfInventories();
    snapshot = partBinMan ? partBinMan->syncSnapshot() : TPartBinInventorySnapshot::take();
    pending.clear();
    return true;
}

void TPartBinSearchGroup::syncItems()
{
    if (!snapshot) return;
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TOwningArray<TPartBinEntry>& entries = snapshot->entries(index);
        // Room is reserved on top of the items that earlier indexes already added.
        pending.ensureCapacity(pending.count + entries.count);
        for (const TPartBinEntry* entry : entries) {
            pending.add(std::make_unique<TPartBinPartItem>(this, *entry, partBinNoColorCode, index));
        }
    }
    sortArray(pending);
    // The last job to let the copy go frees it, on its worker.
    snapshot.reset();
}

void TPartBinSearchGroup::syncItemsDone()
{
    // After the swap pending holds the old items, which the clear then releases.
    items.swap(pending);
    pending.clear();
    changeCount++;
    postChanged();
}

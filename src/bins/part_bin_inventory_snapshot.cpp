/*
 * Copies the library's entries slice by slice into arrays that no longer depend on the
 * inventories, then answers category searches on the copy. Each call of fill goes on where the
 * last one stopped, and starts over when the inventories' shape has changed in between. Searches
 * must wait for a complete copy, because the category index is built once and not renewed.
 */
#include "bins/part_bin_inventory_snapshot.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

#include "bins/part_bin_entry.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "library/ld_library_manager.h"

TPartBinInventorySnapshot::TPartBinInventorySnapshot() = default;

TPartBinInventorySnapshot::~TPartBinInventorySnapshot() = default;

std::shared_ptr<const TPartBinInventorySnapshot> TPartBinInventorySnapshot::take()
{
    // Filled through a non-const pointer and returned as const, so receivers can read the copy but
    // not fill it.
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
        // Multiplying by 31 makes the order of the inventories count. With header load 2 and 10
        // entries, then 1 and 5, the state is 2000016 and then 2000016 * 31 + 1000008 = 63000504.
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
    // Taken as copying starts, so any later difference shows that the inventories changed under
    // the copy.
    shape = shapeOfInventories();
    complete = false;
}

bool TPartBinInventorySnapshot::fill(int maxEntries)
{
    // A complete copy stays as it is, even when the inventories change or load afterwards.
    if (complete) return true;
    if (inventoriesLoading()) return false;
    if (shape != shapeOfInventories()) restart();
    // One budget serves both inventories: if 500 are allowed and the first lacks 300, up to 200 of
    // the second follow.
    int budget = maxEntries;
    for (int index = pbsiParts; index < pbsiCount; index++) {
        const TLDInventory* inventory = libMan ? libMan->getInventory(index) : nullptr;
        if (!inventory) continue;
        TOwningArray<TPartBinEntry>& copy = copies[index];
        copy.ensureCapacity(inventory->count());
        // Starting at copy.count keeps each entry at the same position as in its inventory.
        for (int i = copy.count; i < inventory->count() && budget > 0; i++, budget--) {
            copy.add(std::make_unique<TPartBinEntry>(*inventory->getEntry(i)));
        }
        if (copy.count < inventory->count()) return false;
    }
    complete = true;
    return true;
}

const TPartBinInventorySnapshot::TCategoryIndex& TPartBinInventorySnapshot::categoryIndex(int sourceInv) const
{
    // Several workers may ask at the same time; one builds the index while the others wait for it.
    std::call_once(indexed[sourceInv], [this, sourceInv] {
        TCategoryIndex& index = indexes[sourceInv];
        std::unordered_map<std::wstring, size_t> slots;
        const TOwningArray<TPartBinEntry>& copy = copies[sourceInv];
        for (int i = 0; i < copy.count; i++) {
            const TWideString& category = copy[i]->categoryLower;
            // A new category gets the next free slot, a known one returns its old slot. For
            // "brick", "plate", "brick" the positions become {0, 2} and {1}.
            const auto [slot, added] = slots.try_emplace(category.text, index.categories.size());
            if (added) {
                index.categories.push_back(category);
                index.positions.emplace_back();
            }
            index.positions[slot->second].push_back(i);
        }
    });
    return indexes[sourceInv];
}

std::vector<int> TPartBinInventorySnapshot::entriesOfCategories(
    int sourceInv, const std::function<bool(const TWideString&)>& accepted) const
{
    const TCategoryIndex& index = categoryIndex(sourceInv);
    std::vector<int> found;
    // The test runs once per category and not once per entry, which keeps searches over many
    // entries short.
    for (size_t c = 0; c < index.categories.size(); c++) {
        if (accepted(index.categories[c])) found.insert(found.end(), index.positions[c].begin(), index.positions[c].end());
    }
    // Several categories interleave: back to inventory order.
    std::sort(found.begin(), found.end());
    return found;
}

#pragma once
// TPartBinInventorySnapshot: copies of the parts and templates inventories'
// entries for one synchronisation, with what the groups read of them
// (TPartBinEntry). The workers that build the groups read only the copies, so
// the GUI thread stays free to revalidate the inventories and the header
// loads to refresh them meanwhile. Copying every entry takes longer than a
// frame, so the GUI thread fills the copy a slice at a time; the groups read
// it only once it is complete.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/owning_array.h"
#include "base/wide_string.h"

struct TPartBinEntry;

class TPartBinInventorySnapshot {
public:
    // Copies both inventories of the library manager (empty without one) at once.
    static std::shared_ptr<const TPartBinInventorySnapshot> take();
    TPartBinInventorySnapshot();
    ~TPartBinInventorySnapshot();
    TPartBinInventorySnapshot(const TPartBinInventorySnapshot&) = delete;
    TPartBinInventorySnapshot& operator=(const TPartBinInventorySnapshot&) = delete;

    // GUI thread: copies up to maxEntries further entries; true once the copy
    // is complete. While header loads refresh an inventory its entries change
    // on the workers, so nothing is copied; a copy that an inventory changed
    // under starts again.
    bool fill(int maxEntries);
    bool isComplete() const { return complete; }
    // Changes with every header batch that changed an inventory and with
    // their sizes.
    static int64_t shapeOfInventories();

    // The entries of an inventory (TPartBinSourceInv) in inventory order.
    const TOwningArray<TPartBinEntry>& entries(int sourceInv) const { return copies[sourceInv]; }
    // Any thread, once the copy is complete: the positions, in inventory
    // order, of the entries of an inventory whose lower-cased category is
    // accepted. The entries are grouped by category once, on the first call,
    // for every group of the synchronisation.
    std::vector<int> entriesOfCategories(int sourceInv,
                                         const std::function<bool(const TWideString&)>& accepted) const;

private:
    bool inventoriesLoading() const;
    void restart();

    // The positions of an inventory's entries by their lower-cased category.
    struct TCategoryIndex {
        std::vector<TWideString> categories;
        std::vector<std::vector<int>> positions;
    };
    const TCategoryIndex& categoryIndex(int sourceInv) const;

    TOwningArray<TPartBinEntry> copies[2];
    mutable std::once_flag indexed[2];
    mutable TCategoryIndex indexes[2];
    int64_t shape = -1;   // what the inventories looked like when the copy began
    bool complete = false;
};

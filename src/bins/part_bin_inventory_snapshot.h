#pragma once
// TPartBinInventorySnapshot: copies of the parts and templates inventories'
// entries, taken on the GUI thread for one synchronisation. The workers that
// build filter groups read only the copies, so the GUI thread stays free to
// revalidate the inventories and the header loads to refresh them meanwhile.
#include <cstdint>
#include <memory>

#include "base/owning_array.h"

struct TLDInventoryEntry;

class TPartBinInventorySnapshot {
public:
    // Copies both inventories of the library manager (empty without one).
    static std::shared_ptr<const TPartBinInventorySnapshot> take();
    TPartBinInventorySnapshot();
    ~TPartBinInventorySnapshot();
    TPartBinInventorySnapshot(const TPartBinInventorySnapshot&) = delete;
    TPartBinInventorySnapshot& operator=(const TPartBinInventorySnapshot&) = delete;

    // The entries of an inventory (TPartBinSourceInv) in inventory order.
    const TOwningArray<TLDInventoryEntry>& entries(int sourceInv) const { return copies[sourceInv]; }

private:
    TOwningArray<TLDInventoryEntry> copies[2];
};

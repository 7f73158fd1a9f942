#pragma once
// TLDInventoryValidation: the start-up validation of the parts inventory on a
// worker. Reading a cache of a quarter million lines and checking it against
// the library's listing held the GUI thread long enough to delay the first
// picture of a model, and nothing drawn needs it. The piece fills an
// inventory no other thread sees; the finish, on the GUI thread, hands its
// entries to the library manager's and queues their header loads and the
// batch's end. Until then the manager's inventory says it is loading, so the
// part bin copies nothing of it.
#include <vector>

#include "base/wide_string.h"
#include "library/ld_background_task.h"
#include "library/ld_inventory.h"

class TLDLibraryManager;
struct TLDInventoryEntry;

class TLDInventoryValidation : public TLDBackgroundTask {
public:
    // cachePath: the cache read first, none when empty.
    TLDInventoryValidation(TLDLibraryManager& manager, const TWideString& cachePath);

    int pieceCount() const override;
    void runPiece(int piece) override;
    void finish() override;

private:
    TLDLibraryManager& manager;
    const TWideString cachePath;
    TLDInventory validated;
    std::vector<TLDInventoryEntry*> stale;
};

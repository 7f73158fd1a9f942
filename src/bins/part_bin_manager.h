#pragma once
// TPartBinManager: the one part bin manager of the process; it syncs the
// content of the part bin groups in the background.

#include <memory>

#include "app/action_list.h"
#include "bins/part_bin_view.h"

class TPartBinManager {
public:
    TPartBinManager();
    TPartBinManager(const TPartBinManager&) = delete;
    TPartBinManager& operator=(const TPartBinManager&) = delete;
    virtual ~TPartBinManager() = default;

    // At the end of every inventory header batch: syncs the group contents
    // again in the background, as one batch of group syncs on the workers.
    void startBackgroundSync();
    // On the GUI thread when the last group sync of a background batch ended.
    void backgroundSyncDone();

    // A new part bin window, docked or floating; the caller adds it to the
    // window list.
    std::unique_ptr<TPartBinView> newView(bool docked);

    // Highlight the part under the pointer.
    bool useHotTracking = true;
    // The commands that need no bin window, owned and registered.
    TActionList globalActions{true, true};
};

// The process-wide part bin manager; null while none exists.
extern TPartBinManager* partBinMan;

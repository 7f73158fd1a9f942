#pragma once
// TPartBinManager: the one part bin manager of the process; it syncs the
// content of the part bin groups in the background.

class TPartBinManager {
public:
    TPartBinManager() = default;
    TPartBinManager(const TPartBinManager&) = delete;
    TPartBinManager& operator=(const TPartBinManager&) = delete;
    virtual ~TPartBinManager() = default;

    // At the end of every inventory header batch: syncs the group contents
    // again in the background, as one batch of group syncs on the workers.
    void startBackgroundSync();
    // On the GUI thread when the last group sync of a background batch ended.
    void backgroundSyncDone();

    // Highlight the part under the pointer.
    bool useHotTracking = true;
};

// The process-wide part bin manager; null while none exists.
extern TPartBinManager* partBinMan;

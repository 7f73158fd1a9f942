#pragma once
// TPartBinSnapshotFill: the round trip through the library's workers that
// gives the part bin manager its next turn at copying the inventories: the
// job itself does nothing, its result on the GUI thread copies the next slice.
#include "library/ld_group_sync.h"

class TPartBinSnapshotFill : public TLDGroupSync {
public:
    void syncContent() override {}
    void logSyncDone() override;
};

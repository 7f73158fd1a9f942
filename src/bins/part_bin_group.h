#pragma once
// TPartBinGroup: one group of the part bin. Its content is synced on a worker
// thread and the end of the sync is reported on the GUI thread.
#include "base/wide_string.h"
#include "library/ld_group_sync.h"

class TPartBinGroup : public TLDGroupSync {
public:
    TPartBinGroup() = default;
    TPartBinGroup(const TPartBinGroup&) = delete;
    TPartBinGroup& operator=(const TPartBinGroup&) = delete;
    ~TPartBinGroup() override = default;

    // The sync job, run on a worker thread.
    void syncContent() override;
    // On the GUI thread once the sync job has ended: reports the group's size.
    void logSyncDone() override;

    TWideString name;
    int itemCount = 0;   // items the group holds
};

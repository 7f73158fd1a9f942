#pragma once
// TLDGroupSync: content that the library's workers bring up to date in the
// background for a folder above it (a part bin group): the sync runs on a
// worker thread, its end is reported on the GUI thread.
class TLDGroupSync {
public:
    virtual ~TLDGroupSync() = default;

    // The sync job, run on a worker thread.
    virtual void syncContent() = 0;
    // On the GUI thread once the sync job has ended.
    virtual void logSyncDone() = 0;
};

/*
 * Asks the manager for the next snapshot slice once the job is done.
 */
#include "bins/part_bin_snapshot_fill.h"

#include "bins/part_bin_manager.h"

void TPartBinSnapshotFill::logSyncDone()
{
    if (partBinMan) partBinMan->fillSnapshotSlice();
}

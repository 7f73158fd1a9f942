#include "library/ld_thread.h"

#include "base/logger.h"
#include "bins/part_bin_group.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_thread_manager.h"

void TLDThread::operator()()
{
    TLDJob job;
    while (manager->takeJob(job)) runJob(job);
}

void TLDThread::runJob(const TLDJob& job)
{
    switch (job.kind) {
    case jkFileLoad:
        job.file->load();
        manager->fileLoadDone(job.file);
        break;
    case jkRenderPrep:
        manager->renderPrepDone(job.subFile, job.subFile->prepData());
        break;
    case jkHeaderLoad:
        job.entry->loadHeader();
        manager->headerLoadDone(job.entry);
        break;
    case jkGroupSync:
        job.group->syncContent();
        manager->groupSyncDone(job.group);
        break;
    default:
        logOutOfSync("TLDThread::operator()() -> bogus work given to thread!");
        break;
    }
}

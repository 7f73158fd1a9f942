/*
 * Swaps a meta's whole record between two copies held since construction, so the mutation must be
 * created before the meta takes the new record.
 */
#include "ldraw/lines/mirror_info_mutation.h"

#include "ldraw/lines/vnk_mirror_info_meta_line.h"

TMirrorInfoMutation::TMirrorInfoMutation(TMutationList* owner, TVNKMirrorInfoMetaLine* meta,
                                         const TMirrorInfo& newRecord)
    : TMutation(meta, owner), meta(meta), oldRecord(meta->info), newRecord(newRecord)
{
}

void TMirrorInfoMutation::apply() { meta->setInfo(newRecord); }

bool TMirrorInfoMutation::undo()
{
    meta->setInfo(oldRecord);
    return true;
}

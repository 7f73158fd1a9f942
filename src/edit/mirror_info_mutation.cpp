/*
 * Changes a mirror record through setInfo() and builds the one-record step around such a change.
 */
#include "edit/mirror_info_mutation.h"

#include <memory>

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

TMutationList* makeMirrorInfoStep(TEditManagerSession* session, TVNKMirrorInfoMetaLine* meta,
                                  const TMirrorInfo& record)
{
    // The list has to exist first because the record takes it as its owner. It is returned as a
    // raw pointer that nothing here keeps, so the caller takes it over; the record has not been
    // applied yet.
    auto* step = new TMutationList(session, hubChannelChangeLineProps);
    step->add(std::make_unique<TMirrorInfoMutation>(step, meta, record));
    return step;
}

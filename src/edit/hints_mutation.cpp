/*
 * Switches a HINTS meta between two whole records held by value, so undo and a repeated apply need
 * no other state.
 */
#include "edit/hints_mutation.h"

#include "ldraw/lines/vnk_hints_meta_line.h"

THintsMutation::THintsMutation(TMutationList* owner, TVNKHintsMetaLine* meta, const THintsInfo& newRecord)
    : TMutation(meta, owner), meta(meta), oldRecord(meta->info), newRecord(newRecord)
{
}

void THintsMutation::apply() { meta->setInfo(newRecord); }

bool THintsMutation::undo()
{
    meta->setInfo(oldRecord);
    return true;
}

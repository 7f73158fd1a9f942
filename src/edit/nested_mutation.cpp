/*
 * Forwards the calls to the inner step, which runs its own records and notifies before the outer
 * step goes on to its next record.
 */
#include "edit/nested_mutation.h"

void TNestedMutation::apply() { inner->apply(); }

bool TNestedMutation::undo()
{
    inner->undo();
    return true;
}

bool TNestedMutation::concernsSubfile(TLDSubFile* subFile) const { return inner->concernsSubfile(subFile); }

bool TNestedMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return inner->concernsAnyFile(files);
}

bool TNestedMutation::changesPartUsage() const { return inner->changesPartUsage(); }

// The session's undo history: registering, undoing and redoing steps.
#include "edit/edit_manager_session.h"
#include "edit/nested_mutation.h"

void TEditManagerSession::registerStep(std::unique_ptr<TMutationList> step) { undoHistory.registerStep(std::move(step)); }

std::unique_ptr<TMutationList> TEditManagerSession::makeRemoveInsertStep(TMutationList*& removal,
                                                                         TMutationList*& insertion,
                                                                         std::unique_ptr<TMutation> first)
{
    auto outer = std::make_unique<TMutationList>(this, hubChannelNone);
    outer->add(std::move(first));
    auto removed = std::make_unique<TMutationList>(this, hubChannelChangeLinesRemoved);
    auto inserted = std::make_unique<TMutationList>(this, hubChannelChangeLinesInserted);
    removal = removed.get();
    insertion = inserted.get();
    outer->add(std::make_unique<TNestedMutation>(std::move(removed)));
    outer->add(std::make_unique<TNestedMutation>(std::move(inserted)));
    return outer;
}

void TEditManagerSession::registerApplied(std::unique_ptr<TMutationList> step)
{
    undoHistory.registerApplied(std::move(step));
}

bool TEditManagerSession::undoStep()
{
    // Floating lines are the newest change, though their step is registered
    // only once they are placed: undo takes them away instead of a step
    // made before them.
    if (pickMode == pmFloatCopies || pickMode == pmFloatPaste) return cancelAction();
    return undoHistory.undo();
}

bool TEditManagerSession::redoStep() { return undoHistory.redo(); }

bool TEditManagerSession::canUndo() const
{
    return pickMode == pmFloatCopies || pickMode == pmFloatPaste || undoHistory.canUndo();
}

void TEditManagerSession::purgeUndoHistory(const TGrowArray<TLDFile*>& files) { undoHistory.purgeFiles(files); }

void TEditManagerSession::truncateUndoHistory(int index) { undoHistory.truncate(index); }

void TEditManagerSession::followStepCount()
{
    if (curStep <= 0) return;
    const bool atLast = curStep >= stepCountSeen;
    setCurStepNr(atLast ? getStepCount() : curStep, false);
}

void TEditManagerSession::refreshCurStep()
{
    // Clamping into the present step count is the step setter's own rule.
    setCurStepNr(getCurStepNr(), false);
}

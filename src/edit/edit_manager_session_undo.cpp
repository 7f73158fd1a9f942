// The session's undo history: registering, undoing and redoing steps.
#include "edit/edit_manager_session.h"

void TEditManagerSession::registerStep(std::unique_ptr<TMutationList> step) { undoHistory.registerStep(std::move(step)); }

void TEditManagerSession::registerApplied(std::unique_ptr<TMutationList> step)
{
    undoHistory.registerApplied(std::move(step));
}

bool TEditManagerSession::undoStep() { return undoHistory.undo(); }

bool TEditManagerSession::redoStep() { return undoHistory.redo(); }

void TEditManagerSession::purgeUndoHistory(const TGrowArray<TLDFile*>& files) { undoHistory.purgeFiles(files); }

void TEditManagerSession::truncateUndoHistory(int index) { undoHistory.truncate(index); }

void TEditManagerSession::refreshCurStep()
{
    // Clamping into the present step count is the step setter's own rule.
    setCurStepNr(getCurStepNr(), false);
}

/*
 * Passes a sub-file's questions on to its editing session through one static object without data.
 * The methods use the session without testing it, so callers must hand over a real one.
 */
#include "edit/editor_session_link.h"

#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"

void TEditorSessionLink::install()
{
    static TEditorSessionLink link;
    TSubFileSessionLink::install(&link);
}

void TEditorSessionLink::releaseSubFile(TEditManagerSession* session, const TLDSubFile* subFile)
{
    // A session that shows another sub-file by now keeps it.
    if (session->subFile == subFile) session->forgetSubFile();
}

bool TEditorSessionLink::showsSteps(const TEditManagerSession* session) const { return session->showSteps; }

int TEditorSessionLink::currentStep(TEditManagerSession* session) const { return session->getCurStepNr(); }

int TEditorSessionLink::editLevel(const TEditManagerSession* session) const { return session->editLevel; }

int TEditorSessionLink::updateEditLevel(TEditManagerSession* session) const
{
    // Without a sub-file the level is not worked out, and slNone is the answer.
    if (!session->subFile) return slNone;
    session->updateEditLevel();
    return session->editLevel;
}

int TEditorSessionLink::selectionStamp(const TEditManagerSession* session) const
{
    return session->selection.stamp;
}

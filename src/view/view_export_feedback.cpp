/*
 * Passes an export job's progress, messages and questions to the shell's dialogs. The dialog made
 * by startProgress serves the later steps until closeProgress destroys it. Without a shell the job
 * runs on unseen, and questions are answered with cancel.
 */
#include "view/view_export_feedback.h"

#include "app/dialogs/kit/progress_dlg.h"
#include "app/shell/env_manager.h"

TViewExportFeedback::TViewExportFeedback() = default;

// Defined here because deleting the dialog needs the complete TProgressDlg, which the header only
// declares.
TViewExportFeedback::~TViewExportFeedback() = default;

void TViewExportFeedback::startProgress(const TWideString& title, const TWideString& message, int maximum)
{
    progress.reset(envMan ? envMan->createProgressDlg() : nullptr);
    if (progress) progress->start(title, message, maximum);
}

bool TViewExportFeedback::stepProgress(const TWideString& message)
{
    // Stays false without a dialog, so such a job is never cancelled from here.
    bool cancelled = false;
    if (progress) progress->step(cancelled, message, 1);
    return cancelled;
}

void TViewExportFeedback::finishProgress()
{
    if (progress) progress->finish();
}

void TViewExportFeedback::closeProgress() { progress.reset(); }

void TViewExportFeedback::showMessage(const TWideString& text)
{
    if (envMan) envMan->runMessage(text);
}

TExportFeedback::TAnswer TViewExportFeedback::confirm(const TWideString& question, bool withCancel)
{
    if (!envMan) return answerCancel;
    switch (envMan->runConfirm(TWideString("Confirm"), question, withCancel ? 1 : 0)) {
    case TEnvManager::answerYes: return answerYes;
    case TEnvManager::answerNo: return answerNo;
    default: return answerCancel;
    }
}

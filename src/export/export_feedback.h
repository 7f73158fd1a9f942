#pragma once
// TExportFeedback: what an export job shows the user and asks while it runs:
// the progress dialog with its abort button, the message boxes of its outcome
// and the overwrite question. The jobs live below the toolkit; the views fill
// it with the shell's dialogs (which the dialog gateway answers in tests).
#include "base/wide_string.h"

class TExportFeedback {
public:
    enum TAnswer : int { answerYes = 0, answerNo = 1, answerCancel = 2 };

    virtual ~TExportFeedback() = default;

    // Opens the progress dialog at position 0 of maximum.
    virtual void startProgress(const TWideString& title, const TWideString& message, int maximum) = 0;
    // Advances it by one step with the message; true when the user asked to stop.
    virtual bool stepProgress(const TWideString& message) = 0;
    // Fills the bar (a run that stops early).
    virtual void finishProgress() = 0;
    virtual void closeProgress() = 0;
    // A message box with the text, under the default title.
    virtual void showMessage(const TWideString& text) = 0;
    // A question titled "Confirm" with Yes and No, and Cancel when asked for.
    virtual TAnswer confirm(const TWideString& question, bool withCancel) = 0;
};

#pragma once
// TViewExportFeedback: an export job's dialogs as the shell shows them: its
// progress dialog (with the abort button), message boxes and the overwrite
// question. The dialog gateway answers each of them in tests.
#include <memory>

#include "export/export_feedback.h"

class TProgressDlg;

class TViewExportFeedback : public TExportFeedback {
public:
    TViewExportFeedback();
    ~TViewExportFeedback() override;

    void startProgress(const TWideString& title, const TWideString& message, int maximum) override;
    bool stepProgress(const TWideString& message) override;
    void finishProgress() override;
    void closeProgress() override;
    void showMessage(const TWideString& text) override;
    TAnswer confirm(const TWideString& question, bool withCancel) override;

private:
    std::unique_ptr<TProgressDlg> progress;
};

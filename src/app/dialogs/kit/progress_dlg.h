#pragma once
// TProgressDlg: the progress of a long run on the GUI thread, with a position
// out of a maximum, a message and the user's abort button. It shows the
// toolkit's progress dialog (application-modal, hidden once the maximum is
// reached, with elapsed, estimated and remaining time), parented to the main
// frame. With scripted answers the dialog is not shown: the answer to
// "progress" says at which update the abort button is pressed. Made through
// TEnvManager::createProgressDlg; owned by its user.
#include <memory>

#include "base/wide_string.h"
#include "library/ld_progress.h"

class wxProgressDialog;

class TProgressDlg : public TLDProgress {
public:
    TProgressDlg();
    TProgressDlg(const TProgressDlg&) = delete;
    TProgressDlg& operator=(const TProgressDlg&) = delete;
    // Closes the dialog.
    ~TProgressDlg() override;

    // Opens the dialog at position 0.
    void start(const TWideString& title, const TWideString& message, int maximum) override;
    // Advances by n, at least by 1, within 0..maximum, showing the message.
    void step(bool& cancelled, const TWideString& message, int n) override;
    void step(bool& cancelled, int n);
    // Moves to the position (clamped to 0..maximum), showing the message; a
    // position that is already the current one does not touch the dialog.
    // cancelled gets whether the user pressed abort, also when the position
    // stood still: pollers see the abort. True while below the maximum.
    bool setPos(int newPos, bool& cancelled, const TWideString& message) override;
    bool setPos(int newPos, bool& cancelled) override;
    // The position becomes the maximum (the dialog hides itself).
    void finish() override;
    int currentPosition() const override { return position; }

    TWideString title;
    TWideString message;
    int position = 0;
    int maximum = 0;
    int updates = 0;   // how often the dialog was updated

protected:
    // Whether the user asked to stop.
    virtual bool isCancelled();

private:
    // Shows the position (and the message when given); notes an abort.
    void update(const TWideString* newMessage);

    std::unique_ptr<wxProgressDialog> dlg;
    bool aborted = false;
    int scriptedAbortAt = 0;   // the update at which the scripted abort comes; 0: none
};

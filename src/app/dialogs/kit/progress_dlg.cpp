/*
 * Tracks a position within 0..maximum and passes each change to the toolkit's progress dialog, if
 * there is one. start must come first, since it sets the maximum that the other calls clamp to.
 * step, setPos and finish go through update, which counts the calls and notes an abort from the
 * user or the script.
 */
#include "app/dialogs/kit/progress_dlg.h"

#include <wx/progdlg.h>

#include <algorithm>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/main_frame.h"

TProgressDlg::TProgressDlg() = default;

// Defined here, where wxProgressDialog is a complete type, because the unique_ptr has to delete
// it.
TProgressDlg::~TProgressDlg() = default;

void TProgressDlg::start(const TWideString& newTitle, const TWideString& newMessage, int newMaximum)
{
    title = newTitle;
    message = newMessage;
    // A negative maximum becomes 0, which keeps the bounds of the later clamps in order.
    maximum = std::max(newMaximum, 0);
    position = 0;
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        TScriptedAnswer answer;
        if (script->take("progress", title, message, answer) && answer.button == "cancel") {
            // An answer of "3" aborts at the third update. The result is at least 1, because 0
            // means no scripted abort.
            scriptedAbortAt = std::max(TWideString(answer.value, true).toInt(1), 1);
        }
        return;
    }
    if (!toolkitCanShow("progress")) return;
    // The toolkit's dialog needs a range of at least 1.
    dlg = std::make_unique<wxProgressDialog>(str2wx(title), str2wx(message), std::max(maximum, 1), mainFrame,
                                             wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME |
                                                 wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME);
}

void TProgressDlg::update(const TWideString* newMessage)
{
    if (newMessage) message = *newMessage;
    updates++;
    if (scriptedAbortAt > 0 && updates >= scriptedAbortAt) aborted = true;
    if (!dlg) return;
    // The dialog accepts no value above its range, so the position is capped to it.
    const int shown = std::min(position, dlg->GetRange());
    const bool goOn = newMessage ? dlg->Update(shown, str2wx(*newMessage)) : dlg->Update(shown);
    // An abort is kept: later updates never clear the flag.
    if (!goOn) aborted = true;
}

void TProgressDlg::step(bool& cancelled, const TWideString& newMessage, int n)
{
    // At position 8 of 10, a step of 5 ends at 10; a step of 0 or less still moves by 1.
    position = std::clamp(position + std::max(n, 1), 0, maximum);
    update(&newMessage);
    cancelled = isCancelled();
}

void TProgressDlg::step(bool& cancelled, int n)
{
    position = std::clamp(position + std::max(n, 1), 0, maximum);
    update(nullptr);
    cancelled = isCancelled();
}

bool TProgressDlg::setPos(int newPos, bool& cancelled, const TWideString& newMessage)
{
    const int clamped = std::clamp(newPos, 0, maximum);
    // An unchanged position skips update, so a new message is not shown and the update count
    // stands still.
    if (clamped != position) {
        position = clamped;
        update(&newMessage);
    }
    cancelled = isCancelled();
    return position < maximum;
}

bool TProgressDlg::setPos(int newPos, bool& cancelled)
{
    const int clamped = std::clamp(newPos, 0, maximum);
    if (clamped != position) {
        position = clamped;
        update(nullptr);
    }
    cancelled = isCancelled();
    return position < maximum;
}

void TProgressDlg::finish()
{
    position = maximum;
    update(nullptr);
}

// The dialog is asked as well, so an abort pressed since the last update is seen even when the
// position has not moved.
bool TProgressDlg::isCancelled() { return aborted || (dlg && dlg->WasCancelled()); }

#pragma once
// How the editing options dialogs run: the dialog is built and loaded from
// the caller's record; the user works it, or a scripted answer sets its
// controls and presses its button. "Accept" may refuse (a message, and the
// dialog stays open: the next scripted answer goes on working it). Only an
// accepted run stores the controls into the record.
#include <wx/dialog.h>

#include <string>

#include "app/scripted_answers.h"

// The dialog class holds: controlsIO(record, store), applyScripted(words of
// the answer), acceptRefused() (true when "Accept" keeps the dialog open),
// shownText() (what the dialog opened with, recorded with a scripted answer)
// and the static title().
template <class TDialog, class TRecord, class... TArgs>
bool runOptionsDlg(wxWindow* parent, TRecord& record, TArgs... args)
{
    TScriptedAnswers* script = activeScriptedAnswers();
    if (!toolkitCanShow("dialog")) return false;
    TDialog dialog(parent, args...);
    dialog.controlsIO(record, false);
    if (!script) {
        if (dialog.ShowModal() != wxID_OK) return false;
    } else {
        for (;;) {
            TScriptedAnswer answer;
            if (!script->take("dialog", TWideString(TDialog::title()), TWideString(), answer, dialog.shownText())) {
                return false;
            }
            if (answer.button != "accept") return false;
            dialog.applyScripted(answer.value);
            if (!dialog.acceptRefused()) break;
        }
    }
    dialog.controlsIO(record, true);
    return true;
}

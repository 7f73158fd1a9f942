#pragma once
// How the editing options dialogs run: the dialog is built and loaded from
// the caller's record; the user works it, or a scripted answer sets its
// controls and presses its button. "Accept" may refuse (a message, and the
// dialog stays open: the next scripted answer goes on working it). Only an
// accepted run stores the controls into the record.
#include <wx/dialog.h>

#include <functional>
#include <string>

#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "base/logger.h"

// Hands each word of a scripted answer to apply; a word that works no
// control fails loudly: an error line, and a failure of the answers.
inline void applyScriptedWords(const std::string& value, const char* title,
                               const std::function<bool(const std::string&)>& apply)
{
    for (const std::string& word : scriptedWords(value)) {
        if (apply(word)) continue;
        if (TScriptedAnswers* script = activeScriptedAnswers()) script->failures++;
        logMsg(nullptr, logLevelError, "Scripted answers: \"%s\" works no control of the dialog \"%s\".",
               word.c_str(), title);
    }
}

// The dialog class holds: controlsIO(record, store), applyScripted(words of
// the answer), acceptRefused() (true when "Accept" keeps the dialog open),
// shownText() (what the dialog opened with, recorded with a scripted answer)
// and the static title(); a dialog class that serves under several titles
// names the one it runs under.
template <class TDialog, class TRecord, class... TArgs>
bool runOptionsDlgTitled(const char* title, wxWindow* parent, TRecord& record, TArgs... args)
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
            if (!script->take("dialog", TWideString(title), TWideString(), answer, dialog.shownText())) {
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

template <class TDialog, class TRecord, class... TArgs>
bool runOptionsDlg(wxWindow* parent, TRecord& record, TArgs... args)
{
    return runOptionsDlgTitled<TDialog>(TDialog::title(), parent, record, args...);
}

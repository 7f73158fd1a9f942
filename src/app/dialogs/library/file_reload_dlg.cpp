/*
 * Asks which externally changed files to reload and writes the answer into the active flag of each
 * file's handler; the reloading itself is not done here. Each row carries its handler as client
 * data, so rows and handlers stay paired without a second list. One dialog is open at a time, and
 * changes scheduled meanwhile reach it through the event hub as further rows. A script drives the
 * same accept and discard paths as the user.
 */
#include "app/dialogs/library/file_reload_dlg.h"

#include <wx/checklst.h>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/standard_dialog_bodies.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
#include "base/path_utils.h"

// Points to the running dialog, or is null when none runs; execute sets and clears it.
TFileReloadDlg* openFileReloadDlg = nullptr;

namespace {

const char* const reloadTitle = "File reload";

// The rows' texts, for the record of a scripted answer.
TWideString rowsText(const wxCheckListBox& list)
{
    TWideString text;
    for (unsigned i = 0; i < list.GetCount(); i++) text += TWideString(i ? "; " : "") + wx2str(list.GetString(i));
    return text;
}

// Ticks the rows by the values ("1" ticked, "0" not); rows without a value
// keep their tick.
void applyTicks(wxCheckListBox& list, const std::string& ticks)
{
    // The row advances only on "0" or "1", so separators are ignored: "1,0" ticks the first row
    // and unticks the second.
    unsigned row = 0;
    for (char c : ticks) {
        if (row >= list.GetCount()) return;
        if (c != '0' && c != '1') continue;
        list.Check(row++, c == '1');
    }
}

}  // namespace

TWideString fileReloadRowText(const TWideString& path)
{
    const TWideString quote("\"");
    return quote + extractFileName(path) + quote + TWideString(" in ") + quote + extractFileDir(path, true) + quote;
}

TFileReloadDlg::TFileReloadDlg(wxWindow* parent, const std::vector<TFileChangeHandler*>& pending)
    : TCheckListDlg(parent, TWideString(reloadTitle),
                    TWideString("The following files have been externally changed, do you want to reload them?")),
      pending(pending)
{
    hubSubscribe(this, hubChannelFileChangeScheduled);
}

bool TFileReloadDlg::execute(wxWindow* parent, const std::vector<TFileChangeHandler*>& pending)
{
    // False means only that a dialog is already open. When nothing can be shown the result is
    // still true, and the handlers keep their flags.
    if (openFileReloadDlg) return false;
    TScriptedAnswers* script = activeScriptedAnswers();
    if (!script && !toolkitCanShow("file reload")) return true;
    TFileReloadDlg dialog(parent, pending);
    openFileReloadDlg = &dialog;
    dialog.createContent();
    dialog.addButtons();
    if (script) {
        dialog.runScripted();
    } else {
        dialog.ShowModal();
    }
    // The dialog is a local object, so the pointer must be cleared before it goes out of scope.
    openFileReloadDlg = nullptr;
    return true;
}

void TFileReloadDlg::runScripted()
{
    TScriptedAnswers& script = *activeScriptedAnswers();
    TScriptedAnswer answer;
    // The answer ticks the rows and presses the button; while the dialog
    // stays open (a discard not confirmed), the next answer works it.
    while (!endedWith && script.take("reload", TWideString(reloadTitle), rowsText(*checkList), answer)) {
        if (answer.button == "accept") {
            // The ticks must be set before the press, because accepting reads them from the rows.
            applyTicks(*checkList, answer.value);
            setScriptedControl(this, "button", "press");
        } else if (answer.button == "discard") {
            setScriptedControl(this, "wxID_CANCEL", "press");
        } else {
            return;
        }
    }
}

void TFileReloadDlg::createContent()
{
    // The base content comes first, since addRow needs the check list to exist.
    TCheckListDlg::createContent();
    for (TFileChangeHandler* handler : pending) addRow(handler);
}

void TFileReloadDlg::addRow(TFileChangeHandler* handler)
{
    // The list box does not own this pointer, so the handler must outlive its row.
    const int row = checkList->Append(str2wx(fileReloadRowText(handler->path)), handler);
    checkList->Check(row, handler->active);
}

TFileChangeHandler* TFileReloadDlg::rowHandler(int row) const
{
    return static_cast<TFileChangeHandler*>(checkList->GetClientData(row));
}

bool TFileReloadDlg::onDiscard()
{
    const TWideString title("Confirm");
    const TWideString question("Reload nothing, are you sure?");
    const int answer = envMan ? envMan->runConfirm(title, question) : showConfirm(title, question, false);
    // Without a clear yes the dialog stays open and no flag has changed.
    if (answer != caYes) return false;
    for (unsigned row = 0; row < checkList->GetCount(); row++) rowHandler(row)->active = false;
    return true;
}

bool TFileReloadDlg::onAccept()
{
    bool anyTicked = false;
    for (unsigned row = 0; row < checkList->GetCount(); row++) anyTicked = anyTicked || checkList->IsChecked(row);
    // Accepting with nothing ticked means the same as discarding, so it asks the same question,
    // and a "no" returns to the rows.
    if (!anyTicked) return onDiscard();
    for (unsigned row = 0; row < checkList->GetCount(); row++) rowHandler(row)->active = checkList->IsChecked(row);
    return true;
}

void TFileReloadDlg::onEvent(TEvent* event)
{
    // Only the scheduled-change class carries a handler.
    if (event->channel != hubChannelFileChangeScheduled || event->getGroup() != fileChangeEventGroup) return;
    // The cast relies on the channel and group test above, which is what identifies the event's
    // class. A notice without a handler adds no row.
    auto* notice = static_cast<TFileChangeNotice*>(event);
    if (notice->scheduled) addRow(notice->scheduled);
}

/*
 * Asks a question or shows a note, and reports both whether the user went on and the state of the
 * check box. The constructor builds the controls according to the kind, and execute then either
 * shows the dialog modally or lets runScripted press its buttons unseen. The modal path takes its
 * result from the ShowModal code, the scripted one from the proceeded flag, so the affirmative
 * button's handler serves both.
 */
#include "app/dialogs/kit/notice_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int noticeBorder = 5;
// The button row: affirmative, negative, the stretching space, the box.
constexpr int noticeRowColumns = 4;
// Counted from 0, so this is the third column, where a question has its spacer between the buttons
// and the box.
constexpr int noticeStretchColumn = 2;

}  // namespace

TNoticeDlg::TNoticeDlg(wxWindow* parent, const TWideString& message, const TWideString& hint,
                       const TWideString& title, int kind)
    : wxDialog(parent, wxID_ANY, str2wx(title), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id")
{
    const bool note = kind == nmkNote;
    mainSizer = new wxFlexGridSizer(2, 1, 0, 0);
    messageLabel = new wxStaticText(this, wxNewId(), str2wx(message), wxDefaultPosition, wxDefaultSize, 0,
                                    "ID_STATICTEXT1");
    if (!hint.isEmpty()) messageLabel->SetToolTip(str2wx(hint));
    mainSizer->Add(messageLabel, 1, wxALL | wxALIGN_CENTER, noticeBorder);
    auto* row = new wxFlexGridSizer(1, noticeRowColumns, 0, 0);
    row->AddGrowableCol(noticeStretchColumn);
    proceedButton = new wxButton(this, wxNewId(), wxGetTranslation(note ? "Ok" : "Yes / Proceed"), wxDefaultPosition,
                                 wxDefaultSize, 0, wxDefaultValidator, "ID_BUTTON1");
    proceedButton->SetDefault();
    row->Add(proceedButton, 1, wxALL | wxALIGN_CENTER, noticeBorder);
    // For a note cancelButton stays null, and runScripted relies on that to know there is no
    // negative button to press.
    if (!note) {
        // The standard cancel id lets wxDialog itself end the dialog with wxID_CANCEL on this
        // button, on Escape and on the close box, so a question needs no handlers of its own for
        // them.
        cancelButton = new wxButton(this, wxID_CANCEL,
                                    wxGetTranslation(kind == nmkRememberedQuestion ? "No" : "Cancel"),
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "ID_BUTTON2");
        row->Add(cancelButton, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, noticeBorder);
        row->Add(-1, -1, 1, wxALL | wxEXPAND | wxALIGN_CENTER_HORIZONTAL, noticeBorder);
    }
    dontAskBox = new wxCheckBox(this, wxNewId(), wxGetTranslation(note ? "Don't show again" : "Don't ask again"),
                                wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX1");
    dontAskBox->SetToolTip(wxGetTranslation("If checked, this notification won't be shown again and a positive "
                                            "answer will be assumed for all situations."));
    row->Add(dontAskBox, 1, wxALL | wxALIGN_CENTER, noticeBorder);
    mainSizer->Add(row, 1, wxTOP | wxEXPAND | wxALIGN_CENTER_VERTICAL, noticeBorder);
    setDialogSizer(this, mainSizer);
    refitOnEachShow(*this);
    proceedButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // The flag is set even when the dialog is not modal: a scripted press arrives without
        // ShowModal, where EndModal must not be called.
        proceeded = true;
        if (IsModal()) EndModal(wxID_OK);
    });
    // Without a negative button the close box and Escape still answer no.
    if (note) {
        // Takes Escape out of wxDialog's own handling, leaving the key hook below to answer it.
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_ESCAPE) {
                EndModal(wxID_CANCEL);
            } else {
                // Other keys must be passed on, or Enter, Tab and Space would no longer reach the
                // controls.
                event.Skip();
            }
        });
    }
    setWindowIcon(this);
}

bool TNoticeDlg::execute(wxWindow* parent, const TWideString& message, const TWideString& hint,
                         const TWideString& title, int kind, bool& dontAsk)
{
    // When nothing can be shown, a note counts as acknowledged and a question as declined; dontAsk
    // keeps the caller's value.
    if (!toolkitCanShow("notice")) return kind == nmkNote;
    TNoticeDlg dialog(parent, message, hint, title, kind);
    if (TScriptedAnswers* script = activeScriptedAnswers()) return dialog.runScripted(*script, kind, dontAsk);
    const bool proceeded = dialog.ShowModal() == wxID_OK;
    // The box is read for a negative answer too. The dialog lives on the stack, so its controls
    // still exist after ShowModal returns.
    dontAsk = dialog.dontAskBox->GetValue();
    return proceeded;
}

bool TNoticeDlg::runScripted(TScriptedAnswers& script, int kind, bool& dontAsk)
{
    TScriptedAnswer answer;
    // With no scripted answer the result is the same as when the toolkit cannot show the dialog,
    // and dontAsk is again left alone.
    if (!script.take("notice", wx2str(GetTitle()), wx2str(messageLabel->GetLabel()), answer)) {
        return kind == nmkNote;
    }
    if (answer.value == "dontask") setScriptedControl(this, "ID_CHECKBOX1", "1");
    // No, cancel and, for a note, the close box that stands for them close
    // the dialog unproceeded.
    if (answer.button == "yes" || answer.button == "ok") setScriptedControl(this, "ID_BUTTON1", "press");
    else if (cancelButton) setScriptedControl(this, "ID_BUTTON2", "press");
    // For a note, an answer other than "yes" or "ok" presses nothing, so proceeded is still false
    // here while the box is reported all the same.
    dontAsk = dontAskBox->GetValue();
    return proceeded;
}

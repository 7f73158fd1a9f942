/*
 * Asks a yes-or-no question or shows a note, and returns the answer with the state of the check
 * box. A scripted answer is tried first, then whether a window can be shown at all; only then is
 * the dialog built, run modally and read. dontAsk is only ever set to true, so the caller's value
 * survives an unticked box.
 */
#include "app/notice_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/scripted_answers.h"
#include "app/wx_text.h"

namespace {

constexpr int noticeBorder = 5;

bool scriptedNotice(TScriptedAnswers& script, const TWideString& text, const TWideString& title, int kind,
                    bool& dontAsk)
{
    TScriptedAnswer answer;
    // Without an answer a note counts as read and a question as declined.
    if (!script.take("notice", title, text, answer)) return kind == nmkNote;
    if (answer.value == "dontask") dontAsk = true;
    return answer.button == "yes" || answer.button == "ok";
}

}  // namespace

bool TNoticeDlg::execute(wxWindow* parent, const TWideString& text, const TWideString& detail,
                         const TWideString& title, int kind, bool& dontAsk)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) return scriptedNotice(*script, text, title, kind, dontAsk);
    // Same outcome as a script that has no answer: nothing is shown, so no question is agreed to.
    if (!toolkitCanShow("notice")) return kind == nmkNote;
    wxDialog dialog(parent, wxID_ANY, str2wx(title), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "id");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, wxID_ANY, str2wx(text), wxDefaultPosition, wxDefaultSize, 0,
                                 "ID_STATICTEXT1"),
                0, wxALL | wxEXPAND, noticeBorder);
    if (!detail.isEmpty()) {
        column->Add(new wxStaticText(&dialog, wxID_ANY, str2wx(detail), wxDefaultPosition, wxDefaultSize, 0,
                                     "ID_STATICTEXT2"),
                    0, wxALL | wxEXPAND, noticeBorder);
    }
    auto* box = new wxCheckBox(&dialog, wxID_ANY, kind == nmkNote ? "Don't show again" : "Don't ask again",
                               wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX1");
    column->Add(box, 0, wxALL, noticeBorder);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (kind == nmkNote) {
        buttons->Add(new wxButton(&dialog, wxID_OK, "Ok", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                  "ID_BUTTON1"),
                     1, wxALL | wxALIGN_CENTER, noticeBorder);
    } else {
        buttons->Add(new wxButton(&dialog, wxID_YES, "Yes / Proceed", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_BUTTON1"),
                     1, wxALL | wxALIGN_CENTER, noticeBorder);
        // The caption differs by kind, but both carry wxID_NO and so give the same answer.
        buttons->Add(new wxButton(&dialog, wxID_NO, kind == nmkRememberedQuestion ? "No" : "Cancel",
                                  wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "ID_BUTTON2"),
                     1, wxALL | wxALIGN_CENTER, noticeBorder);
        // Escape and the window's close button then act as this button.
        dialog.SetEscapeId(wxID_NO);
    }
    // Yes and No end the modal loop with their own ids.
    dialog.SetAffirmativeId(kind == nmkNote ? wxID_OK : wxID_YES);
    // Caught at the dialog for whichever button was pressed; ticking the check box sends another
    // event type and leaves the dialog open.
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) { dialog.EndModal(event.GetId()); });
    column->Add(buttons, 0, wxEXPAND, noticeBorder);
    dialog.SetSizerAndFit(column);
    dialog.Centre(wxBOTH);
    const int pressed = dialog.ShowModal();
    // The tick counts whichever button ended the dialog, also after a No.
    if (box->GetValue()) dontAsk = true;
    return pressed == wxID_YES || pressed == wxID_OK || (kind == nmkNote);
}

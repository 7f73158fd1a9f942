#include "app/dialogs/kit/text_view_dlg.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dialog_sizing.h"
#include "app/dialogs/kit/scripted_answers.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int textViewBorder = 4;
constexpr int textViewButtonBorder = 5;
constexpr int textViewMinWidth = 400;
constexpr int textViewMinHeight = 200;
constexpr int textViewPointSize = 11;

}  // namespace

TTextViewDlg::TTextViewDlg(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
               "id")
{
    mainSizer = new wxFlexGridSizer(2, 1, 0, 0);
    mainSizer->AddGrowableCol(0);
    mainSizer->AddGrowableRow(0);
    textCtrl = new wxTextCtrl(this, wxNewId(), wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP, wxDefaultValidator, "ID_TEXTCTRL1");
    textCtrl->SetMinSize(wxSize(textViewMinWidth, textViewMinHeight));
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(textViewPointSize);
    textCtrl->SetFont(font);
    mainSizer->Add(textCtrl, 0, wxALL | wxEXPAND, textViewBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    closeButton = new wxButton(this, wxID_CANCEL, wxGetTranslation("Close"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_BUTTON1");
    closeButton->SetDefault();
    closeButton->SetToolTip(wxGetTranslation("Close dialog"));
    row->Add(closeButton, 0, 0, 0);
    row->AddStretchSpacer();
    mainSizer->Add(row, 1, wxALL | wxEXPAND, textViewBorder);
    setDialogSizer(this, mainSizer);
    // "Close" and Escape close the viewer as its close box does.
    closeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(true); });
    Bind(wxEVT_CLOSE_WINDOW, &TTextViewDlg::onClose, this);
    setWindowIcon(this);
}

void TTextViewDlg::onClose(wxCloseEvent&)
{
    if (IsModal()) {
        EndModal(wxID_CANCEL);
        return;
    }
    // A top-level window is destroyed at the next idle time, not in here.
    Destroy();
}

TWideString TTextViewDlg::viewText(const TWideStringList& lines)
{
    TWideString text;
    lines.toText(text);
    return text;
}

bool TTextViewDlg::execute(wxWindow* parent, const TWideStringList& lines, const TWideString& title, bool modal)
{
    if (!toolkitCanShow("text view")) return true;
    auto* dialog = new TTextViewDlg(parent, wxID_ANY);
    dialog->SetTitle(str2wx(title));
    dialog->textCtrl->SetValue(str2wx(viewText(lines)));
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        // The text recorded is what the viewer holds; "close" presses its button.
        TScriptedAnswer answer;
        if (script->take("text", title, wx2str(dialog->textCtrl->GetValue()), answer) && answer.button == "close") {
            setScriptedControl(dialog, "ID_BUTTON1", "press");
        }
        // Closed or not, no one is left to read it.
        dialog->Destroy();
        return true;
    }
    if (!modal) {
        dialog->Show();
        return true;
    }
    dialog->ShowModal();
    dialog->Destroy();
    return true;
}

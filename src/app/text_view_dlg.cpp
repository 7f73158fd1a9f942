/*
 * Joins the lines into one text and, while a script is active, hands it over instead of opening a
 * window. Otherwise a modal, resizable dialog shows the text, and execute returns once that is
 * closed.
 */
#include "app/text_view_dlg.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/scripted_answers.h"
#include "app/wx_text.h"

namespace {

constexpr int textViewBorder = 5;
constexpr int textViewTextWidth = 600;
constexpr int textViewTextHeight = 400;

}  // namespace

void TTextViewDlg::execute(wxWindow* parent, const TWideStringList& lines, const TWideString& caption)
{
    TWideString text;
    for (int i = 0; i < lines.count(); i++) text += lines[i] + TWideString("\n");
    // Asked before the toolkit check, so a scripted run needs no display. The answer is dropped,
    // as there is nothing to choose.
    if (TScriptedAnswers* script = activeScriptedAnswers()) {
        TScriptedAnswer answer;
        script->take("text", caption, text, answer);
        return;
    }
    if (!toolkitCanShow("text view")) return;
    wxDialog dialog(parent, wxID_ANY, str2wx(caption), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "id");
    // The dialog lives on the stack and deletes its controls and sizer with itself.
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* view = new wxTextCtrl(&dialog, wxID_ANY, str2wx(text), wxDefaultPosition,
                                wxSize(textViewTextWidth, textViewTextHeight),
                                wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL, wxDefaultValidator, "ID_TEXTCTRL1");
    column->Add(view, 1, wxALL | wxEXPAND, textViewBorder);
    auto* close = new wxButton(&dialog, wxID_OK, "Close", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "ID_BUTTON1");
    close->SetToolTip("Close this window");
    column->Add(close, 0, wxALL | wxALIGN_CENTER, textViewBorder);
    dialog.SetEscapeId(wxID_OK);
    // Fitted before centring, which needs the final size.
    dialog.SetSizerAndFit(column);
    dialog.Centre(wxBOTH);
    dialog.ShowModal();
}

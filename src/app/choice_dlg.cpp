#include "app/choice_dlg.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/scripted_answers.h"
#include "app/wx_text.h"

namespace {

constexpr int choiceBorder = 5;
constexpr int choiceListWidth = 400;
constexpr int choiceListHeight = 200;

// The text recorded for a scripted answer: the message and the options.
TWideString askedText(const TWideString& message, const TWideStringList& options)
{
    TWideString text = message;
    for (int i = 0; i < options.count(); i++) text += TWideString(i ? " | " : ": ") + options[i];
    return text;
}

int scriptedChoice(TScriptedAnswers& script, const TWideString& title, const TWideString& message,
                   const TWideStringList& options)
{
    TScriptedAnswer answer;
    if (!script.take("choice", title, askedText(message, options), answer) || answer.button != "select") return -1;
    const int index = TWideString(answer.value, true).toInt(-1);
    return index >= 0 && index < options.count() ? index : -1;
}

}  // namespace

int TChoiceDlg::execute(wxWindow* parent, const TWideString& title, const TWideString& message,
                        const TWideStringList& options, const TWideStringList* descriptions, int preset)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) return scriptedChoice(*script, title, message, options);
    if (!toolkitCanShow("choice")) return -1;
    wxDialog dialog(parent, wxID_ANY, str2wx(title), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "id");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, wxID_ANY, str2wx(message), wxDefaultPosition, wxDefaultSize, 0,
                                 "ID_STATICTEXT1"),
                0, wxALL | wxEXPAND, choiceBorder);
    wxArrayString rows;
    for (int i = 0; i < options.count(); i++) rows.Add(str2wx(options[i]));
    auto* list = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, wxSize(choiceListWidth, choiceListHeight), rows,
                               wxLB_SINGLE, wxDefaultValidator, "ID_LISTBOX1");
    column->Add(list, 1, wxALL | wxEXPAND, choiceBorder);
    wxStaticText* description = nullptr;
    if (descriptions) {
        description = new wxStaticText(&dialog, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                       "ID_STATICTEXT2");
        column->Add(description, 0, wxALL | wxEXPAND, choiceBorder);
    }
    auto showDescription = [&]() {
        const int at = list->GetSelection();
        if (description && at >= 0 && at < descriptions->count()) description->SetLabel(str2wx((*descriptions)[at]));
    };
    list->Bind(wxEVT_LISTBOX, [&](wxCommandEvent&) { showDescription(); });
    list->Bind(wxEVT_LISTBOX_DCLICK, [&](wxCommandEvent&) { dialog.EndModal(wxID_OK); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* select = new wxButton(&dialog, wxID_OK, "Select", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                "ID_BUTTON1");
    select->SetToolTip("Choose selected option");
    auto* cancel = new wxButton(&dialog, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTON2");
    cancel->SetToolTip("Cancel action (choose none)");
    buttons->Add(select, 1, wxALL | wxALIGN_CENTER, choiceBorder);
    buttons->Add(cancel, 1, wxALL | wxALIGN_CENTER, choiceBorder);
    column->Add(buttons, 0, wxEXPAND, choiceBorder);
    if (preset >= 0 && preset < options.count()) list->SetSelection(preset);
    showDescription();
    select->SetDefault();
    dialog.SetSizerAndFit(column);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK) return -1;
    return list->GetSelection() == wxNOT_FOUND ? -1 : list->GetSelection();
}

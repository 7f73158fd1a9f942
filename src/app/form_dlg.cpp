/*
 * Builds a modal dialog from a form's fields, one grid row each, and copies the values back after
 * OK. The controls are kept in field order, so the same index pairs a control with its field on
 * the way back. A scripted answer, or a toolkit that cannot show the dialog, ends the call before
 * any window is made.
 */
#include "app/form_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

#include "app/dlg_form.h"
#include "app/scripted_answers.h"
#include "app/wx_text.h"

namespace {

constexpr int formBorder = 5;
constexpr int formTextWidth = 320;
constexpr int formLinesHeight = 120;
constexpr int formLabelColumns = 2;

// No matching answer counts as a refusal, as does any button other than "accept".
bool scriptedAccept(TScriptedAnswers& script, const TDlgForm& form)
{
    TScriptedAnswer answer;
    return script.take("dialog", form.name, form.title, answer) && answer.button == "accept";
}

wxWindow* createControl(wxDialog& dialog, const TDlgField& field)
{
    switch (field.kind) {
    case dfkFlag: {
        auto* box = new wxCheckBox(&dialog, wxID_ANY, str2wx(field.label), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, field.key);
        box->SetValue(field.flag);
        return box;
    }
    case dfkChoice: {
        wxArrayString rows;
        for (const TWideString& choice : field.choices) rows.Add(str2wx(choice));
        auto* list = new wxChoice(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, rows, 0, wxDefaultValidator,
                                  field.key);
        // An index outside the rows, such as -1 or 3 with three choices, leaves the list without a
        // selection; readControl then keeps the field's index unless the user picks a row.
        if (field.choice >= 0 && field.choice < static_cast<int>(field.choices.size())) list->SetSelection(field.choice);
        return list;
    }
    case dfkLines:
        return new wxTextCtrl(&dialog, wxID_ANY, str2wx(field.text), wxDefaultPosition,
                              wxSize(formTextWidth, formLinesHeight), wxTE_MULTILINE, wxDefaultValidator, field.key);
    default:
        return new wxTextCtrl(&dialog, wxID_ANY, str2wx(field.text), wxDefaultPosition, wxSize(formTextWidth, -1), 0,
                              wxDefaultValidator, field.key);
    }
}

// The static casts rely on field.kind being the same as when createControl chose the control's
// class.
void readControl(wxWindow* control, TDlgField& field)
{
    switch (field.kind) {
    case dfkFlag: field.flag = static_cast<wxCheckBox*>(control)->GetValue(); break;
    case dfkChoice: {
        const int at = static_cast<wxChoice*>(control)->GetSelection();
        if (at != wxNOT_FOUND) field.choice = at;
        break;
    }
    default: field.text = wx2str(static_cast<wxTextCtrl*>(control)->GetValue()); break;
    }
}

}  // namespace

bool TFormDlg::execute(wxWindow* parent, TDlgForm& form)
{
    if (TScriptedAnswers* script = activeScriptedAnswers()) return scriptedAccept(*script, form);
    if (!toolkitCanShow("options")) return false;
    // The dialog lives on the stack and destroys its child controls with it, so the values must be
    // read before returning.
    wxDialog dialog(parent, wxID_ANY, str2wx(form.title), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog");
    auto* grid = new wxFlexGridSizer(formLabelColumns, formBorder, formBorder);
    // Column 1 holds the controls: it takes the extra width when the user widens the dialog.
    grid->AddGrowableCol(1);
    std::vector<wxWindow*> controls;
    for (const TDlgField& field : form.fields) {
        // A check box carries its own label.
        const wxString label = field.kind == dfkFlag ? wxString() : str2wx(field.label);
        // An empty label still fills its cell, which keeps the check box in the control column.
        grid->Add(new wxStaticText(&dialog, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        wxWindow* control = createControl(dialog, field);
        grid->Add(control, 1, wxEXPAND);
        controls.push_back(control);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 1, wxALL | wxEXPAND, formBorder);
    column->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, formBorder);
    dialog.SetSizerAndFit(column);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK) return false;
    for (size_t i = 0; i < controls.size(); i++) readControl(controls[i], form.fields[i]);
    return true;
}

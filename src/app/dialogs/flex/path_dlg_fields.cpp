/*
 * Creates the text, choice and check box controls of the flexible part dialogs, each with a window
 * name and a tooltip that is translated here, so callers pass the untranslated text.
 */
#include "app/dialogs/flex/path_dlg_fields.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_choice_list.h"

wxTextCtrl* makeFlexText(wxWindow* parent, const char* name, const char* tip)
{
    auto* text = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, name);
    text->SetToolTip(wxGetTranslation(tip));
    return text;
}

wxChoice* makeFlexChoice(wxWindow* parent, const char* name, const char* tip, const char* const* names, int count)
{
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, name);
    // The choice starts with value 0; a dialog selects the record's value later, when it loads.
    fillEnumChoice(choice, 0, names, count);
    choice->SetToolTip(wxGetTranslation(tip));
    return choice;
}

wxCheckBox* makeFlexCheck(wxWindow* parent, const char* label, const char* name, const char* tip)
{
    // A null label gives a box without text, for rows whose caption stands in its own cell, and
    // keeps the null pointer away from wxGetTranslation.
    auto* box = new wxCheckBox(parent, wxID_ANY, label ? wxGetTranslation(label) : wxString(), wxDefaultPosition,
                               wxDefaultSize, 0, wxDefaultValidator, name);
    box->SetToolTip(wxGetTranslation(tip));
    return box;
}

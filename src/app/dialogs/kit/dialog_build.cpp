/*
 * Makes buttons and text fields with a window name and an optional tool tip, and destroys dialogs
 * for their owning pointer. The controls belong to the parent window, so callers do not delete
 * them. The name is passed on untranslated, which keeps it the same in all languages.
 */
#include "app/dialogs/kit/dialog_build.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

wxButton* makeNamedButton(wxWindow* parent, int id, const char* caption, const char* name, const char* tip)
{
    auto* button = new wxButton(parent, id, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, name);
    if (tip) button->SetToolTip(wxGetTranslation(tip));
    return button;
}

wxTextCtrl* makeNamedField(wxWindow* parent, const char* name, const char* tip, int width)
{
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, wxDefaultCoord), 0,
                                 wxDefaultValidator, name);
    if (tip) field->SetToolTip(wxGetTranslation(tip));
    return field;
}

// Destroy lets the toolkit delete a top-level window once its pending events are handled, which a
// plain delete would not wait for.
void TDialogDestroyer::operator()(wxDialog* dialog) const { dialog->Destroy(); }

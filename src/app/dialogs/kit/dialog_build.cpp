#include "app/dialogs/kit/dialog_build.h"

#include <wx/button.h>
#include <wx/dialog.h>

wxButton* makeNamedButton(wxWindow* parent, int id, const char* caption, const char* name, const char* tip)
{
    auto* button = new wxButton(parent, id, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, name);
    if (tip) button->SetToolTip(wxGetTranslation(tip));
    return button;
}

void TDialogDestroyer::operator()(wxDialog* dialog) const { dialog->Destroy(); }

/*
 * Creates translated, named buttons and ties a dialog's layout, placement and destruction to the
 * toolkit's own events and window lifetime.
 */
#include "app/dialog_build.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

wxButton* makeNamedButton(wxWindow* parent, int id, const char* caption, const char* name, const char* tip)
{
    auto* button = new wxButton(parent, id, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, name);
    if (tip) button->SetToolTip(wxGetTranslation(tip));
    return button;
}

void fitWhenShown(wxDialog* dialog)
{
    dialog->Bind(wxEVT_SHOW, [dialog](wxShowEvent& event) {
        if (event.IsShown()) {
            dialog->GetSizer()->Layout();
            dialog->Fit();
            dialog->Centre(wxBOTH);
        }
        // Lets the other handlers of the show event run too.
        event.Skip();
    });
}

// Destroy() lets the toolkit delete a dialog once its pending events are handled, which a plain
// delete would not wait for.
void TDialogDestroyer::operator()(wxDialog* dialog) const { dialog->Destroy(); }

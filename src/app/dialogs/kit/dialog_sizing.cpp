/*
 * Fits dialogs to their sizers, once when the sizer is set and again on being shown. The dialog
 * owns the sizer after setDialogSizer.
 */
#include "app/dialogs/kit/dialog_sizing.h"

#include <wx/dialog.h>
#include <wx/sizer.h>

void setDialogSizer(wxDialog* dialog, wxSizer* sizer)
{
    dialog->SetSizer(sizer);
    sizer->Fit(dialog);
    sizer->SetSizeHints(dialog);
    dialog->Centre(wxBOTH);
}

void refitOnEachShow(wxDialog& dialog)
{
    dialog.Bind(wxEVT_SHOW, [&dialog](wxShowEvent& event) {
        if (event.IsShown()) {
            dialog.Layout();
            dialog.Fit();
            dialog.Centre(wxBOTH);
        }
        // Skipped so that other show handlers still run.
        event.Skip();
    });
}

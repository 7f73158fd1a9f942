/*
 * Lets the user enter a movement either as a new position or as a vector, and keeps the typed
 * fields in the caller's input. The controls are filled from input, each switch of mode goes
 * through input to be converted, and the accept button copies the fields back before closing. When
 * execute answers false, input may still hold fields from an earlier switch, so only a true result
 * stands for a confirmed movement.
 */
#include "app/manual_move_dlg.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/manual_move_input.h"
#include "app/transform_dlg_controls.h"

bool TManualMoveDlg::execute(wxWindow* parent, TManualMoveInput& input)
{
    wxDialog dialog(parent, wxID_ANY, wxGetTranslation("Manual movement"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id");
    auto* top = new wxFlexGridSizer(3, 1, 0, 0);
    auto* modePanel = new wxPanel(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* modes = new wxFlexGridSizer(1, 2, 0, 0);
    // wxRB_GROUP starts the group that the next button joins, so choosing one clears the other.
    auto* position = new wxRadioButton(modePanel, wxID_ANY, wxGetTranslation("New position"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    position->SetToolTip(wxGetTranslation("Coordinates are the new position of the selection"));
    auto* vector = new wxRadioButton(modePanel, wxID_ANY, wxGetTranslation("Movement vector"));
    vector->SetToolTip(wxGetTranslation("Coordinates are added to the existing ones"));
    modes->Add(position, 1, wxALL | wxALIGN_CENTER, transformDlgBorder);
    modes->Add(vector, 1, wxALL | wxALIGN_CENTER, transformDlgBorder);
    modePanel->SetSizer(modes);
    top->Add(modePanel, 1, wxALIGN_CENTER_VERTICAL, 0);

    auto* coordinates = new wxFlexGridSizer(1, 7, 0, 0);
    addDlgLabel(&dialog, coordinates, "Coordinates");
    const TVectorCtrls fields = addDlgVectorFields(
        &dialog, coordinates, {"X Position / Movement", "Y Position / Movement", "Z Position / Movement"});
    top->Add(coordinates, 1, wxALIGN_CENTER, 0);

    auto* buttons = new wxFlexGridSizer(1, 3, 0, 0);
    buttons->AddGrowableCol(2);
    wxButton* accept = addDlgAcceptButton(&dialog, buttons);
    addDlgDiscardButton(&dialog, buttons);
    addDlgLabel(&dialog, buttons, "All coordinates are relative to the current grid");
    top->Add(buttons, 1, wxEXPAND, 0);

    position->SetValue(input.newPosition);
    vector->SetValue(!input.newPosition);
    showVectorFields(fields, input.fields);
    // The typed text is taken first, as the conversion works on input.fields; showing them without
    // that step would discard what was typed. Both buttons share this handler, and setNewPosition
    // ignores a mode that is already set.
    auto modeChanged = [&](wxCommandEvent&) {
        takeVectorFields(fields, input.fields);
        input.setNewPosition(position->GetValue());
        showVectorFields(fields, input.fields);
    };
    position->Bind(wxEVT_RADIOBUTTON, modeChanged);
    vector->Bind(wxEVT_RADIOBUTTON, modeChanged);
    accept->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        takeVectorFields(fields, input.fields);
        dialog.EndModal(wxID_OK);
    });
    dialog.SetSizerAndFit(top);
    dialog.Centre(wxBOTH);
    return dialog.ShowModal() == wxID_OK;
}

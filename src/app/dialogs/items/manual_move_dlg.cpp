/*
 * Asks for three coordinates and whether they mean a new position or a movement, and keeps the
 * caller's TManualMoveInput in step with the controls. The fields are taken into input on a mode
 * change and on accepting, so input can have changed even when the dialog is discarded; the caller
 * has to go by the returned bool. runPagedDialog runs the dialog and can be answered by a script
 * through the work callback.
 */
#include "app/dialogs/items/manual_move_dlg.h"

#include <string>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/dialogs/items/manual_move_input.h"
#include "app/dialogs/items/transform_dlg_controls.h"
#include "app/dialogs/kit/fields_clip_menu.h"
#include "app/dialogs/kit/scripted_controls.h"
#include "app/shell/window_icon.h"

bool TManualMoveDlg::execute(wxWindow* parent, TManualMoveInput& input)
{
    wxDialog dialog(parent, wxID_ANY, wxGetTranslation("Manual movement"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id");
    // The sizers need no delete: the inner ones belong to top once added, and top belongs to the
    // dialog after SetSizerAndFit.
    auto* top = new wxFlexGridSizer(3, 1, 0, 0);
    const TDlgChoicePair modes =
        addDlgChoicePair(&dialog, top, "New position", "Coordinates are the new position of the selection",
                         "Movement vector", "Coordinates are added to the existing ones");
    wxRadioButton* position = modes.first;
    wxRadioButton* vector = modes.second;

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
    auto modeChanged = [&](wxCommandEvent&) {
        // The typed text belongs to the mode being left, so it is taken before setNewPosition
        // switches input; the fields are then shown again from input. The mode is read from the
        // position button, so either button's event gives the same result.
        takeVectorFields(fields, input.fields);
        input.setNewPosition(position->GetValue());
        showVectorFields(fields, input.fields);
    };
    position->Bind(wxEVT_RADIOBUTTON, modeChanged);
    vector->Bind(wxEVT_RADIOBUTTON, modeChanged);
    bool accepted = false;
    accept->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        takeVectorFields(fields, input.fields);
        accepted = true;
        // EndModal is valid just for a dialog shown with ShowModal, so accepted carries the answer
        // when the dialog is not modal.
        if (dialog.IsModal()) dialog.EndModal(wxID_OK);
    });
    // Pasted or reset coordinates mean a position or a vector as the mode says.
    TFieldsClipMenu clipMenu(&dialog, pmgItem, {fields.begin(), fields.end()}, input.decimals,
                             TWideString("coordinates"));
    setWindowIcon(&dialog);
    dialog.SetSizerAndFit(top);
    dialog.Centre(wxBOTH);
    // A scripted answer names the mode, "position" or "vector", and types
    // the coordinates in order.
    size_t next = 0;
    // A copy, so that the text given to runPagedDialog does not depend on later changes to
    // input.fields.
    const TVectorFields shown = input.fields;
    // Takes one word per call. The words "vector", "1", "0", "-5" switch the mode and then fill X,
    // Y and Z; a further coordinate finds next at the end of the fields and gives false.
    const auto work = [&](const std::string& word) {
        if (word == "position" || word == "vector") return switchScripted(word == "position" ? position : vector, true);
        return next < fields.size() && typeScriptedText(fields[next++], word);
    };
    return runPagedDialog(dialog, "Manual movement", vectorText(shown), accept, accepted, work);
}

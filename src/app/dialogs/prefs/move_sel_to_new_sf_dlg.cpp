/*
 * Asks where a selection's new submodel goes and how it is placed there, through two independent
 * groups of radio buttons. The first group maps to the doMPD flag, the second to a placement
 * number that is also the index into the button array, the captions and the scripted words.
 * controlsIO() loads the groups from the values and reads them back, and the accept handler merely
 * ends the modal loop.
 */
#include "app/dialogs/prefs/move_sel_to_new_sf_dlg.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <string>

#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/prefs/options_dlg_run.h"
#include "app/shell/window_icon.h"

namespace {

constexpr int moveBorder = 5;
constexpr int movePlacementCount = 3;
// The index is the placement value: 0 is "relpos", 1 "rel" and 2 "abs". The captions in the
// constructor follow the same order, so a change to one needs the same change to the other.
constexpr const char* movePlacementWords[movePlacementCount] = {"relpos", "rel", "abs"};

// Both texts are untranslated; addMoveRadioBox() translates them as it creates the button.
struct TMoveRadioText {
    const char* caption;
    const char* tip;
};

// A panel holding a horizontal box of radio buttons forming one group.
wxPanel* addMoveRadioBox(wxWindow* parent, wxSizer* sizer, const char* caption, const TMoveRadioText* texts, int count,
                     wxRadioButton** out)
{
    // The created buttons are written to out, which must have room for count pointers. They belong
    // to their parent window, so the caller must not delete them.
    auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, wxGetTranslation(caption));
    for (int i = 0; i < count; i++) {
        // wxRB_GROUP on the first button starts a new group and the later ones join it; without it
        // the exclusive choice would not be bounded to this box.
        out[i] = new wxRadioButton(box->GetStaticBox(), wxID_ANY, wxGetTranslation(texts[i].caption),
                                   wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        out[i]->SetToolTip(wxGetTranslation(texts[i].tip));
        box->Add(out[i], 1, wxALL | wxALIGN_CENTER, moveBorder);
    }
    panel->SetSizer(box);
    sizer->Add(panel, 1, wxALL | wxEXPAND, moveBorder);
    return panel;
}

}  // namespace

bool TMoveSel2NewSfOptionsDlg::execute(wxWindow* parent, TMoveSel2NewSfDlgValues& values)
{
    return runOptionsDlg<TMoveSel2NewSfOptionsDlg>(parent, values);
}

TMoveSel2NewSfOptionsDlg::TMoveSel2NewSfOptionsDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "id")
{
    auto* top = new wxFlexGridSizer(3, 1, 0, 0);
    const TMoveRadioText locations[] = {{"New file", "Create a new file for the selection"},
                                    {"New MPD submodel", "Add a new submodel to the MPD for the selection"}};
    // A temporary array, because the helper fills consecutive pointers while the two buttons are
    // kept in separate members. The placement buttons are already an array and are passed
    // directly.
    wxRadioButton* location[2] = {};
    addMoveRadioBox(this, top, "New model location", locations, 2, location);
    newFile = location[0];
    newMPD = location[1];
    const TMoveRadioText placementTexts[movePlacementCount] = {
        {"Relative pos only", "Place the selection at 0,0,0 but keep the abs rotation in the new subfile"},
        {"Relative", "Place the selection at 0,0,0 without rotation in the new subfile"},
        {"Absolute", "PLace the selection in the new file using it's current  position and orientation"}};
    addMoveRadioBox(this, top, "Position and orientation", placementTexts, movePlacementCount, placements);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* accept = new wxButton(this, wxID_ANY, wxGetTranslation("Accept"));
    accept->SetToolTip(wxGetTranslation("Apply changes and close"));
    accept->SetDefault();
    buttons->Add(accept, 0, wxALL, moveBorder);
    // The id wxID_CANCEL lets wxDialog close the window by itself, so no handler is bound for this
    // button.
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"));
    discard->SetToolTip(wxGetTranslation("Close without saving changes"));
    buttons->Add(discard, 0, wxALL, moveBorder);
    top->Add(buttons, 1, wxALIGN_CENTER, 0);
    accept->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    refitOnEachShow(*this);
    SetSizerAndFit(top);
    setWindowIcon(this);
    Centre(wxBOTH);
}

// Copies between the values and the radio buttons, in the direction that store gives. Loading
// placement 1 checks "Relative", and storing with that button checked gives 1 again.
void TMoveSel2NewSfOptionsDlg::controlsIO(TMoveSel2NewSfDlgValues& values, bool store)
{
    if (!store) {
        // Checking a radio button clears the others of its group.
        (values.doMPD ? newMPD : newFile)->SetValue(true);
        // A number outside 0 to 2 would index past the array, so it is passed over and the
        // placement group keeps the state it had.
        if (values.placement >= 0 && values.placement < movePlacementCount) placements[values.placement]->SetValue(true);
        return;
    }
    // Reading one button is enough, as the two exclude each other: if this one is off, the new
    // file is meant.
    values.doMPD = newMPD->GetValue();
    // At most one button of the group is on, so the search stops at the first; if none is on, the
    // placement keeps its old value.
    for (int i = 0; i < movePlacementCount; i++) {
        if (placements[i]->GetValue()) {
            values.placement = i;
            break;
        }
    }
}

// Each word checks its button and does not toggle it, so repeating a word changes nothing and the
// last word of a group wins: "mpd rel abs" ends with the submodel and the absolute placement.
// Words not known here are ignored.
void TMoveSel2NewSfOptionsDlg::applyScripted(const std::string& value)
{
    for (const std::string& word : scriptedWords(value)) {
        if (word == "file") newFile->SetValue(true);
        if (word == "mpd") newMPD->SetValue(true);
        for (int i = 0; i < movePlacementCount; i++) {
            if (word == movePlacementWords[i]) placements[i]->SetValue(true);
        }
    }
}

// Uses the words that applyScripted() understands, so "mpd relpos" could be given back as an
// answer to restore the same choices.
TWideString TMoveSel2NewSfOptionsDlg::shownText() const
{
    std::string shown = newMPD->GetValue() ? "mpd" : "file";
    for (int i = 0; i < movePlacementCount; i++) {
        if (placements[i]->GetValue()) shown += std::string(" ") + movePlacementWords[i];
    }
    return TWideString(shown, true);
}

/*
 * Shows the mirror settings as an axis choice and four check boxes, and copies them to and from a
 * TMirrorRequest. controlsIO() does the copying in both directions, so loading and storing pair
 * the same control with the same field. Scripted words work the same controls as a user would, and
 * shownText() reports their state. The accept handler only ends the modal loop and stores nothing
 * itself.
 */
#include "app/dialogs/prefs/mirror_options_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>
#include <utility>

#include "app/dialogs/kit/dialog_field_text.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/wx_text.h"
#include "app/dialogs/prefs/options_dlg_run.h"
#include "app/shell/window_icon.h"
#include "ldraw/lines/ld_mirror_request.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr int mirrorBorder = 5;
const int mirrorCellFlags = wxALL | wxALIGN_CENTER_VERTICAL;
const int mirrorButtonFlags = wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
// The axes offered: X, Y and Z; "none" mirrors nothing.
constexpr int firstAxis = 1;
constexpr int lastAxis = 3;
// Indexed by the axis number, so "x" stands at 1; the entry at 0 only fills the place, as the loop
// over the words starts at firstAxis.
constexpr const char* axisWords[] = {"", "x", "y", "z"};

// Each label takes a grid cell of its own, and the control added next lands in the second column
// of the same row.
void addMirrorLabel(wxWindow* parent, wxSizer* sizer, const char* caption)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, wxGetTranslation(caption)), 1, mirrorCellFlags, mirrorBorder);
}

// The box has no caption because the label cell before it carries the text. One call adds two
// cells, which keeps the two-column grid in step.
wxCheckBox* addMirrorBox(wxWindow* parent, wxSizer* sizer, const char* caption, const char* tip)
{
    addMirrorLabel(parent, sizer, caption);
    auto* box = new wxCheckBox(parent, wxID_ANY, wxString());
    box->SetToolTip(wxGetTranslation(tip));
    sizer->Add(box, 1, mirrorCellFlags, mirrorBorder);
    return box;
}

// One function for both directions: with store true the box is written to the field, otherwise the
// field to the box.
void mirrorBoxIO(wxCheckBox* box, bool& value, bool store)
{
    if (store) {
        value = box->GetValue();
    } else {
        box->SetValue(value);
    }
}

// A click on the box, as the user gives it.
void clickMirrorBox(wxCheckBox* box) { box->SetValue(!box->GetValue()); }

}  // namespace

// The class's own methods are not virtual, so the concrete dialog type is passed as the template
// argument.
bool TMirrorOptionsDlg::execute(wxWindow* parent, TMirrorRequest& options)
{
    return runOptionsDlg<TMirrorOptionsDlg>(parent, options);
}

TMirrorOptionsDlg::TMirrorOptionsDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title()), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "wxID_ANY")
{
    auto* root = new wxBoxSizer(wxVERTICAL);
    // Five rows of label and control: the direction and four boxes. Both counts are fixed, so a
    // further option needs a higher row count here as well.
    auto* grid = new wxFlexGridSizer(5, 2, 0, 0);
    grid->AddGrowableCol(1);
    addMirrorLabel(this, grid, "Direction");
    direction = new wxChoice(this, wxID_ANY);
    TGrowArray<int> notOffered;
    notOffered.add(0);
    // The range begins at firstAxis, so a row's position is not its axis number; rows are
    // therefore found by their client data and not by index.
    fillEnumChoice(direction, firstAxis, mirrorAxisDisplayNames, lastAxis + 1, &notOffered);
    grid->Add(direction, 1, wxEXPAND | wxALL, mirrorBorder);
    rotate = addMirrorBox(this, grid, "Rotate", "Mirror part(s) orientations.");
    position = addMirrorBox(this, grid, "Position", "Flip position on the mirroring axis");
    substitute = addMirrorBox(this, grid, "Substitute", "Apply counter part(s) if available");
    inclModels = addMirrorBox(this, grid, "Incl models", "Include model references (not recommended)");
    root->Add(grid, 1, wxEXPAND, 0);

    auto* note = new wxStaticText(this, wxID_ANY,
                                  wxGetTranslation("Please note some parts will need extra\ninformation for correct "
                                                   "mirrored placement. \nThis information is not always available."),
                                  wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
    note->SetForegroundColour(wxColour(255, 0, 0));
    note->SetToolTip(wxGetTranslation("The mirror information of a part (its MIRROR_INFO meta) tells how it is "
                                      "mirrored and which part is its counterpart; see the program's web site."));
    root->Add(note, 0, mirrorButtonFlags, mirrorBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* accept = new wxButton(this, wxID_ANY, wxGetTranslation("Accept"));
    accept->SetToolTip(wxGetTranslation("Accept and apply"));
    accept->SetDefault();
    buttons->Add(accept, 1, mirrorButtonFlags, mirrorBorder);
    // wxID_CANCEL closes the dialog through wxDialog itself, while "Accept" has a neutral id and
    // needs the handler bound below.
    auto* discard = new wxButton(this, wxID_CANCEL, wxGetTranslation("Discard"));
    discard->SetToolTip(wxGetTranslation("Close without saving changes"));
    buttons->Add(discard, 1, mirrorButtonFlags, mirrorBorder);
    root->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 0);
    accept->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); });

    SetSizerAndFit(root);
    setWindowIcon(this);
    // Taken after fitting, so the window cannot be made smaller than its contents need; centring
    // follows because it depends on the final size.
    SetMinSize(GetSize());
    Centre(wxBOTH);
}

// The record is touched only when store is true. A new option needs a line here, and one in
// applyScripted() and shownText() if scripts are to set it and see it.
void TMirrorOptionsDlg::controlsIO(TMirrorRequest& options, bool store)
{
    if (store) {
        options.axis = getChoiceClientData(direction, options.axis);
    } else {
        selectChoiceByClientData(direction, options.axis);
    }
    mirrorBoxIO(rotate, options.mirrorOri, store);
    mirrorBoxIO(position, options.mirrorPos, store);
    mirrorBoxIO(substitute, options.swapPart, store);
    mirrorBoxIO(inclModels, options.allowNonParts, store);
}

// Words are worked from left to right, and unknown ones are ignored. Axis words set the choice, so
// "x z" ends on Z, but box words toggle: "rotate" clears a checked box, and "rotate rotate" leaves
// it as it was.
void TMirrorOptionsDlg::applyScripted(const std::string& value)
{
    for (const std::string& word : scriptedWords(value)) {
        for (int axis = firstAxis; axis <= lastAxis; axis++) {
            if (word == axisWords[axis]) selectChoiceByClientData(direction, axis);
        }
        if (word == "rotate") clickMirrorBox(rotate);
        if (word == "position") clickMirrorBox(position);
        if (word == "substitute") clickMirrorBox(substitute);
        if (word == "models") clickMirrorBox(inclModels);
    }
}

// Begins with the selected axis as the choice displays it, or with nothing if no row is selected,
// followed by the four boxes in a fixed order, such as "rotate=1 position=0 substitute=1
// models=0". The box names are the words that applyScripted() takes.
TWideString TMirrorOptionsDlg::shownText() const
{
    std::string shown = wx2str(direction->GetStringSelection()).toUTF8();
    const std::pair<const char*, wxCheckBox*> boxes[] = {
        {"rotate", rotate}, {"position", position}, {"substitute", substitute}, {"models", inclModels}};
    for (const auto& [word, box] : boxes) shown += std::string(" ") + word + (box->GetValue() ? "=1" : "=0");
    return TWideString(shown, true);
}

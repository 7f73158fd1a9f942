/*
 * Builds the path skin dialog from six boxes of controls and moves the values between them and the
 * caller's record. One routine, fieldsIO, serves both directions: loadData calls it to show the
 * record and accept calls it to store the fields, after which the record's apply callback is run.
 * The rotation fields are read into a temporary matrix whenever they need checking or copying, so
 * the record stays untouched until acceptance. A rotation that fails the check brings up a warning
 * beside the buttons but does not stop acceptance.
 */
#include "app/dialogs/flex/path_skin_props_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <iterator>

#include "app/dialogs/flex/path_dlg_fields.h"
#include "app/dialogs/kit/colour_code_field.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "app/dialogs/items/pos_ori_menu_request.h"
#include "app/dialogs/kit/dlg_choice_list.h"
#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/wx_text.h"
#include "base/grow_array.h"

namespace {

constexpr int skinBorder = 5;
// Upper end of the three spin controls; spinIO clamps to the same number, so the two stay in
// agreement.
constexpr int skinSpinMax = 100;
constexpr int warningPoints = 11;
constexpr int rotationRows = 3;
// The placement a line read from a file no longer holds.
constexpr int dynamicPlacement = 1;

const char* const edgeNames[] = {"Del left, except for the first", "Del right, except for the last", "Keep all"};
const char* const centreNames[] = {"Part origin", "Absolute center", "Absolute Y only center",
                                   "Absolute XZ only center"};
const char* const finalScaleNames[] = {"Donor to final segment size", "Segment merge only",
                                       "None (keep final donor size)"};
// The middle name stays in the table although it is not offered, because the position counts:
// without it the deform entry would move from 2 to 1 and no longer match the record's donPlace.
const char* const placementNames[] = {"Static references", "Dynamic references", "Deform donor mesh"};

const char* const rotationCaptions[rotationRows] = {"x-Axis", "Y-Axis", "Z-Axis"};
const char* const rotationNames[9] = {"rotA", "rotB", "rotC", "rotD", "rotE", "rotF", "rotG", "rotH", "rotI"};
const char* const rotationTips[9] = {"X-Axis X value", "X-Axis Y value", "X-Axis Z value",
                                     "Y-Axis X value", "Y-Axis Y value", "Y-Axis Z value",
                                     "Z-Axis X value", "Z-Axis Y value", "Z-Axis Z value"};
// The matrix element each field shows: the rows of an LDraw reference line.
constexpr int rotationElements[9] = {0, 4, 8, 1, 5, 9, 2, 6, 10};

// A null label gives an empty caption. It still takes up a cell, which keeps a control without a
// caption in the right column.
wxStaticText* skinCaption(wxWindow* parent, const char* label)
{
    return new wxStaticText(parent, wxID_ANY, label ? wxGetTranslation(label) : wxString());
}

// A two-column grid of captions and controls inside a box.
wxStaticBoxSizer* captionedBox(wxWindow* parent, const char* title, wxFlexGridSizer*& grid)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, wxGetTranslation(title));
    grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    // The box takes ownership of the grid here. The caller gets the pointer just to add rows and
    // has nothing to delete.
    box->Add(grid, 1, wxEXPAND);
    return box;
}

// Adds exactly two cells, caption then control; the grid fills from left to right, so an odd cell
// would shift every row after it.
void addSkinRow(wxFlexGridSizer* grid, wxWindow* parent, const char* label, wxWindow* control)
{
    grid->Add(skinCaption(parent, label), 0, wxALL | wxALIGN_CENTER_VERTICAL, skinBorder);
    grid->Add(control, 1, wxALL | wxEXPAND, skinBorder);
}

wxSpinCtrl* skinSpin(wxWindow* parent, const char* name, const char* tip)
{
    auto* spin = new wxSpinCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                skinSpinMax, 0, name);
    spin->SetToolTip(wxGetTranslation(tip));
    return spin;
}

// With store set the control's number goes into value, otherwise value is shown. A number outside
// the range is shown clamped, 250 as 100 and -3 as 0, and it is the shown number that a later
// store takes back.
void spinIO(wxSpinCtrl* spin, int& value, bool store)
{
    if (store) {
        value = spin->GetValue();
        return;
    }
    spin->SetValue(std::clamp(value, 0, skinSpinMax));
}

}  // namespace

// The dialog passes itself to the menu as listener too, so the chosen menu commands arrive in
// onPosOriMenu. The boxes have to be built before the focus handlers are bound, as
// buildRotationBox creates the nine fields the loop runs over.
TPathSkinPropsDlg::TPathSkinPropsDlg(wxWindow* parent)
    : TItemPropsDlg(parent, title(), false, false), menu(this, pmgOri, true, this)
{
    auto* boxes = new wxGridBagSizer(0, 0);
    const int fullWidth = 2;
    boxes->Add(buildDonorBox(), wxGBPosition(0, 0), wxGBSpan(1, fullWidth), wxALL | wxEXPAND, skinBorder);
    boxes->Add(buildRotationBox(), wxGBPosition(1, 0), wxGBSpan(1, fullWidth), wxALL | wxEXPAND, skinBorder);
    boxes->Add(buildSizesBox(), wxGBPosition(2, 0), wxDefaultSpan, wxALL | wxEXPAND, skinBorder);
    boxes->Add(buildSegmentsBox(), wxGBPosition(2, 1), wxDefaultSpan, wxALL | wxEXPAND, skinBorder);
    boxes->Add(buildCentreBox(), wxGBPosition(3, 0), wxDefaultSpan, wxALL | wxEXPAND, skinBorder);
    boxes->Add(buildPlacementBox(), wxGBPosition(3, 1), wxDefaultSpan, wxALL | wxEXPAND, skinBorder);
    boxes->AddGrowableCol(0);
    boxes->AddGrowableCol(1);
    setContent(boxes);

    // Created empty and hidden; checkRotation sets its text and shows it. The stretch spacers on
    // either side keep it in the middle of the free space in the button row.
    warning = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "rotationWarning");
    wxFont bold = warning->GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    bold.SetPointSize(warningPoints);
    warning->SetFont(bold);
    warning->SetForegroundColour(*wxRED);
    warning->Hide();
    buttonRow->AddStretchSpacer();
    buttonRow->Add(warning, 0, wxALL | wxALIGN_CENTER_VERTICAL, skinBorder);
    buttonRow->AddStretchSpacer();
    menu.showPosOriMenu();
    // The check runs when a field is left, not at each keystroke, so a half typed number raises no
    // warning. Skip is required because the native text control needs the focus event for its own
    // handling.
    for (wxTextCtrl* field : rotation) {
        field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            checkRotation();
            event.Skip();
        });
    }
    finishLayout();
    donorCtrl->SetFocus();
}

// Defined here, where TColourCodeField is a complete type; the header just declares that class,
// and the unique_ptr could not delete it there.
TPathSkinPropsDlg::~TPathSkinPropsDlg() = default;

wxStaticBoxSizer* TPathSkinPropsDlg::buildDonorBox()
{
    wxFlexGridSizer* grid = nullptr;
    wxStaticBoxSizer* box = captionedBox(this, "Donor", grid);
    donorCtrl = makeFlexText(this, "donor", "Part to be used for placement along the plotted path");
    addSkinRow(grid, this, "Part", donorCtrl);
    colour = std::make_unique<TColourCodeField>(this);
    grid->Add(skinCaption(this, "Color number"), 0, wxALL | wxALIGN_CENTER_VERTICAL, skinBorder);
    // The colour field comes as a ready row of its own rather than a single window, so addSkinRow
    // cannot be used; caption and row still make up the two cells.
    grid->Add(colour->row(), 1, wxEXPAND);
    return box;
}

wxStaticBoxSizer* TPathSkinPropsDlg::buildRotationBox()
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Rotation"));
    auto* grid = new wxFlexGridSizer(4, 0, 0);
    // Column 0 holds the axis captions and keeps its width; the three number columns share the
    // extra space.
    for (int column = 1; column < 4; column++) grid->AddGrowableCol(column);
    for (int row = 0; row < rotationRows; row++) {
        grid->Add(skinCaption(this, rotationCaptions[row]), 0, wxALL | wxALIGN_CENTER_VERTICAL, skinBorder);
        for (int column = 0; column < 3; column++) {
            // Row by row numbering: row 1, column 2 gives 5, which is the field "rotF" with the
            // tip "Y-Axis Z value". The names, the tips and the element table all rely on this
            // order.
            const int index = row * 3 + column;
            rotation[index] = makeFlexText(this, rotationNames[index], rotationTips[index]);
            grid->Add(rotation[index], 1, wxALL | wxEXPAND, skinBorder);
        }
    }
    box->Add(grid, 1, wxEXPAND);
    return box;
}

// These are text fields and not spin controls because a size is a length with a unit, such as 100
// percent, which lengthTextIO converts to and from text.
wxStaticBoxSizer* TPathSkinPropsDlg::buildSizesBox()
{
    wxFlexGridSizer* grid = nullptr;
    wxStaticBoxSizer* box = captionedBox(this, "Sizes", grid);
    baseSizeCtrl = makeFlexText(this, "baseSize",
                                "Base size (If % it will be based upon the native length of the donor part)");
    addSkinRow(grid, this, "Basesize", baseSizeCtrl);
    segSizeCtrl = makeFlexText(this, "segSize", "Target segment size (If % it will be based upon the basesize)");
    addSkinRow(grid, this, "Segment size", segSizeCtrl);
    toleranceCtrl = makeFlexText(this, "tolerance",
                                 "Segment size tolerance while scaling to fit (Using % is allowed)");
    addSkinRow(grid, this, "Tolerance", toleranceCtrl);
    return box;
}

wxStaticBoxSizer* TPathSkinPropsDlg::buildSegmentsBox()
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Segments"));
    auto* grid = new wxGridBagSizer(0, 0);
    auto place = [grid](wxWindow* control, int row, int column, int span = 1) {
        // The cast tells captions from controls: a caption is centred vertically at its own size,
        // while anything else is stretched to fill its cell.
        const int flags = dynamic_cast<wxStaticText*>(control) ? wxALL | wxALIGN_CENTER_VERTICAL : wxALL | wxEXPAND;
        grid->Add(control, wxGBPosition(row, column), wxGBSpan(1, span), flags, skinBorder);
    };
    // The controls are created before any is placed, in the order the Tab key is to visit them,
    // since wxWidgets follows the order of creation and not the position in the grid.
    groupCtrl = skinSpin(this, "segsGrp", "Group id (use 0 for none)");
    countCtrl = skinSpin(this, "segsCnt", "Number of segments (use 0 for unlimited)");
    maxMergeCtrl = skinSpin(this, "segsMaxMerge", "Limit on merging inline segments (Use 0 for unlimited)");
    mergeAngleCtrl = makeFlexText(this, "mergeAngle",
                                  "A sequence of two or more segments will be merged if the angle between the first "
                                  "and last one is below this value (in deg). Use 0 for the default.");
    mergeRollCtrl = makeFlexText(this, "mergeRoll",
                                 "A sequence of two or more segments will be merged if the roll angle between the "
                                 "first and last one is below this value (in deg). Use 0 for the default.");
    edgesCtrl = makeFlexChoice(this, "edges",
                               "What to do with edges in between skin segments. Only used for deform placement "
                               "method.",
                               edgeNames, static_cast<int>(std::size(edgeNames)));
    place(skinCaption(this, "Group id"), 0, 0);
    place(groupCtrl, 0, 1);
    place(skinCaption(this, "Count"), 0, 2);
    place(countCtrl, 0, 3);
    place(skinCaption(this, "Max merge"), 1, 0);
    place(maxMergeCtrl, 1, 1);
    place(skinCaption(this, "Angle"), 1, 2);
    place(mergeAngleCtrl, 1, 3);
    place(skinCaption(this, "Roll"), 1, 4);
    place(mergeRollCtrl, 1, 5);
    place(skinCaption(this, "Edges"), 2, 0);
    const int edgesSpan = 3;
    // Spans columns 1 to 3, below the merge limit and the angle, which leaves room for the long
    // entry texts.
    place(edgesCtrl, 2, 1, edgesSpan);
    box->Add(grid, 1, wxEXPAND);
    return box;
}

wxStaticBoxSizer* TPathSkinPropsDlg::buildCentreBox()
{
    wxFlexGridSizer* grid = nullptr;
    wxStaticBoxSizer* box = captionedBox(this, "Donor center", grid);
    centreCtrl = makeFlexChoice(this, "center",
                                "Point in donor part to be used for segment placement (after rotation and basesize "
                                "scaling).",
                                centreNames, static_cast<int>(std::size(centreNames)));
    addSkinRow(grid, this, "Center", centreCtrl);
    offsetCtrl = makeFlexText(this, "offset", "Offset on above base center pos. mm and % is allowed.");
    addSkinRow(grid, this, "Offset", offsetCtrl);
    return box;
}

wxStaticBoxSizer* TPathSkinPropsDlg::buildPlacementBox()
{
    wxFlexGridSizer* grid = nullptr;
    wxStaticBoxSizer* box = captionedBox(this, "Donor placement", grid);
    // Made directly instead of through makeFlexChoice, because that helper has no way to leave out
    // an entry.
    placementCtrl = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                 wxDefaultValidator, "placement");
    // Dynamic references are read as static ones and not offered any more.
    TGrowArray<int> notOffered;
    notOffered.add(dynamicPlacement);
    fillEnumChoice(placementCtrl, 0, placementNames, static_cast<int>(std::size(placementNames)), &notOffered);
    placementCtrl->SetToolTip(wxGetTranslation("Donor to segment mapping / placement method"));
    addSkinRow(grid, this, "Type", placementCtrl);
    inlineCtrl = makeFlexCheck(this, "Inline donor references", "inline",
                               "Removes donor dependency by copying it's type 1 lines instead of referring to the "
                               "donor file it self. Will only be applied if the donor exists entirely out of type 1 "
                               "lines.");
    // The check box carries its own text, so the null label just fills the caption cell.
    addSkinRow(grid, this, nullptr, inlineCtrl);
    finalScaleCtrl = makeFlexChoice(this, "finalScale", "Final donor scaling", finalScaleNames,
                                    static_cast<int>(std::size(finalScaleNames)));
    addSkinRow(grid, this, "Final scale", finalScaleCtrl);
    alignmentCtrl = makeFlexText(this, "alignment",
                                 "Alignment of donor (center pos) on segment line. -1 is left, 0 center, 1 right. "
                                 "Everything in between is relative)");
    addSkinRow(grid, this, "Alignment", alignmentCtrl);
    return box;
}

bool TPathSkinPropsDlg::execute(wxWindow* parent, TPathSkinDlgRecord& record)
{
    return runLoaded(new TPathSkinPropsDlg(parent), record);
}

// Keeps the record's address for accept, so the record must outlive the dialog's use of it.
// ChangeValue sets the donor's text without sending a text event, as nothing was typed.
void TPathSkinPropsDlg::loadData(TPathSkinDlgRecord& shown)
{
    record = &shown;
    shownName = shown.donor;
    donorCtrl->ChangeValue(str2wx(shown.donor));
    colour->load(shown.colour);
    // A placement not offered shows the first entry.
    placementCtrl->SetSelection(0);
    // Has to follow the preselection of the first entry, so that a placement which is offered
    // replaces it.
    fieldsIO(shown, false);
    // Reads the rotation back from the fields, so it must come after they are filled; a skin that
    // is already mirrored or scaled is then warned about at once.
    checkRotation();
}

// Passes each control and its value to a helper along with the direction: store set reads the
// controls, store clear fills them. Keeping both directions in one list means a new value needs
// one line here and cannot be shown without also being stored. The donor's name and colour are
// handled by loadData and accept.
void TPathSkinPropsDlg::fieldsIO(TPathSkinDlgRecord& values, bool store)
{
    rotationIO(values.donOri, store);
    lengthTextIO(baseSizeCtrl, values.donYSize, store);
    lengthTextIO(segSizeCtrl, values.segSize, store);
    lengthTextIO(toleranceCtrl, values.segSizeTol, store);
    spinIO(groupCtrl, values.segsGrp, store);
    spinIO(countCtrl, values.segsCnt, store);
    spinIO(maxMergeCtrl, values.segsMaxMerge, store);
    threeDecimalsIO(mergeAngleCtrl, values.segsMrgAng, store);
    threeDecimalsIO(mergeRollCtrl, values.segsMrgRollAng, store);
    choiceDataIO(edgesCtrl, values.segsEdgeDelKind, store);
    choiceDataIO(centreCtrl, values.donCen, store);
    checkBoxIO(inlineCtrl, values.donInline, store);
    choiceDataIO(finalScaleCtrl, values.donFinScale, store);
    lengthTextIO(offsetCtrl, values.donCenYOfs, store);
    choiceDataIO(placementCtrl, values.donPlace, store);
    threeDecimalsIO(alignmentCtrl, values.donYAlign, store);
}

void TPathSkinPropsDlg::rotationIO(TMatrix& matrix, bool store)
{
    // The fields cover nine elements of the matrix, so the rest get their identity values first.
    // When showing, the matrix is left as it came.
    if (store) matrix.setIdentity();
    for (int index = 0; index < 9; index++) {
        // The table turns field order into matrix order: field 1, the X-axis Y value, uses element
        // 4, and field 3, the Y-axis X value, uses element 1. Using the index directly would mix
        // up the elements.
        threeDecimalsIO(rotation[index], matrix.m[rotationElements[index]], store);
    }
}

// Works on what the fields hold now, read into a local matrix, so the record is not changed by a
// check. It is called after loading, when a rotation field loses the focus and after a paste or
// reset.
void TPathSkinPropsDlg::checkRotation()
{
    TMatrix shown;
    rotationIO(shown, true);
    TWideString problem;
    // True means the rotation is proper; otherwise the text describing the problem becomes the
    // label.
    if (shown.checkOri(problem)) {
        warning->SetLabel(wxString());
        warning->Hide();
    } else {
        warning->SetLabel(wxGetTranslation(str2wx(problem)));
        warning->SetToolTip(wxGetTranslation("The donor rotation is mirrored and/or scaled, this could hurt "
                                             "performance and/or portability of the fallback code."));
        warning->Show();
    }
    // The label's text and visibility have just changed, so the button row is arranged again
    // before the dialog as a whole.
    buttonRow->Layout();
    finishLayout();
}

// IsShown reports the label's own state, whether or not the dialog is on screen, so this can be
// asked after loadData without showing the dialog.
wxString TPathSkinPropsDlg::rotationWarning() const { return warning->IsShown() ? warning->GetLabel() : wxString(); }

bool TPathSkinPropsDlg::chooseMenuItem(const wxString& caption) { return menu.chooseItem(caption); }

void TPathSkinPropsDlg::onPosOriMenu(const TPosOriMenuRequest& request)
{
    TMatrix shown;
    // Taken from the fields, so a copy includes edits that have not been accepted yet.
    rotationIO(shown, true);
    if (request.copy) {
        TPosOriMenu::copyMatrixToClipboard(shown, request);
        return;
    }
    if (request.paste) {
        TMatrix pasted;
        // Leaves the fields and the warning as they are when no matrix could be pasted.
        if (!TPosOriMenu::pasteMatrixFromClipboard(pasted, request)) return;
        rotationIO(pasted, false);
    } else if (request.reset) {
        TMatrix identity;
        rotationIO(identity, false);
    } else {
        return;
    }
    // Fields filled by the program do not lose the focus, so the check on leaving a field would
    // not notice the new rotation.
    checkRotation();
}

// Stores everything first and calls apply last, since the callback gets the whole record. The
// result is true in every case, so a rotation warning does not keep the dialog open.
bool TPathSkinPropsDlg::accept()
{
    if (!record) return true;
    record->donor = wx2str(donorCtrl->GetValue());
    record->colour = colour->store();
    fieldsIO(*record, true);
    if (record->apply) record->apply(*record);
    return true;
}

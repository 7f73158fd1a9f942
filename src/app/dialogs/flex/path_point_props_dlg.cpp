/*
 * Shows the values of one path point in a dialog and writes them back to the caller's record on
 * acceptance. The constructor builds the rows, loadData keeps a pointer to the record and fills
 * the controls from it, and accept stores the fields before the record's apply callback is called.
 * In between, updateEnabled combines the chosen type with the record's neighbour flags to decide
 * which rows can be edited.
 */
#include "app/dialogs/flex/path_point_props_dlg.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/dialogs/flex/path_dlg_fields.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "app/dialogs/items/pos_ori_panel.h"
#include "app/dialogs/kit/dlg_choice_list.h"

namespace {

constexpr int pointRowBorder = 5;
// Must match the record's type value for a circle, as updateEnabled compares it with the value
// carried by the chosen item.
constexpr int circlePointType = 1;
const char* const pointTypeNames[] = {"Bezier", "Circle"};
constexpr int pointTypeCount = 2;
const char* const circleDirNames[] = {"Clockwise on XY", "Counter clockwise on XY", "Clockwise on ZY",
                                      "Counter clockwise on ZY"};
constexpr int circleDirCount = 4;
const char* const rollTip = "Roll along skin Y axis in degrees";

}  // namespace

TPathPointPropsDlg::TPathPointPropsDlg(wxWindow* parent) : TItemPropsDlg(parent, title())
{
    typeCtrl = makeFlexChoice(this, "type", "Type of point", pointTypeNames, pointTypeCount);
    addMainRow("Type", typeCtrl);
    // Added by hand, unlike the type row, because updateEnabled needs the caption pointer to grey
    // it out along with its field.
    radiusCaption = addCaption("Radius");
    radiusCtrl = makeFlexText(this, "radius", "Circle radius");
    mainGrid->Add(radiusCtrl, 1, wxALL | wxEXPAND, pointRowBorder);
    directionCaption = addCaption("Direction");
    directionCtrl = makeFlexChoice(this, "direction",
                                   "Direction to take from the previous to the next point in the chain",
                                   circleDirNames, circleDirCount);
    mainGrid->Add(directionCtrl, 1, wxALL | wxEXPAND, pointRowBorder);
    addSideRow("Previous control point", "prevCPDist",
               "Distance from point location to bezier curve control point for the previous point.", "prevYRoll",
               prevCaption, prevDistCtrl, prevRollCaption, prevRollCtrl);
    addSideRow("Next control point", "nextCPDist",
               "Distance from point location to bezier curve control point for the next point.", "nextYRoll",
               nextCaption, nextDistCtrl, nextRollCaption, nextRollCtrl);
    finishLayout();
    typeCtrl->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { updateEnabled(); });
    // The event is sent on hiding too, hence the IsShown test; Skip lets other handlers see it as
    // well.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown()) updateEnabled();
        event.Skip();
    });
}

wxStaticText* TPathPointPropsDlg::addCaption(const char* label)
{
    auto* caption = new wxStaticText(this, wxID_ANY, wxGetTranslation(label));
    mainGrid->Add(caption, 0, wxALL | wxALIGN_CENTER_VERTICAL, pointRowBorder);
    return caption;
}

// The created controls are handed back through the reference parameters, so one routine can fill
// the members of either side. The two fields share a nested sizer, which keeps the row at two grid
// cells: the caption and the sizer.
void TPathPointPropsDlg::addSideRow(const char* label, const char* distName, const char* distTip,
                                    const char* rollName, wxStaticText*& caption, wxTextCtrl*& dist,
                                    wxStaticText*& rollCaption, wxTextCtrl*& roll)
{
    caption = addCaption(label);
    auto* cells = new wxBoxSizer(wxHORIZONTAL);
    dist = makeFlexText(this, distName, distTip);
    rollCaption = new wxStaticText(this, wxID_ANY, wxGetTranslation("Roll"));
    roll = makeFlexText(this, rollName, rollTip);
    cells->Add(dist, 1, wxALL | wxEXPAND, pointRowBorder);
    cells->Add(rollCaption, 0, wxALL | wxALIGN_CENTER_VERTICAL, pointRowBorder);
    cells->Add(roll, 1, wxALL | wxEXPAND, pointRowBorder);
    mainGrid->Add(cells, 1, wxEXPAND);
}

bool TPathPointPropsDlg::execute(wxWindow* parent, TPathPointDlgRecord& record)
{
    return runLoaded(new TPathPointPropsDlg(parent), record);
}

// The record is kept by address and written by accept, so it must outlive the dialog's use of it.
// The enabling comes last since it reads both the type just selected and the record's flags.
void TPathPointPropsDlg::loadData(TPathPointDlgRecord& shown)
{
    record = &shown;
    selectChoiceByClientData(typeCtrl, shown.type);
    threeDecimalsIO(radiusCtrl, shown.cirR, false);
    selectChoiceByClientData(directionCtrl, shown.cirDir);
    threeDecimalsIO(prevDistCtrl, shown.prevCPDist, false);
    threeDecimalsIO(prevRollCtrl, shown.prevYRoll, false);
    threeDecimalsIO(nextDistCtrl, shown.nextCPDist, false);
    threeDecimalsIO(nextRollCtrl, shown.nextYRoll, false);
    posOriPanel->loadData(shown.item);
    updateEnabled();
}

// For a circle with a next but no previous neighbour, the radius, direction, next distance and
// next roll can be edited and the previous side cannot. Switched to Bezier, the same point leaves
// just the next distance. Without a record both sides stay disabled.
void TPathPointPropsDlg::updateEnabled()
{
    const bool circle = getChoiceClientData(typeCtrl, 0) == circlePointType;
    const bool hasPrev = record && record->hasPrev;
    const bool hasNext = record && record->hasNext;
    radiusCaption->Enable(circle);
    radiusCtrl->Enable(circle);
    directionCaption->Enable(circle);
    directionCtrl->Enable(circle);
    prevCaption->Enable(hasPrev);
    prevDistCtrl->Enable(hasPrev);
    prevRollCaption->Enable(hasPrev && circle);
    prevRollCtrl->Enable(hasPrev && circle);
    nextCaption->Enable(hasNext);
    nextDistCtrl->Enable(hasNext);
    nextRollCaption->Enable(hasNext && circle);
    nextRollCtrl->Enable(hasNext && circle);
    finishLayout();
}

bool TPathPointPropsDlg::accept()
{
    if (!record) return true;
    // Fields that cannot be edited now still hand back what they hold.
    record->type = getChoiceClientData(typeCtrl, 0);
    threeDecimalsIO(radiusCtrl, record->cirR, true);
    record->cirDir = getChoiceClientData(directionCtrl, 0);
    threeDecimalsIO(prevDistCtrl, record->prevCPDist, true);
    threeDecimalsIO(prevRollCtrl, record->prevYRoll, true);
    threeDecimalsIO(nextDistCtrl, record->nextCPDist, true);
    threeDecimalsIO(nextRollCtrl, record->nextYRoll, true);
    // The callback passes on the whole record, so the values above have to be stored before this
    // call.
    return applyPlacedWith(record->item, [this] {
        // Calling an empty std::function would throw, so a record without a callback is merely
        // updated.
        if (record->apply) record->apply(*record);
    });
}

/*
 * Edits a step line's type and three angles, and moves rotations between these fields and an
 * editing view. exchange is the one path between the controls and a TLDRotStepInfo, used by
 * loading, applying, sampling and the clipboard commands alike. Sampling and applying to the view
 * also need the rotation in force before the line, which rotationBefore works out, and a change of
 * axes between the view and LDraw. Both work on what the fields show, not on what the line holds;
 * the line changes through applyValues.
 */
#include "app/dialogs/items/line_props_step_dlg.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "app/shell/env_manager.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/new_line_defaults.h"

namespace {

const char* const stepTypeNames[] = {"Normal step", "Absolute rotation step", "Relative rotation step",
                                     "Additative rotation step", "Rotation step END"};
// Has to match the number of names above, as addEnumChoiceRow is given both.
constexpr int stepTypeCount = 5;
constexpr int angleDecimals = 3;
// What a ROTSTEP angle can be.
constexpr double largestAngle = 360;
// Sampled angles are whole degrees.
constexpr double wholeDegree = 1;

}  // namespace

TStepPropsDlg::TStepPropsDlg(wxWindow* parent, TLDStepMetaLine* step, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Step properties"), step, session)
{
    addLabel(0, 0, "Step type");
    typeChoice = addEnumChoiceRow(stepTypeNames, stepTypeCount, 1, 0, "type", "Normal STEP or ROTSTEP meta.",
                                  fillCell);
    angleXText = addTextRow(0, 1, "X angle", "angleX", "X rotation angle in degrees.");
    angleYText = addTextRow(0, 2, "Y angle", "angleY", "Y rotation angle in degrees.");
    angleZText = addTextRow(0, 3, "Z angle", "angleZ", "Z rotation angle in degrees.");
    const int sample = addButton("Sample view", "sample", "Get the step rotation angles from the last used editing view.");
    const int apply = addButton("Apply to view", "apply",
                                "Apply the resulting absolute step rotation to the last used editing view.");
    Bind(wxEVT_BUTTON, &TStepPropsDlg::onSampleView, this, sample);
    Bind(wxEVT_BUTTON, &TStepPropsDlg::onApplyToView, this, apply);
    const wxMenuItem* copy = angleMenu.Append(wxID_ANY, wxGetTranslation("Copy angles"));
    const wxMenuItem* paste = angleMenu.Append(wxID_ANY, wxGetTranslation("Paste angles"));
    // Context menu events propagate up from child controls, so one handler on the page also serves
    // right clicks on children that leave the event unhandled.
    Bind(wxEVT_CONTEXT_MENU, &TStepPropsDlg::onAngleMenu, this);
    // Bound on the menu itself, not on the page, because chooseMenuItem sends its event straight
    // to the menu. A user's pick and a scripted one thus reach the same handlers.
    angleMenu.Bind(wxEVT_MENU, &TStepPropsDlg::onCopyAngles, this, copy->GetId());
    angleMenu.Bind(wxEVT_MENU, &TStepPropsDlg::onPasteAngles, this, paste->GetId());
}

// Moves all four values in one direction: store true reads the controls into value, false shows
// value in them. Callers that change a part of the value read first and show afterwards, so that
// the rest survives.
void TStepPropsDlg::exchange(TLDRotStepInfo& value, bool store)
{
    choiceDataIO(typeChoice, value.mode, store);
    doubleTextIO(angleXText, value.angleX, store, angleDecimals);
    doubleTextIO(angleYText, value.angleY, store, angleDecimals);
    doubleTextIO(angleZText, value.angleZ, store, angleDecimals);
}

// Hands over the line's own rotStep, which is fine for showing; with store true the typed values
// would go into the line directly, past commitStep.
void TStepPropsDlg::loadValues() { exchange(static_cast<TLDStepMetaLine*>(line)->rotStep, false); }

void TStepPropsDlg::setInitialFocus() { typeChoice->SetFocus(); }

bool TStepPropsDlg::validateValues()
{
    TFieldCheck check;
    check.number(angleXText, "X angle", -largestAngle, largestAngle);
    check.number(angleYText, "Y angle", -largestAngle, largestAngle);
    check.number(angleZText, "Z angle", -largestAngle, largestAngle);
    return !check.refused();
}

void TStepPropsDlg::applyValues()
{
    TLDRotStepInfo value;
    exchange(value, true);
    commitStep(value);
}

// Gives the two rotations that a step's angles are worked out against. previous starts as the
// default rotation, so a line that is in no subfile keeps the default as its previous one.
void TStepPropsDlg::rotationBefore(TMatrix& previous, TMatrix& def) const
{
    const TNewLineDefaults* defaults = newLineDefaults();
    def = defaults ? defaults->stepRotation() : TMatrix();
    previous = def;
    if (line->subFile) line->subFile->headerInfo.getSteps().calcRotStepMatrix(line, previous, false, false);
}

void TStepPropsDlg::onSampleView(wxCommandEvent&)
{
    TStepViewAccess* views = stepViewAccess();
    TMatrix shown;
    bool flat = false;
    // Without view access, or when no orientation can be had, the fields stay as they are and no
    // message is shown; a 2D view below gets one.
    if (!views || !views->viewOrientation(session, shown, flat)) return;
    if (flat) {
        if (envMan) envMan->runMessage(TWideString("Can't sample a 2D view."));
        return;
    }
    TMatrix previous;
    TMatrix def;
    rotationBefore(previous, def);
    // The shown step type is read in before the sampling, because it has a say in the result: a
    // normal or END step comes out as an absolute one.
    TLDRotStepInfo value;
    exchange(value, true);
    // The view's axes are LDraw's with Y and Z reversed.
    shown.mulScaleAB(1.0, -1.0, -1.0);
    value.setFromOrientation(shown, previous, def, true, wholeDegree);
    exchange(value, false);
}

void TStepPropsDlg::onApplyToView(wxCommandEvent&)
{
    TStepViewAccess* views = stepViewAccess();
    if (!views) return;
    TMatrix turned;
    TMatrix def;
    // turned holds the rotation before the step on entry to applyTo and the one after it on
    // return.
    rotationBefore(turned, def);
    TLDRotStepInfo value;
    exchange(value, true);
    value.applyTo(turned, def);
    // The same scale as in onSampleView, here leading back from LDraw's axes to the view's: it is
    // its own inverse, as -1 times -1 is 1. It has to follow applyTo, which works in LDraw's axes.
    turned.mulScaleAB(1.0, -1.0, -1.0);
    views->turnView(session, turned);
}

void TStepPropsDlg::onAngleMenu(wxContextMenuEvent&) { PopupMenu(&angleMenu); }

// Runs a menu command by its caption without opening the menu. The items are added with translated
// captions, so the caption has to be the translated one; an unknown caption gives false.
bool TStepPropsDlg::chooseMenuItem(const wxString& caption)
{
    const int id = angleMenu.FindItem(caption);
    if (id == wxNOT_FOUND) return false;
    wxCommandEvent choice(wxEVT_MENU, id);
    choice.SetEventObject(&angleMenu);
    return angleMenu.ProcessEvent(choice);
}

void TStepPropsDlg::onCopyAngles(wxCommandEvent&)
{
    TLDRotStepInfo value;
    exchange(value, true);
    if (envMan) envMan->setClipboardText(value.getAnglesText(true));
}

void TStepPropsDlg::onPasteAngles(wxCommandEvent&)
{
    TWideString text;
    if (!envMan || !envMan->getClipboardText(text)) return;
    TLDRotStepInfo value;
    // Read before the paste so that the step type is kept: the exchange below writes all four
    // controls, and a fresh value would reset the type.
    exchange(value, true);
    value.setAnglesFromText(text);
    exchange(value, false);
}

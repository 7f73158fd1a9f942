/*
 * Edits a mirror info meta by way of a local TMirrorInfo: loadValues fills the controls from it,
 * applyValues fills it from the controls and commits it. The text fields are checked in
 * validateValues, and applyValues has no checks of its own, so it relies on that having passed.
 * Before the commit the counterpart's kind and name are brought into line with each other, so what
 * is committed can differ from what was chosen on the page.
 */
#include "app/dialogs/items/line_props_mirror_info_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

namespace {

const char* const baseFlipNames[] = {"none", "X", "Y", "Z"};
// Passed to addEnumChoiceRow beside the names, so it has to follow the array: four names, count 4.
// The same goes for the counterpart kinds below.
constexpr int baseFlipCount = 4;
const char* const counterpartKindNames[] = {"self", "auto", "static"};
constexpr int counterpartKindCount = 3;
constexpr int counterpartWidth = 200;

}  // namespace

TMirrorInfoPropsDlg::TMirrorInfoPropsDlg(wxWindow* parent, TVNKMirrorInfoMetaLine* mirror,
                                         TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Mirror info properties"), mirror, session)
{
    addLabel(0, 0, "Base flip");
    baseFlipChoice = addEnumChoiceRow(baseFlipNames, baseFlipCount, 1, 0, "baseFlip",
                                      "Axis to use for the initial mirror flip, use an symetric side if possible .",
                                      fillCell);
    addLabel(0, 1, "Counterpart kind");
    counterpartKindChoice = addEnumChoiceRow(counterpartKindNames, counterpartKindCount, 1, 1, "counterpartKind",
                                             "Determns how the counter part is assigned/looked for.", fillCell);
    counterpartText = addTextRow(0, 2, "Counterpart name", "counterpart",
                                 "Reference name of LDraw part to use when kind is set to \"static\".",
                                 counterpartWidth);
    centerText = addTextRow(0, 3, "Center", "center", "(x y z) center to use with the counter part.", fillCell);
    orientationText = addTextRow(0, 4, "Orientation", "orientation",
                                 "3x3 LDraw matrix used to rotate the counter part before mirroring.", fillCell);
    addLabel(0, 5, "inheritable");
    inheritableCheck = addCheckRow(1, 5, "", "inheritable",
                                   "Controls if direct descendends can inherit this meta if they have none of their "
                                   "own..");
    const int reset = addButton("Reset ori", "resetOri", "Reset the correction matrix.");
    Bind(wxEVT_BUTTON, &TMirrorInfoPropsDlg::onResetMirrorOri, this, reset);
}

void TMirrorInfoPropsDlg::loadValues()
{
    // The controls are filled from a local value, so the I/O helpers, which take one argument for
    // both directions, are not handed the line's own members.
    TMirrorInfo info(static_cast<TVNKMirrorInfoMetaLine*>(line));
    choiceDataIO(baseFlipChoice, info.baseFlip, false);
    choiceDataIO(counterpartKindChoice, info.counterPart, false);
    textFieldIO(counterpartText, info.counterPartName, false);
    vec3dTextIO(centerText, info.posCor, false, fileDecimals());
    orientationTextIO(orientationText, info.oriCor, false, fileDecimals());
    checkBoxIO(inheritableCheck, info.inheritable, false);
}

void TMirrorInfoPropsDlg::setInitialFocus() { counterpartKindChoice->SetFocus(); }

bool TMirrorInfoPropsDlg::validateValues()
{
    TFieldCheck check;
    check.fileName(counterpartText, "Counterpart name");
    // A centre takes three numbers and an orientation nine, so "0 0" is refused as a centre before
    // applyValues would read it into a vector.
    check.numbers(centerText, "Center", vectorFieldSize);
    check.numbers(orientationText, "Orientation", orientationFieldSize);
    return !check.refused();
}

void TMirrorInfoPropsDlg::applyValues()
{
    TMirrorInfo info;
    choiceDataIO(baseFlipChoice, info.baseFlip, true);
    choiceDataIO(counterpartKindChoice, info.counterPart, true);
    textFieldIO(counterpartText, info.counterPartName, true);
    // Trimmed before syncCounterPart, which has to see a name of blanks as no name. With kind
    // "static" and the name "  ", the trimmed name is empty and the counterpart becomes the part
    // itself; untrimmed, the blanks would count as a name.
    info.counterPartName.trim();
    vec3dTextIO(centerText, info.posCor, true, fileDecimals());
    orientationTextIO(orientationText, info.oriCor, true, fileDecimals());
    checkBoxIO(inheritableCheck, info.inheritable, true);
    // Needs both the kind and the name, so it comes after they are read, and before commitStep so
    // that the settled pair is what gets committed.
    info.syncCounterPart();
    commitStep(info);
}

// Replaces the text of the orientation field and nothing else: the centre stays, and the line is
// not touched until applyValues reads the field.
void TMirrorInfoPropsDlg::onResetMirrorOri(wxCommandEvent&) { orientationText->SetValue(identityOrientationText); }

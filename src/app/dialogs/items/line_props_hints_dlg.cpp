/*
 * Edits the fake seam mode and the bin orientation of a hints line. Both are loaded through a
 * THintsInfo built from the line, and an accepted run fills a new one from the controls for
 * commitStep. The reset button changes the text field only, so its effect reaches the line with
 * \"Accept\" and not before.
 */
#include "app/dialogs/items/line_props_hints_dlg.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "ldraw/lines/vnk_hints_meta_line.h"

namespace {

// The position is the value exchanged with fakeSeam: 0 for def, 1 for yes, 2 for no. Keep the
// order, and fakeSeamCount in step with it.
const char* const fakeSeamNames[] = {"def", "yes", "no"};
constexpr int fakeSeamCount = 3;

}  // namespace

THintsPropsDlg::THintsPropsDlg(wxWindow* parent, TVNKHintsMetaLine* hints, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Hints properties"), hints, session)
{
    addLabel(0, 0, "Fake seam");
    fakeSeamChoice = addEnumChoiceRow(fakeSeamNames, fakeSeamCount, 1, 0, "fakeSeam",
                                      "Override fake seam handling in exports for this part.", fillCell);
    binOriText = addTextRow(0, 1, "Bin orientation", "binOri",
                            "Part bin thumbnail orientation correction (3x3 LDraw matrix).", fillCell);
    const int reset = addButton("Reset ori", "resetOri", "Reset the bin matrix.");
    Bind(wxEVT_BUTTON, &THintsPropsDlg::onResetBinOri, this, reset);
}

void THintsPropsDlg::loadValues()
{
    THintsInfo info(static_cast<TVNKHintsMetaLine*>(line));
    choiceDataIO(fakeSeamChoice, info.fakeSeam, false);
    orientationTextIO(binOriText, info.binOri, false, fileDecimals());
}

void THintsPropsDlg::setInitialFocus() { fakeSeamChoice->SetFocus(); }

bool THintsPropsDlg::validateValues()
{
    TFieldCheck check;
    // Only the matrix is typed by hand; the list cannot hold a wrong mode, so it needs no check.
    check.numbers(binOriText, "Bin orientation", orientationFieldSize);
    return !check.refused();
}

void THintsPropsDlg::applyValues()
{
    THintsInfo info;
    choiceDataIO(fakeSeamChoice, info.fakeSeam, true);
    orientationTextIO(binOriText, info.binOri, true, fileDecimals());
    commitStep(info);
}

// The identity text has nine numbers, so it passes the count check in validateValues.
void THintsPropsDlg::onResetBinOri(wxCommandEvent&) { binOriText->SetValue(identityOrientationText); }

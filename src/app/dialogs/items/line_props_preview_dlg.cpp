/*
 * Edits a preview line as a colour number plus one placement matrix that is shown in two text
 * fields. posOriTextIO splits the matrix into position and orientation on loading and joins them
 * again on applying, so both fields have to be valid before applyValues runs.
 */
#include "app/dialogs/items/line_props_preview_dlg.h"

#include <wx/textctrl.h>

#include <climits>

#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "ldraw/lines/ld_preview_meta_line.h"

namespace {

constexpr int colourWidth = 80;
constexpr int positionWidth = 100;
constexpr int orientationWidth = 200;

}  // namespace

TPreviewPropsDlg::TPreviewPropsDlg(wxWindow* parent, TLDPreviewMetaLine* preview, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Preivew properties"), preview, session)
{
    colourText = addTextRow(0, 1, "Color", "colour", "Valid LDraw color number.", colourWidth);
    positionText = addTextRow(0, 2, "Position", "position", "XYZ position.", positionWidth);
    orientationText = addTextRow(0, 3, "Orientation", "orientation", "3x3 LDraw rotation matrix.", orientationWidth);
}

void TPreviewPropsDlg::loadValues()
{
    auto* preview = static_cast<TLDPreviewMetaLine*>(line);
    intTextIO(colourText, preview->colour, false);
    // Works on a copy, since posOriTextIO takes a matrix it can also write to; the line's own
    // matrix stays out of its reach.
    TMatrix placement = preview->matrix;
    posOriTextIO(positionText, orientationText, placement, false, partFileDecimals());
}

void TPreviewPropsDlg::setInitialFocus() { colourText->SetFocus(); }

bool TPreviewPropsDlg::validateValues()
{
    TFieldCheck check;
    // The lower bound keeps out negative numbers such as -1, the upper one keeps the number within
    // the int that applyValues reads it into.
    check.whole(colourText, "Color", 0, INT_MAX);
    check.numbers(positionText, "Position", vectorFieldSize);
    check.numbers(orientationText, "Orientation", orientationFieldSize);
    return !check.refused();
}

void TPreviewPropsDlg::applyValues()
{
    TPreviewValue value;
    int colour = 0;
    intTextIO(colourText, colour, true);
    value.colourCode = colour;
    posOriTextIO(positionText, orientationText, value.placement, true, partFileDecimals());
    commitStep(value);
}

/*
 * Edits a texture mapping line's properties as one TTexMapProps value. exchange holds the pairing
 * of controls and members for both directions, so loadValues and applyValues cannot drift apart; a
 * new property needs a control, a line in exchange and, if it is typed text, a check in
 * validateValues.
 */
#include "app/dialogs/items/line_props_tex_map_dlg.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <cfloat>

#include "app/dialogs/kit/dlg_control_io.h"
#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"

namespace {

const char* const projectionNames[] = {"PLANAR", "CYLINDRICAL", "SPHERICAL"};
// Goes to addEnumChoiceRow with the array above, so a further projection name needs a count of 4.
constexpr int projectionCount = 3;
constexpr int imageWidth = 300;

}  // namespace

TTexMapPropsDlg::TTexMapPropsDlg(wxWindow* parent, TLDTexMapMetaLine* texMap, TEditManagerSession* session)
    : TLinePropsDlg(parent, TWideString("Texture map properties"), texMap, session)
{
    addLabel(0, 0, "Kind");
    kindChoice = addEnumChoiceRow(projectionNames, projectionCount, 1, 0, "kind", "Texture map kind.", fillCell);
    imageText = addTextRow(0, 1, "Main image", "image", "Relative image filename.", imageWidth);
    point1Text = addTextRow(0, 2, "Point 1", "point1", "First control point.", fillCell);
    point2Text = addTextRow(0, 3, "Point 2", "point2", "Second control point.", fillCell);
    point3Text = addTextRow(0, 4, "Point 3", "point3", "Third control point.", fillCell);
    angle1Text = addTextRow(0, 5, "Angle 1", "angle1", "X angle.", fillCell);
    angle2Text = addTextRow(0, 6, "Angle 2", "angle2", "Y angle.", fillCell);
    glossText = addTextRow(0, 7, "Gloss image", "gloss", "Relative gloss image filename.", fillCell);
}

// With store true the controls are read into props, with false props is shown in them. The points
// and angles share one number of decimals, fetched anew on each call.
void TTexMapPropsDlg::exchange(TTexMapProps& props, bool store)
{
    const int decimals = partFileDecimals();
    choiceDataIO(kindChoice, props.projection, store);
    textFieldIO(imageText, props.textureName, store);
    vec3dTextIO(point1Text, props.point1, store, decimals);
    vec3dTextIO(point2Text, props.point2, store, decimals);
    vec3dTextIO(point3Text, props.point3, store, decimals);
    doubleTextIO(angle1Text, props.angleA, store, decimals);
    doubleTextIO(angle2Text, props.angleB, store, decimals);
    textFieldIO(glossText, props.glossMapName, store);
}

// The line's own props are passed, so store has to be false here: true would change the line
// without commitStep.
void TTexMapPropsDlg::loadValues() { exchange(static_cast<TLDTexMapMetaLine*>(line)->props, false); }

void TTexMapPropsDlg::setInitialFocus() { kindChoice->SetFocus(); }

bool TTexMapPropsDlg::validateValues()
{
    TFieldCheck check;
    check.fileName(imageText, "Main image");
    check.numbers(point1Text, "Point 1", vectorFieldSize);
    check.numbers(point2Text, "Point 2", vectorFieldSize);
    check.numbers(point3Text, "Point 3", vectorFieldSize);
    // The bounds let through any finite value, so 720 or -90 passes and just text that is no
    // number is refused. The lower bound is -DBL_MAX because DBL_MIN is the smallest positive
    // normal double, not the most negative one. The angles are checked whatever the projection,
    // for PLANAR too.
    check.number(angle1Text, "Angle 1", -DBL_MAX, DBL_MAX);
    check.number(angle2Text, "Angle 2", -DBL_MAX, DBL_MAX);
    check.fileName(glossText, "Gloss image");
    return !check.refused();
}

void TTexMapPropsDlg::applyValues()
{
    TTexMapProps props;
    exchange(props, true);
    commitStep(props);
}

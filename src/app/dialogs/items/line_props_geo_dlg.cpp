/*
 * Edits the colour code and the points of a geometry line, with as many rows as the line has
 * points. The constructor creates the coordinate fields in one flat list, and the other methods
 * find a point's three fields by its index there. Accepted fields are read into a new value for
 * commitStep. Flipping the winding works on the field texts alone, so discarding the dialog undoes
 * it too.
 */
#include "app/dialogs/items/line_props_geo_dlg.h"

#include <wx/textctrl.h>

#include <cfloat>
#include <climits>
#include <string>

#include "app/dialogs/kit/dlg_field_check.h"
#include "app/dialogs/kit/dlg_number_io.h"
#include "ldraw/lines/ld_geo_line.h"

namespace {

constexpr int geoAxisCount = 3;
const char* const geoAxisNames[geoAxisCount] = {"X", "Y", "Z"};
const char* const geoAxisTips[geoAxisCount] = {"X value", "Y value", "Z value"};

// A free function, because the title is needed for the base constructor, before the line member is
// set.
TWideString titleOf(const TLDGeoLine* geometry)
{
    TWideString typeName;
    geometry->getTypeName(typeName);
    return typeName + TWideString(" properties");
}

}  // namespace

TGeoLinePropsDlg::TGeoLinePropsDlg(wxWindow* parent, TLDGeoLine* geometry, TEditManagerSession* session)
    : TLinePropsDlg(parent, titleOf(geometry), geometry, session)
{
    pointTexts.reserve(static_cast<size_t>(geometry->pointCount) * geoAxisCount);
    colourText = addTextRow(0, 0, "Color", "colour", "LDraw color code for this line");
    for (int k = 0; k < geometry->pointCount; k++) {
        addLabel(0, k + 1, geometry->getPointLabel(k).toUTF8().c_str());
        for (int axis = 0; axis < geoAxisCount; axis++) {
            // Row 0 holds the colour, so point k sits in row k + 1 and is named from 1. For k = 1
            // and axis 2 the field is \"point2Z\", in grid column 3, and at index 5 of pointTexts.
            // Creating fields in another order would break that indexing.
            const std::string name = "point" + std::to_string(k + 1) + geoAxisNames[axis];
            pointTexts.push_back(addTextCtrl(axis + 1, k + 1, name.c_str(), geoAxisTips[axis]));
        }
    }
    const int flip = addButton("Flip winding", "flip", "Change the winding order of the given points.");
    Bind(wxEVT_BUTTON, &TGeoLinePropsDlg::onFlipWinding, this, flip);
}

// The cast holds because the constructor accepts only a TLDGeoLine.
TLDGeoLine* TGeoLinePropsDlg::geometry() const { return static_cast<TLDGeoLine*>(line); }

void TGeoLinePropsDlg::loadValues()
{
    unsigned colour = static_cast<unsigned>(geometry()->colourCode);
    uintTextIO(colourText, colour, false);
    for (int k = 0; k < geometry()->pointCount; k++) {
        floatVectorTextIO(&pointTexts[k * geoAxisCount], geometry()->points[k], false, fileDecimals());
    }
}

void TGeoLinePropsDlg::setInitialFocus() { colourText->SetFocus(); }

bool TGeoLinePropsDlg::validateValues()
{
    TFieldCheck check;
    // The upper limit is INT_MAX, although the field is read as unsigned, so the cast back to int
    // in applyValues keeps the value.
    check.whole(colourText, "Color", 0, INT_MAX);
    for (int k = 0; k < geometry()->pointCount; k++) {
        const std::string label = geometry()->getPointLabel(k).toUTF8();
        for (int axis = 0; axis < geoAxisCount; axis++) {
            const std::string caption = label + " " + geoAxisNames[axis];
            check.number(pointTexts[k * geoAxisCount + axis], caption.c_str(), -FLT_MAX, FLT_MAX);
        }
    }
    return !check.refused();
}

void TGeoLinePropsDlg::applyValues()
{
    unsigned colour = 0;
    uintTextIO(colourText, colour, true);
    TGeoLineValue value;
    value.colourCode = static_cast<int>(colour);
    // The points must exist before the loop fills them in place.
    value.points.resize(geometry()->pointCount);
    for (int k = 0; k < geometry()->pointCount; k++) {
        floatVectorTextIO(&pointTexts[k * geoAxisCount], value.points[k], true, fileDecimals());
    }
    commitStep(value);
}

void TGeoLinePropsDlg::onFlipWinding(wxCommandEvent&)
{
    const int count = geometry()->getWindingPointCount();
    std::vector<TVec3f> points(count);
    // All points are read before any is written; swapping in one pass would read fields already
    // overwritten. Three points A, B, C become C, B, A. Points beyond the winding count keep their
    // fields.
    for (int k = 0; k < count; k++) floatVectorTextIO(&pointTexts[k * geoAxisCount], points[k], true, fileDecimals());
    for (int k = 0; k < count; k++) {
        floatVectorTextIO(&pointTexts[k * geoAxisCount], points[count - 1 - k], false, fileDecimals());
    }
}

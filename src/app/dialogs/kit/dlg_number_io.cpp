/*
 * Carries numbers between text controls and variables, with the store flag choosing the direction.
 * Loading formats the value and writes it with ChangeValue; storing reads the control's text and
 * converts it, falling back to zero rather than reporting an error. The larger routines rest on
 * the smaller ones: bytes go through uintTextIO, float coordinates through doubleTextIO, and a
 * stored position and orientation through vec3dTextIO and orientationTextIO.
 */
#include "app/dialogs/kit/dlg_number_io.h"

#include <wx/textctrl.h>

#include "app/dialogs/kit/wx_text.h"
#include "base/wide_string.h"

namespace {

constexpr int threeDecimals = 3;
constexpr int lengthDecimals = 15;
constexpr int hexWithHash = 3;
constexpr int byteHexWidth = 2;
constexpr int vectorSize = 3;
constexpr int orientationSize = 9;
// The matrix entries of the LDraw values a to i.
constexpr int ldrawOrder[orientationSize] = {0, 4, 8, 1, 5, 9, 2, 6, 10};

TWideString fieldText(const wxTextCtrl* field) { return wx2str(field->GetValue()); }

// The nine values are picked through ldrawOrder, not read in memory order: the second one shown is
// entry 4, the fourth is entry 1. Entries 12 to 14, which posOriTextIO uses for the position, are
// left out.
TWideString orientationText(const TMatrix& value, int decimals)
{
    TWideString text;
    for (int i = 0; i < orientationSize; i++) {
        if (i > 0) text += TWideString(" ");
        text += numberText(value[ldrawOrder[i]], decimals);
    }
    return text;
}

TWideString vectorText(double x, double y, double z, int decimals)
{
    return numberText(x, decimals) + TWideString(" ") + numberText(y, decimals) + TWideString(" ") +
           numberText(z, decimals);
}

}  // namespace

TWideString numberText(double value, int decimals) { return TWideString(value, decimals, true, true); }

void intTextIO(wxTextCtrl* field, int& value, bool store)
{
    if (!store) {
        field->ChangeValue(str2wx(TWideString(value)));
        return;
    }
    TWideString text = fieldText(field);
    text.trim();
    value = text.toInt(0);
}

void uintTextIO(wxTextCtrl* field, unsigned& value, bool store, bool hex, int width)
{
    if (!store) {
        // The width matters for the hexadecimal form alone; the decimal form ignores it.
        field->ChangeValue(str2wx(hex ? TWideString(value, hexWithHash, width) : TWideString(value)));
        return;
    }
    TWideString text = fieldText(field);
    text.trim();
    value = text.toUInt(0);
}

void byteTextIO(wxTextCtrl* field, uint8_t& value, bool store, bool hex)
{
    // uintTextIO needs an unsigned to refer to, so the byte travels through a wider copy. That
    // copy also lets the range be tested before narrowing: 300 gives 0, where a plain cast would
    // give 44.
    unsigned wide = value;
    uintTextIO(field, wide, store, hex, byteHexWidth);
    if (store) value = wide > UINT8_MAX ? 0 : static_cast<uint8_t>(wide);
}

void doubleTextIO(wxTextCtrl* field, double& value, bool store, int decimals)
{
    if (!store) {
        field->ChangeValue(str2wx(numberText(value, decimals)));
        return;
    }
    TWideString text = fieldText(field);
    text.trim();
    value = text.toDouble(0);
}

void threeDecimalsIO(wxTextCtrl* field, double& value, bool store) { doubleTextIO(field, value, store, threeDecimals); }

void floatVectorTextIO(wxTextCtrl* const* fields, TVec3f& value, bool store, int decimals)
{
    float* coordinates[vectorSize] = {&value.x, &value.y, &value.z};
    for (int axis = 0; axis < vectorSize; axis++) {
        // Each float goes through a double copy, which is written back on store alone, so loading
        // leaves the vector untouched.
        double wide = *coordinates[axis];
        doubleTextIO(fields[axis], wide, store, decimals);
        if (store) *coordinates[axis] = static_cast<float>(wide);
    }
}

void vec3dTextIO(wxTextCtrl* field, TVec3d& value, bool store, int decimals)
{
    if (!store) {
        field->ChangeValue(str2wx(vectorText(value.x, value.y, value.z, decimals)));
        return;
    }
    const TVec3d zero;
    value = fieldText(field).toVec3d(&zero);
}

void orientationTextIO(wxTextCtrl* field, TMatrix& value, bool store, int decimals)
{
    if (!store) {
        field->ChangeValue(str2wx(orientationText(value, decimals)));
        return;
    }
    value = fieldText(field).toMatrix(false, true);
}

void posOriTextIO(wxTextCtrl* position, wxTextCtrl* orientation, TMatrix& value, bool store, int decimals)
{
    if (!store) {
        position->ChangeValue(str2wx(vectorText(value[12], value[13], value[14], decimals)));
        orientationTextIO(orientation, value, false, decimals);
        return;
    }
    // The orientation must be stored first: it assigns the whole matrix and would wipe out a
    // position written before it.
    orientationTextIO(orientation, value, true, decimals);
    TVec3d place;
    vec3dTextIO(position, place, true, decimals);
    value[12] = place.x;
    value[13] = place.y;
    value[14] = place.z;
}

void lengthTextIO(wxTextCtrl* field, TLength& value, bool store)
{
    if (!store) {
        field->ChangeValue(str2wx(value.toText(lengthDecimals, true, true, true)));
        return;
    }
    TWideString text = fieldText(field);
    // The fallback length is zero in the unit held before parsing, so an empty text keeps that
    // unit.
    value.parse(text, TLength(value.unit, 0));
}

/*
 * Keeps the dialog's state as field text and turns the page shown into a rotation matrix. load
 * sets the defaults, checkMatrix refreshes matrixValid and hint, and acceptEnabled relies on that
 * last check, so checkMatrix has to run again after the page or a matrix field changes. rotation
 * parses the texts afresh and does not consult matrixValid.
 */
#include "app/dialogs/items/manual_rotation_input.h"

namespace {

constexpr const char* gridHint = "All coordinates are relative to the current grid, unless otherwise indicated.";

}  // namespace

void TManualRotationInput::load(const TVec3d& centrePos, int fieldDecimals, bool allowAbsolute)
{
    page = rpPlane;
    decimals = fieldDecimals;
    absoluteAllowed = allowAbsolute;
    absolute = false;
    planeAngle = numberFieldText(0, angleFieldDecimals);
    for (TWideString& field : rollPitchYaw) field = numberFieldText(0, angleFieldDecimals);
    writeVectorFields(axis, TVec3d(), decimals);
    axisAngle = numberFieldText(0, angleFieldDecimals);
    writeMatrix(TMatrix());
    overrideCentre = false;
    mainPartSpace = false;
    writeVectorFields(centre, centrePos, decimals);
    checkMatrix();
}

void TManualRotationInput::checkMatrix()
{
    matrixValid = true;
    hint = TWideString(gridHint);
    // Bad numbers on the matrix page do not block the other rotation methods.
    if (page != rpMatrix) return;
    TWideString problem;
    matrixValid = readMatrix().checkOri(problem);
    if (!matrixValid) hint = problem;
}

bool TManualRotationInput::acceptEnabled() const { return matrixValid && page >= rpPlane && page < rpAdvanced; }

void TManualRotationInput::setMainPartSpace(bool on)
{
    if (on == mainPartSpace) return;
    mainPartSpace = on;
    if (!convertMainItemPoint) return;
    // Switching to main part space passes fromMainItem as false, since the typed point is still in
    // the model; switching back passes true.
    writeVectorFields(centre, convertMainItemPoint(readVectorFields(centre), !on, true), decimals);
}

TMatrix TManualRotationInput::readMatrix() const
{
    double v[9];
    for (size_t i = 0; i < matrix.size(); i++) v[i] = numberFieldValue(matrix[i]);
    TMatrix out;
    out.setOriABC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    return out;
}

void TManualRotationInput::writeMatrix(const TMatrix& source)
{
    // The same order as setOriABC reads: the LDraw matrix row by row.
    constexpr int element[9] = {0, 4, 8, 1, 5, 9, 2, 6, 10};
    // The source steps by 4 along a row: fields 0, 1 and 2 take elements 0, 4 and 8.
    for (size_t i = 0; i < matrix.size(); i++) matrix[i] = numberFieldText(source[element[i]], angleFieldDecimals);
}

bool TManualRotationInput::rotation(const TVec3d& planeNormal, TMatrix& out) const
{
    // Gives the zero axis and the options page a defined result, the identity.
    out.setIdentity();
    switch (page) {
    case rpPlane:
        out.setRotate(true, numberFieldValue(planeAngle), planeNormal.x, planeNormal.y, planeNormal.z);
        return true;
    case rpRollPitchYaw:
        // Each about the fixed grid axes: roll first, then pitch, then yaw.
        out.setRotate(true, numberFieldValue(rollPitchYaw[0]), 0, 0, 1);
        out.mulRotateAB(true, numberFieldValue(rollPitchYaw[1]), 1, 0, 0);
        out.mulRotateAB(true, numberFieldValue(rollPitchYaw[2]), 0, 1, 0);
        return true;
    case rpVector: {
        const TVec3d typed = readVectorFields(axis);
        // An axis of length 0 turns nothing rather than scale the selection.
        if (typed.length() == 0) return true;
        const TVec3d unit = typed.normalized();
        out.setRotate(true, numberFieldValue(axisAngle), unit.x, unit.y, unit.z);
        return true;
    }
    case rpMatrix: out = readMatrix(); return true;
    default: return false;
    }
}

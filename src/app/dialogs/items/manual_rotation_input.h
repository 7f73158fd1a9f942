#pragma once
// TManualRotationInput: what the "Manual rotation " dialog shows and the user
// typed: one rotation method per page (an angle in the view's edit plane,
// roll, pitch and yaw, an angle about a vector, a full matrix), the advanced
// options (a rotation centre of the user's, in grid or main item coordinates)
// and whether the main item's orientation is discarded first. Every value is
// in the coordinates of the session's editing grid unless said otherwise.
#include <array>
#include <functional>

#include "app/dialogs/kit/dialog_field_text.h"
#include "base/matrix.h"

class TManualRotationInput {
public:
    enum TPage : int { rpPlane = 0, rpRollPitchYaw = 1, rpVector = 2, rpMatrix = 3, rpAdvanced = 4, rpCount = 5 };

    // Page 0, every angle 0, the vector zero, the identity matrix, the centre
    // (grid coordinates) in model space without override, not absolute.
    void load(const TVec3d& centre, int fieldDecimals, bool allowAbsolute);
    // The matrix page's plausibility; every other page passes. Sets the hint.
    void checkMatrix();
    // Only a rotation page with a plausible matrix can be accepted.
    bool acceptEnabled() const;
    // Switching the space converts the centre fields so that they keep
    // describing the same point.
    void setMainPartSpace(bool on);
    TMatrix readMatrix() const;
    void writeMatrix(const TMatrix& matrix);
    // The rotation of the page shown, about the grid origin; planeNormal is
    // the unit normal of the view's edit plane in grid coordinates. False on
    // the options page.
    bool rotation(const TVec3d& planeNormal, TMatrix& out) const;

    int page = rpPlane;
    int decimals = 0;
    TWideString planeAngle;
    std::array<TWideString, 3> rollPitchYaw;
    TVectorFields axis;
    TWideString axisAngle;
    std::array<TWideString, 9> matrix;   // a..i, LDraw order
    bool overrideCentre = false;
    bool mainPartSpace = false;
    TVectorFields centre;
    bool absolute = false;
    bool absoluteAllowed = true;
    bool matrixValid = true;
    TWideString hint;
    // The session's conversion of a point between the main item's frame and
    // the model (fromMainItem: into the model), in grid coordinates with
    // gridLocal.
    std::function<TVec3d(const TVec3d&, bool fromMainItem, bool gridLocal)> convertMainItemPoint;
};

#pragma once
// TLDRotStepInfo: the rotation a ROTSTEP line sets for the steps that follow:
// its mode and three angles, with the conversions between the angles and an
// orientation matrix and the accumulation over the steps of a sub-file.
#include "base/wide_string.h"

class TMatrix;

// Modes; the mode words are rotStepKindNames (empty for the plain step).
enum TLDRotStepMode : int {
    rsmStep = 0,   // plain STEP
    rsmAbs = 1,    // absolute rotation
    rsmRel = 2,    // relative to the default step orientation
    rsmAdd = 3,    // added to the orientation accumulated so far
    rsmEnd = 4     // back to the default step orientation
};

struct TLDRotStepInfo {
    int mode = rsmStep;
    double angleX = 0.0;   // degrees
    double angleY = 0.0;
    double angleZ = 0.0;

    // Reads the text behind "ROTSTEP": "END", or three angles (clamped) and a
    // mode word (REL when missing or unknown). Never fails.
    void parse(const TWideString& params);
    // The parameter text written behind "ROTSTEP": "END", or "x y z MODE"
    // (shortest form of each angle). Empty for the plain step.
    TWideString paramText() const;

    // Each angle clamped to [-360, 360].
    void clampAngles();
    // The rotation of the three angles (about X after Y after Z), position zero.
    void getMatrix(TMatrix& out) const;
    // Applies the step to the accumulated orientation m (def: the default step
    // orientation).
    void applyTo(TMatrix& m, const TMatrix& def) const;
    // The angles of a rotation matrix, snapped to multiples of snap degrees when
    // snap > 0, then clamped.
    void setAnglesFromMatrix(const TMatrix& m, double snap);
    // The angles that make the accumulated orientation equal wanted, given the
    // orientation before the step and the default. Modes STEP and END become ABS
    // only with allowMakeAbsolute. False when nothing was set.
    bool setFromOrientation(const TMatrix& wanted, const TMatrix& previous, const TMatrix& def,
                            bool allowMakeAbsolute, double snap);
    // The first three words as the angles (unparsable words give 0, no clamping).
    void setAnglesFromText(const TWideString& text);
    // "x y z": with the flag in the clipboard decimal count, otherwise in up to 15
    // decimals; trailing zeros trimmed.
    TWideString getAnglesText(bool useClipboardDecimals) const;
};

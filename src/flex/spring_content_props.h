#pragma once
// TSpringContentProps: the coil and wire settings of a spring part, kept in
// its CONTENT line: the wire's colour, resolutions and diameter, the coil's
// resolutions, inner diameter and roll about the spring's axis, and whether
// the coil of a spring with caps is written as a sub-part of its own.
#include "base/length.h"
#include "library/ldraw_color_ref.h"

class TSpringContentProps {
public:
    static constexpr int minResolution = 4;
    static constexpr double minDiameterLdu = 1;

    // Resolutions below the minimum and diameters below one LDraw unit
    // take the minimum (a diameter in its own unit).
    void fixValues();
    // Whether any value differs; the resolved colour is not compared.
    bool differs(const TSpringContentProps& other) const;
    // Takes every value of other when they differ; true then.
    bool assign(const TSpringContentProps& other);

    // The diameters in LDraw units ("%" counts as LDraw units).
    double getWireDiameter() const;
    double getCoilDiameter() const;

    TLDrawColorRef wCol;
    int wRes = 8;
    int wResLD = 8;
    TLength wDia{TLength::ldu, 2};
    int cRes = 16;
    int cResLD = 16;
    TLength cDia{TLength::ldu, 8};
    double cRoll = 0;
    bool sepMesh = false;
};

// A length in LDraw units: millimetres convert, LDraw units and "%" stay.
double springLengthInLdu(const TLength& length);

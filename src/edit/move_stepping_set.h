#pragma once
// TMoveSteppingSet: one move stepping set: the grid step along each axis, the
// grid line frequencies the editing view draws, and the slide step along snap
// connections. Invalid values fall back to their minimum rules.
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TMoveSteppingSet {
public:
    // Steps and slide below this are taken as 1.
    static constexpr double minStep = 0.1;
    // Frequencies below 1 are taken as this.
    static constexpr int defFreq = 5;

    // "caption->x,y,z,xFreq,yFreq,zFreq,slide"; missing values count as 0
    // and so take their minimum rules.
    void fromText(const TWideString& text);
    TWideString toText() const;
    void setValues(const TWideString& newCaption, double x, double y, double z, int fx, int fy, int fz,
                   double newSlide);
    // "caption (x;y;z;slide)", numbers as the user's locale writes them.
    TWideString getCaption() const;
    // The hint of the action that selects the set.
    TWideString getHint() const;
    double getStep(int axis) const;
    int getFreq(int axis) const;

    TWideString caption;
    double xStep = 1.0;
    double yStep = 1.0;
    double zStep = 1.0;
    int xFreq = defFreq;
    int yFreq = defFreq;
    int zFreq = defFreq;
    double slide = 1.0;

private:
    void applyMinimums();
};

// Numbers of stepping captions and hints: at most two decimals, trailing zeros
// dropped, the locale's separator unless useDot.
TWideString steppingNumber(double value, bool useDot);
// Splits a stepping text at the first "->" into caption and values (split at
// "," and padded with "0" to count).
void splitSteppingText(const TWideString& text, TWideString& caption, TWideStringList& values, int count);

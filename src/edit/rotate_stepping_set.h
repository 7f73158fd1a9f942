#pragma once
// TRotateSteppingSet: one rotation stepping set: the angle as the user wrote it
// ("15", "45/2", "asin(0.5)"), the angle it gives in degrees, and the
// frequency the editing pin draws its marks with.
#include "base/wide_string.h"

class TRotateSteppingSet {
public:
    // What an unreadable step text gives.
    static constexpr double fallbackAngle = 15.0;
    static constexpr double minAngle = 0.1;
    static constexpr double maxAngle = 180.0;

    // "caption->step text,freq".
    void fromText(const TWideString& text);
    TWideString toText() const;
    void setValues(const TWideString& newCaption, const TWideString& newStepText, int newFreq);
    // The list's blank entry: no caption, 20 degrees, freq 5.
    void reset();
    // "caption (angle degrees)", or the angle alone without a caption.
    TWideString getCaption() const;
    TWideString getHint() const;

    TWideString caption;
    TWideString stepText{"20"};
    int freq = 5;
    double angle = 20.0;

private:
    // Reads the angle from the step text; an unreadable text gives 15 degrees
    // and the text "15".
    void parseStepText();
    // Clamps the angle and keeps freq times the angle within half a turn.
    void validate();
};

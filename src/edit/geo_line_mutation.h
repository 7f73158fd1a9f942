#pragma once
// TGeoLineMutation: the colour code and the points of a geometry line (LDraw
// types 2 to 5) before and after an edit.
#include <vector>

#include "base/vec3f.h"
#include "edit/mutation.h"

class TLDGeoLine;

class TGeoLineMutation : public TMutation {
public:
    // The line's present colour and points become the old ones; the new
    // points are as many as the line has.
    TGeoLineMutation(TLDGeoLine* line, int newColourCode, const TVec3f* newPoints);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    int oldColourCode;
    int newColourCode;
    std::vector<TVec3f> oldPoints;
    std::vector<TVec3f> newPoints;
};

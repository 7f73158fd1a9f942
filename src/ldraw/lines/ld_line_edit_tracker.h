#pragma once
// TLDLineEditTracker: remembers a line's placement and colour from before the
// first tracked change (interactive drags, scripts, animation) so that they can
// be restored, and counts the changes not yet reported to the content handler.
#include <cstdint>

#include "base/matrix.h"

class TLDLine;
class TLDrawColor;

class TLDLineEditTracker {
public:
    explicit TLDLineEditTracker(TLDLine* line);
    TLDLineEditTracker(const TLDLineEditTracker&) = delete;
    TLDLineEditTracker& operator=(const TLDLineEditTracker&) = delete;

    // Called after each counted change; subclasses of other subsystems react.
    virtual void onChange();
    virtual ~TLDLineEditTracker() = default;

    // The tracker's part of TLDLine::trackedSetPosOri / trackedSetColour.
    bool setPosOri(const TMatrix& posOri);
    bool setColour(TLDrawColor* colour);

    TLDLine* line;
    TMatrix initialPosOri;
    TMatrix currentPosOri;
    TLDrawColor* initialColour = nullptr;
    TLDrawColor* currentColour = nullptr;
    int changeCount = 0;
    // Whether the line was to be written anew before the first tracked
    // change: restored with the placement and colour, an untouched line is
    // saved with the very text it was read from.
    uint8_t initialChangeState;
    bool posOriSaved = false;
    bool colourSaved = false;
};

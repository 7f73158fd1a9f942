#pragma once
// TLDLineEditTracker: remembers a line's placement and colour from before the
// first tracked change (interactive drags, scripts, animation) so that they can
// be restored, and counts the changes not yet reported to the content handler.
#include "base/matrix.h"

class TLDLine;
class TLDrawColor;

class TLDLineEditTracker {
public:
    explicit TLDLineEditTracker(TLDLine* line) : line(line) {}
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
    bool posOriSaved = false;
    bool colourSaved = false;
};

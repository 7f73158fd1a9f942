#pragma once
// TExportRefState: a reference line over the frames: shown or not, where it
// is placed and in which colour.
#include "base/matrix.h"
#include "export/export_state.h"
#include "export/state_values.h"

class TLDLine;

class TExportRefState : public TExportState {
public:
    explicit TExportRefState(TLDLine* line);

    // The line in the current frame.
    void sample(bool visible);
    bool isUsed() const override { return shownOnce; }
    void markNeeded(TExportPropSupport& props) const override;

    TLDLine* const line;
    TStateValues<const void*> colours;   // colour records
    TStateValues<TMatrix> placements;
    TStateTrack visibleTrack;
    TStateTrack placementTrack;
    TStateTrack colourTrack;
    int visibleRuns = 0;
    bool shownOnce = false;
};

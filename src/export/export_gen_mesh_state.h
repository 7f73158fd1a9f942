#pragma once
// TExportGenMeshState: one shape of a generated part (a flexible part's mesh
// or its copies of a donor) over the frames: shown or not and in which
// colour. A part whose shape changes gets one record per shape, each shown in
// the frames that have its shape.
#include <string>
#include <vector>

#include "base/matrix.h"
#include "export/export_state.h"
#include "export/state_values.h"

class TLDLine;
class TRenderData;

class TExportGenMeshState : public TExportState {
public:
    // A generated mesh of the line, or (donor set) the copies of a donor
    // placed as given.
    TExportGenMeshState(TKind kind, TLDLine* line, const std::string& key);

    // The shape in the current frame; colour null for none.
    void sample(bool visible, const void* colour);
    bool isUsed() const override { return shownOnce; }
    void markNeeded(TExportPropSupport& props) const override;

    TLDLine* const line;
    const std::string key;               // the shape
    TRenderData* mesh = nullptr;         // a generated mesh's, not owned
    std::vector<TMatrix> placements;     // the donor copies of a skin
    TStateTrack visibleTrack;
    TStateTrack colourTrack;
    TStateValues<const void*> colours;
    int visibleRuns = 0;
    bool shownOnce = false;
};

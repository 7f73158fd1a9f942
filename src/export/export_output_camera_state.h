#pragma once
// TExportOutputCameraState: which of an animation's cameras is the output
// camera in each frame; one per job.
#include "export/export_state.h"
#include "export/state_values.h"

class TExportOutputCameraState : public TExportState {
public:
    TExportOutputCameraState() : TExportState(skOutputCamera, nullptr) {}

    void sample(int index) { indices.addTo(indexTrack, index); }
    // Written when the choice changes, starts elsewhere than at the first
    // camera, or there is a single camera to choose.
    bool isUsed() const override;
    void markNeeded(TExportPropSupport& props) const override;

    int cameraCount = 0;   // the animation's cameras; 0 without an animation
    TStateValues<int> indices;
    TStateTrack indexTrack;
};

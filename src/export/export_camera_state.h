#pragma once
// TExportCameraState: a camera over the frames: its field of view, eye,
// look-at point, up vector, projection and orthographic size.
#include <array>

#include "export/export_samples.h"
#include "export/export_state.h"
#include "export/state_values.h"

class TExportCameraState : public TExportState {
public:
    explicit TExportCameraState(const void* camera) : TExportState(skCamera, camera) {}

    void sample(const TExportCameraSample& camera);
    bool isUsed() const override { return true; }
    void markNeeded(TExportPropSupport& props) const override;

    TStateValues<double> fovs;
    TStateValues<double> widths;
    TStateValues<double> heights;
    TStateValues<std::array<double, 3>> eyes;
    TStateValues<std::array<double, 3>> ups;
    TStateValues<std::array<double, 3>> lookAts;
    int projectionRuns = 0;
    TStateTrack fovTrack;
    TStateTrack eyeTrack;
    TStateTrack lookAtTrack;
    TStateTrack upTrack;
    TStateTrack projectionTrack;   // 1 in perspective
    TStateTrack widthTrack;
    TStateTrack heightTrack;
};

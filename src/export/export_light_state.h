#pragma once
// TExportLightState: a light over the frames: on or off, where it is and
// where it points, its colour, kind, radii and whether it casts shadows.
#include <array>

#include "export/export_samples.h"
#include "export/export_state.h"
#include "export/state_values.h"

class TExportLightState : public TExportState {
public:
    explicit TExportLightState(const void* light) : TExportState(skLight, light) {}

    void sample(const TExportLightSample& light);
    bool isUsed() const override { return enabledOnce; }
    void markNeeded(TExportPropSupport& props) const override;

    TStateValues<std::array<double, 3>> positions;
    TStateValues<std::array<double, 3>> pointAts;
    TStateValues<std::array<float, 4>> colours;
    TStateValues<double> inners;
    TStateValues<double> outers;
    TStateValues<int> types;
    TStateTrack enabledTrack;
    TStateTrack positionTrack;
    TStateTrack pointAtTrack;
    TStateTrack colourTrack;
    TStateTrack typeTrack;
    TStateTrack innerTrack;
    TStateTrack outerTrack;
    TStateTrack shadowTrack;   // 1 when the light casts no shadows
    int enabledRuns = 0;
    int shadowRuns = 0;
    bool enabledOnce = false;
};

/*
 * Collects a camera's values frame by frame and then reports which of them changed. sample has to
 * run for the frames before markNeeded can judge them.
 */
#include "export/export_camera_state.h"

namespace {

// The value lists hold std::array, which a plain array does not convert to.
std::array<double, 3> vec(const double (&v)[3]) { return {v[0], v[1], v[2]}; }

}  // namespace

void TExportCameraState::sample(const TExportCameraSample& camera)
{
    fovs.addTo(fovTrack, camera.fov);
    eyes.addTo(eyeTrack, vec(camera.eye));
    lookAts.addTo(lookAtTrack, vec(camera.lookAt));
    if (projectionTrack.append(camera.perspective ? 1 : 0)) projectionRuns++;
    // A zero or negative aspect counts as 1, which also avoids dividing by zero below. A width of
    // 300 at aspect 1.5 gives a height of 200.
    const float aspect = camera.aspect > 0.0 ? static_cast<float>(camera.aspect) : 1.0f;
    widths.addTo(widthTrack, camera.orthoWidth);
    heights.addTo(heightTrack, camera.orthoWidth / aspect);
    ups.addTo(upTrack, vec(camera.up));
}

void TExportCameraState::markNeeded(TExportPropSupport& props) const
{
    const struct {
        int count;
        TExportPropKind kind;
    } changes[] = {{fovs.count(), epCameraFov},         {eyes.count(), epCameraEye},
                   {lookAts.count(), epCameraLookAt},   {ups.count(), epCameraUp},
                   {widths.count(), epCameraOrthoWidth}, {heights.count(), epCameraOrthoHeight}};
    // A single value means the property stood still and needs no support from the format.
    for (const auto& change : changes) {
        if (change.count > 1) props.needed[change.kind] = true;
    }
    if (switchesOnOff(projectionRuns, static_cast<int>(projectionTrack.entries.size()))) {
        props.needed[epCameraProjection] = true;
    }
}

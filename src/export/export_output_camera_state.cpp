/*
 * Decides whether the choice of output camera is worth writing.
 */
#include "export/export_output_camera_state.h"

bool TExportOutputCameraState::isUsed() const
{
    if (cameraCount <= 0) return false;
    // The track holds positions in indices.values, not camera numbers, hence the double lookup.
    const bool firstIsFirst = !indexTrack.entries.empty() && indices.values[indexTrack.entries[0]] == 0;
    return indexTrack.entries.size() > 2 || !firstIsFirst || cameraCount == 1;
}

void TExportOutputCameraState::markNeeded(TExportPropSupport& props) const
{
    if (indices.count() > 1) props.needed[epOutputCamera] = true;
}

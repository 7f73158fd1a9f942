/*
 * Records one generated shape's visibility and colour per frame and reports the ones that changed.
 */
#include "export/export_gen_mesh_state.h"

TExportGenMeshState::TExportGenMeshState(TKind kind, TLDLine* line, const std::string& key)
    : TExportState(kind, line), line(line), key(key)
{
}

void TExportGenMeshState::sample(bool visible, const void* colour)
{
    if (visibleTrack.append(visible ? 1 : 0)) visibleRuns++;
    if (visible) shownOnce = true;
    // A frame without a colour adds nothing, so colourTrack can hold fewer frames than
    // visibleTrack and need not line up with it.
    if (colour) colours.addTo(colourTrack, colour);
}

void TExportGenMeshState::markNeeded(TExportPropSupport& props) const
{
    const int visibleEntries = static_cast<int>(visibleTrack.entries.size());
    if (switchesOnOff(visibleRuns, visibleEntries)) props.needed[epMeshVisibility] = true;
    if (colours.count() > 1) props.needed[epMeshMaterial] = true;
}

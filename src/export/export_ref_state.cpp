/*
 * Reads a reference line's present state once per frame and reports what changed, so the line must
 * already stand as the frame shows it.
 */
#include "export/export_ref_state.h"

#include "ldraw/lines/ld_line.h"

TExportRefState::TExportRefState(TLDLine* line) : TExportState(skReference, line), line(line) {}

void TExportRefState::sample(bool visible)
{
    if (visibleTrack.append(visible ? 1 : 0)) visibleRuns++;
    // A line without a placement or colour adds nothing to that track, only to visibleTrack.
    if (const TMatrix* placement = line->getPosOri()) placements.addTo(placementTrack, *placement);
    if (line->hasColour()) colours.addTo(colourTrack, line->getColour());
    if (visible) shownOnce = true;
}

void TExportRefState::markNeeded(TExportPropSupport& props) const
{
    const int visibleEntries = static_cast<int>(visibleTrack.entries.size());
    if (switchesOnOff(visibleRuns, visibleEntries)) props.needed[epMeshVisibility] = true;
    if (placements.count() > 1) props.needed[epMeshPlacement] = true;
    if (colours.count() > 1) props.needed[epMeshMaterial] = true;
}

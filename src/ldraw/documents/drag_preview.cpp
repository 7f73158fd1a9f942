/*
 * Showing a changed drag state raises a stamp and taking the state copies it, so comparing the two
 * stamps tells whether the part's shape lags behind.
 */
#include "ldraw/documents/drag_preview.h"

#include <algorithm>

TMatrix TDraggedLines::placed(const TLDLine* line, const TMatrix& posOri) const
{
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) return posOri;
    TMatrix moved;
    moved.setMul(posOri, move);
    return moved;
}

bool TDraggedLines::operator==(const TDraggedLines& other) const
{
    if (lines != other.lines) return false;
    // Without lines the move does not matter.
    return lines.empty() || std::equal(std::begin(move.m), std::end(move.m), std::begin(other.move.m));
}

void TDragPreview::show(const TDraggedLines& dragged)
{
    const std::lock_guard<std::mutex> held(lock);
    // Showing an equal state again keeps the stamp, so it causes no new preparation.
    if (latest == dragged) return;
    latest = dragged;
    latestStamp++;
}

bool TDragPreview::outdated() const
{
    const std::lock_guard<std::mutex> held(lock);
    return latestStamp != takenStamp;
}

TDraggedLines TDragPreview::take()
{
    const std::lock_guard<std::mutex> held(lock);
    // Copied under the same lock as the lines, so a state shown later still counts as outdated.
    takenStamp = latestStamp;
    return latest;
}

/*
 * Supplies the geometry for testing one moving item against one candidate and picks the axial
 * offset at which the moving item lands. Matrices and boxes are computed on first read and kept
 * until a setter raises their dirty flag; a change of the matcher's own matrices raises none, so a
 * context serves one search. The matcher, candidate and moving point must be set before the
 * getters that use them. Intervals are added, cut and subtracted per pair, and chooseOffset then
 * selects from what remains.
 */
#include "snap/snap_match_context.h"

#include <cmath>
#include <cstdlib>

#include "ldraw/documents/render_item.h"
#include "snap/moving_snap_point.h"
#include "snap/snap_info.h"
#include "snap/snap_matcher.h"

void TSnapMatchContext::setCandidate(const TSnapInfo* item, TRenderItem* renderItem)
{
    candidateItem = item;
    candidateRenderItem = renderItem;
    candidateBoxDirty = true;
    candidateMatrixDirty = true;
    candidatePartMiddleDirty = true;
}

void TSnapMatchContext::setMovingPoint(const TMovingSnapPoint* point)
{
    // The candidate's box and part middle stay cached here, as they depend only on the candidate
    // and the view, not on the moving point.
    movingPoint = point;
    allowedOffsets.clear();
    extraOffset = 0;
    movingMatrixDirty = true;
    candidateMatrixDirty = true;
}

const TMatrix& TSnapMatchContext::getMovingMatrix()
{
    if (movingMatrixDirty) {
        movingMatrix.setMul(movingPoint->absolute, matcher->movingPlacement);
        movingMatrixDirty = false;
    }
    return movingMatrix;
}

const TMatrix& TSnapMatchContext::getCandidateMatrix()
{
    if (candidateMatrixDirty) {
        candidateMatrix.setMul(candidateItem->placement, candidateRenderItem->localMatrix);
        candidateMatrixDirty = false;
    }
    return candidateMatrix;
}

const TBoundingBox& TSnapMatchContext::getCandidateBox()
{
    if (candidateBoxDirty) {
        TBoundingBox own;
        candidateItem->getBoundingShape(own);
        TMatrix toEye;
        toEye.setMul(getCandidateMatrix(), matcher->viewMatrix);
        candidateBox.setFromTransformedBox(own, toEye);
        candidateBoxDirty = false;
    }
    return candidateBox;
}

bool TSnapMatchContext::getCandidatePartMiddle(TVec3d& middle)
{
    if (candidatePartMiddleDirty) {
        const TBoundingBox* box = candidateRenderItem->getBox();
        candidatePartBoxed = box && box->valid;
        if (candidatePartBoxed) {
            candidatePartMiddle = (box->min + box->max) * 0.5;
            TMatrix partToEye;
            partToEye.setMul(candidateRenderItem->localMatrix, matcher->viewMatrix);
            candidatePartMiddle.transform(partToEye);
        }
        candidatePartMiddleDirty = false;
    }
    // Without a valid box this hands out whatever was cached before, so the caller must test the
    // result before using middle.
    middle = candidatePartMiddle;
    return candidatePartBoxed;
}

void TSnapMatchContext::addInterval(int low, int high)
{
    if (low <= high) allowedOffsets.add({low, high});
}

bool TSnapMatchContext::clampIntervals(int low, int high)
{
    // Compacts in place: kept never passes the interval being read. Cutting [0, 100] and [300,
    // 400] to [50, 200] leaves only [50, 100].
    int kept = 0;
    for (const TSnapInterval& interval : allowedOffsets) {
        const TSnapInterval cut{std::max(interval.low, low), std::min(interval.high, high)};
        if (cut.low <= cut.high) allowedOffsets[kept++] = cut;
    }
    allowedOffsets.count = kept;
    return kept > 0;
}

void TSnapMatchContext::subtractInterval(int low, int high)
{
    // The count is taken before the loop because upper pieces added during it already lie outside
    // the range.
    const int count = allowedOffsets.count;
    for (int i = 0; i < count; i++) {
        TSnapInterval& interval = allowedOffsets[i];
        // Only the inside of (low, high) goes: what lies at or beyond its
        // ends stays.
        if (interval.high <= low || interval.low >= high) continue;
        const TSnapInterval upper{high, interval.high};
        // Taking (40, 60) out of [0, 100] leaves [0, 40] and [60, 100]; [50, 100] becomes [60,
        // 100]; [45, 55] is marked empty as [1, 0] and dropped below. The reference is not used
        // after add, which can grow the array.
        if (interval.low <= low) {
            interval.high = low;
            if (upper.low <= upper.high) allowedOffsets.add(upper);
        } else if (upper.low <= upper.high) {
            interval = upper;
        } else {
            interval.low = 1;
            interval.high = 0;
        }
    }
    int kept = 0;
    for (const TSnapInterval& interval : allowedOffsets) {
        if (interval.low <= interval.high) allowedOffsets[kept++] = interval;
    }
    allowedOffsets.count = kept;
}

int TSnapMatchContext::chooseOffset(bool slide, int movingRef, int candidateRef, int movingLength,
                                    int candidateLength) const
{
    if (allowedOffsets.isEmpty()) return extraOffset;
    const int g = desiredOffset;
    int wanted = g;
    if (slide) {
        if (slideStep > 0) {
            // Rounds to the nearest whole step from the candidate's reference: with movingRef 0,
            // candidateRef 100, g 730 and step 200, 3.15 becomes 3 steps and wanted is 700.
            const long steps = std::lround(double(movingRef + g - candidateRef) / slideStep);
            wanted = candidateRef + int(steps * slideStep) - movingRef;
        }
    } else {
        const int flushEnd = candidateLength - movingLength;
        // For lengths 2000 and 800 the flush offsets are 0 and 1200; a wish of 500 gives 0, while
        // the tie at 600 gives 1200.
        wanted = std::abs(g) < std::abs(g - flushEnd) ? 0 : flushEnd;
    }
    bool inside = false;
    for (const TSnapInterval& interval : allowedOffsets) inside = inside || (wanted >= interval.low && wanted <= interval.high);
    if (!inside) {
        int best = wanted;
        long bestDistance = -1;
        for (const TSnapInterval& interval : allowedOffsets) {
            const long toLow = std::labs(long(interval.low) - wanted);
            const long toHigh = std::labs(long(interval.high) - wanted);
            // Outside every interval, the nearest allowed offset is an end. A tie within one
            // interval takes its high end; between intervals the earlier one stays.
            const int end = toHigh <= toLow ? interval.high : interval.low;
            const long distance = std::min(toLow, toHigh);
            if (bestDistance < 0 || distance < bestDistance) {
                best = end;
                bestDistance = distance;
            }
        }
        wanted = best;
    }
    // The extra offset comes after the interval choice, so the result itself may lie outside the
    // allowed intervals.
    return wanted + extraOffset;
}

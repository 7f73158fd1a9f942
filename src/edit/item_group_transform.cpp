// Placing a group as a whole (scripts and animations): the frame a transform
// starts from and the delta that moves every member from there.
#include "base/matrix.h"
#include "edit/item_group.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

void TItemGroup::beginTransform()
{
    getMainMatrix(transformStart);
    if (hasCustomCenter) {
        TMatrix atCentre;
        getMatrix(atCentre);
        transformStart[12] = atCentre[12];
        transformStart[13] = atCentre[13];
        transformStart[14] = atCentre[14];
    }
    // The real inverse, so that scaled and mirrored main items keep their members in place.
    transformInverse = transformStart;
    transformInverse.invert();
}

void TItemGroup::applyTransform(const TMatrix& matrix)
{
    finishEdits();
    transformStart = matrix;
    TMatrix delta;
    delta.setMul(transformInverse, matrix);
    applyDelta(delta);
}

void TItemGroup::finishEdits()
{
    TGrowArray<TLDLine*> lines;
    collectLines(lines);
    for (TLDLine* line : lines) line->finishEditTracking(true, false);
}

void TItemGroup::applyDelta(const TMatrix& delta)
{
    for (TGroupItem* item : items) {
        TMatrix placement;
        const bool placed = item->path.getPosOri(placement, nullptr);
        if (item->isGroup()) {
            // The nested group's lines live in the frame the path leads into.
            TMatrix inverse = placement;
            inverse.invert();
            TMatrix inner;
            inner.setMul(placement, delta);
            inner.setMul(inner, inverse);
            item->nested->applyDelta(inner);
            continue;
        }
        TLDLine* line = item->getLine();
        if (!placed || !line) continue;
        TMatrix moved;
        moved.setMul(placement, delta);
        TMatrix own;
        item->path.getPosOriUpTo(moved, own, nullptr);
        line->trackedSetPosOri(own);
    }
}

/*
 * Stacks the region's matrices; a pop drops the last or, on request, all.
 */
#include "render/pick_region.h"

void TPickRegion::pushTransform(const TMatrix& posOri)
{
    transforms.add(posOri);
}

void TPickRegion::popTransform(bool all)
{
    if (all) {
        transforms.clear();
    } else if (transforms.count > 0) {
        transforms.count--;
    }
}

#include "render/bounding_box.h"

#include <algorithm>

#include "base/matrix.h"

void TBoundingBox::addPoint(const TVec3d& p)
{
    if (!valid) {
        min = p;
        max = p;
        valid = true;
        return;
    }
    min.set(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    max.set(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
}

void TBoundingBox::addBox(const TBoundingBox& box)
{
    if (!box.valid) return;
    addPoint(box.min);
    addPoint(box.max);
}

void TBoundingBox::addTransformedBox(const TBoundingBox& box, const TMatrix& posOri)
{
    if (!box.valid) return;
    for (int i = 0; i < 8; i++) {
        TVec3d p = box.corner(i);
        p.transform(posOri);
        addPoint(p);
    }
}

void TBoundingBox::transform(const TMatrix& posOri)
{
    if (!valid) return;
    const TBoundingBox old = *this;
    valid = false;
    addTransformedBox(old, posOri);
}

TVec3d TBoundingBox::corner(int i) const
{
    return {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
}

TVec3d TBoundingBox::centre() const { return (min + max) * 0.5; }

TVec3d TBoundingBox::size() const { return max - min; }

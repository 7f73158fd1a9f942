#include "base/bounding_box.h"

#include <algorithm>

#include "base/matrix.h"

void TBoundingBox::update() const
{
    centre = min + (max - min) * 0.5;
    size = (max - min).length();
    updateNormals();
    dirty = false;
}

void TBoundingBox::setFromMinMax(const TVec3d& minimum, const TVec3d& maximum)
{
    min = minimum;
    max = maximum;
    valid = true;
    cornersFromMinMax(minimum, maximum);
    update();
}

void TBoundingBox::setHalfSize(double h)
{
    clear();
    TRenderBox::setHalfSize(h);
}

void TBoundingBox::setHalfExtents(double x, double y, double z)
{
    clear();
    TRenderBox::setHalfExtents(x, y, z);
}

void TBoundingBox::clear()
{
    TRenderBox::clear();
    min = TVec3d();
    max = TVec3d();
    valid = false;
    update();
}

void TBoundingBox::addPoint(const TVec3d& p)
{
    if (!valid) {
        setFromMinMax(p, p);
        return;
    }
    const TVec3d lo(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    const TVec3d hi(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    if (lo.x != min.x || lo.y != min.y || lo.z != min.z || hi.x != max.x || hi.y != max.y || hi.z != max.z) {
        setFromMinMax(lo, hi);
    }
}

void TBoundingBox::addPointF(const TVec3f& p) { addPoint(TVec3d(p.x, p.y, p.z)); }

void TBoundingBox::addBox(const TBoundingBox& box)
{
    if (!box.valid) return;
    box.updateIfDirty();
    addPoint(box.min);
    addPoint(box.max);
}

void TBoundingBox::addTransformedBox(const TBoundingBox& box, const TMatrix& posOri)
{
    if (!box.valid) return;
    for (int i = 0; i < cornerCount; i++) {
        TVec3d p = box.corner(i);
        p.transform(posOri);
        addPoint(p);
    }
}

void TBoundingBox::setFromTransformedBox(const TBoundingBox& box, const TMatrix& posOri)
{
    // A copy first: the other box may be this one.
    const TBoundingBox source = box;
    clear();
    addTransformedBox(source, posOri);
}

void TBoundingBox::transform(const TMatrix& m)
{
    if (valid) setFromTransformedBox(*this, m);
}

void TBoundingBox::translate(const TVec3f& v)
{
    if (!valid) return;
    const TVec3d shift(v.x, v.y, v.z);
    setFromMinMax(min + shift, max + shift);
}

void TBoundingBox::transformFrom(const TRenderBox& other, const TMatrix& m)
{
    const TRenderBox source = other;
    clear();
    for (const TVec3f& c : source.corners) {
        TVec3f p;
        p.setTransformed(c, m);
        addPointF(p);
    }
}

TVec3d TBoundingBox::corner(int i) const
{
    const bool* atMax = cornerAtMax[i];
    return {atMax[0] ? max.x : min.x, atMax[1] ? max.y : min.y, atMax[2] ? max.z : min.z};
}

void TBoundingBox::draw() const
{
    if (valid) TRenderBox::draw();
}

bool TBoundingBox::pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const
{
    return valid && TRenderBox::pick(ray, hotKind, item, id);
}

bool TBoundingBox::rayTest(const TPickRay& ray) const
{
    return valid && TRenderBox::rayTest(ray);
}

/*
 * Grows an axis-aligned box around points and other boxes, and tests or draws it by its eight
 * corners. The extent means nothing until the first point is added: adding, transforming, hit
 * testing and drawing check valid, while corner, centre and size leave that to the caller. Hit
 * tests try the bounding sphere first and walk the face table, which uses the numbering of corner,
 * only when the sphere is hit.
 */
#include "render/bounding_box.h"

#include <GL/gl.h>

#include <algorithm>

#include "base/matrix.h"
#include "render/pick_ray.h"

namespace {

// Faces as corner quadruples (corner bits: 1 max x, 2 max y, 4 max z), each
// counter-clockwise seen from outside.
constexpr int boxFaces[6][4] = {
    {1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6},
};

}  // namespace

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
    // Works from a copy, because the box is rebuilt from nothing while the old corners are still
    // being read. The result can be looser: a 2 by 2 square turned by 45 degrees gets about 2.83
    // per side.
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

void TBoundingBox::cornersF(TVec3f* out) const
{
    for (int i = 0; i < 8; i++) {
        const TVec3d q = corner(i);
        out[i].set(float(q.x), float(q.y), float(q.z));
    }
}

bool TBoundingBox::sphereHit(const TPickRay& ray) const
{
    if (!valid || ray.lines.count == 0) return false;
    const TVec3d c = centre();
    // Half the diagonal makes the sphere pass through the corners: a 2 x 2 x 1 box has diagonal 3
    // and radius 1.5.
    return ray.raySphereTest(TVec3f(float(c.x), float(c.y), float(c.z)), size().length() / 2.0);
}

bool TBoundingBox::rayTest(const TPickRay& ray) const
{
    if (!sphereHit(ray)) return false;
    TVec3f p[8];
    cornersF(p);
    const TPluckerLine& line = ray.lines[ray.lines.count - 1];
    for (const auto& f : boxFaces) {
        if (line.crossesQuad(p[f[0]], p[f[1]], p[f[2]], p[f[3]])) return true;
    }
    return false;
}

bool TBoundingBox::pickSolid(TPickRay& ray, int kind, TLDLine* item) const
{
    if (!sphereHit(ray)) return false;
    TVec3f p[8];
    cornersF(p);
    bool taken = false;
    // Unlike rayTest this does not stop at the first crossed face, since a later one may be
    // nearer.
    for (const auto& f : boxFaces) {
        if (ray.pickQuad(p[f[0]], p[f[1]], p[f[2]], p[f[3]], kind, item, 0)) taken = true;
    }
    return taken;
}

void TBoundingBox::draw() const
{
    if (!valid) return;
    TVec3f p[8];
    cornersF(p);
    glBegin(GL_QUADS);
    for (const auto& f : boxFaces) {
        for (int k : f) glVertex3f(p[k].x, p[k].y, p[k].z);
    }
    glEnd();
}

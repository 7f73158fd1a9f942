/*
 * Keeps a box as eight corners and derives its bounds, centre, size and face normals from them on
 * demand. Moving or resetting the box only marks it dirty; methods that need derived values call
 * updateIfDirty first, while those that read just the corners skip it. Hit tests walk the face
 * table, two of them after a bounding-sphere rejection. Drawing goes to the installed painter and
 * does nothing without one.
 */
#include "base/render_box.h"

#include <algorithm>
#include <cmath>

#include "base/frustum.h"
#include "base/matrix.h"
#include "base/pick_ray.h"
#include "base/plucker_line.h"
#include "base/render_box_painter.h"

namespace {

// What the near plane keeps clear of the box and the far plane beyond it.
constexpr double fitDepthMargin = 2.0;
// A perspective frustum needs a near plane in front of the eye, so the fitted one is held at this
// value or above.
constexpr double minFitNear = 1.0;

TVec3f toFloat(const TVec3d& v) { return {float(v.x), float(v.y), float(v.z)}; }

}  // namespace

// Corners 0 to 3 lie at minimum z, and corner i + 4 is corner i moved to maximum z. The face table
// depends on this numbering, so the two tables must change together.
const bool TRenderBox::cornerAtMax[cornerCount][3] = {
    {true, true, false}, {false, true, false}, {false, false, false}, {true, false, false},
    {true, true, true},  {false, true, true},  {false, false, true},  {true, false, true},
};

// For an untransformed box the order is max x, min x, min y, max y, min z, max z. Normals,
// textures and colours use the same face index.
const unsigned char TRenderBox::faces[faceCount][4] = {
    {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}, {0, 1, 2, 3}, {5, 4, 7, 6},
};

void TRenderBox::update() const
{
    TVec3f lo = corners[0];
    TVec3f hi = corners[0];
    for (const TVec3f& c : corners) {
        lo.set(std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z));
        hi.set(std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z));
    }
    min.set(lo.x, lo.y, lo.z);
    max.set(hi.x, hi.y, hi.z);
    centre = min + (max - min) * 0.5;
    // The diagonal is the bounding sphere's diameter: a 2 x 3 x 6 box has size 7.
    size = (max - min).length();
    updateNormals();
    dirty = false;
}

void TRenderBox::updateNormals() const
{
    // Turning faceNormals on for a box that is already up to date fills no normals until dirty is
    // set or update is called.
    if (!faceNormals) return;
    // The faces wind clockwise seen from outside: their first three corners
    // taken the other way round give the outward normal lighting needs.
    for (int f = 0; f < faceCount; f++) {
        normals[f].setTriNormal(corners[faces[f][0]], corners[faces[f][2]], corners[faces[f][1]]);
    }
}

void TRenderBox::transform(const TMatrix& m)
{
    for (TVec3f& c : corners) c.transform(m);
    dirty = true;
}

void TRenderBox::translate(const TVec3f& v)
{
    for (TVec3f& c : corners) c += v;
    dirty = true;
}

void TRenderBox::draw() const
{
    if (TRenderBoxPainter* painter = TRenderBoxPainter::installed()) painter->drawFaces(*this);
}

bool TRenderBox::sphereHit(const TPickRay& ray) const
{
    updateIfDirty();
    return ray.raySphereTest(toFloat(centre), size / 2.0);
}

bool TRenderBox::pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const
{
    if (!sphereHit(ray)) return false;
    bool taken = false;
    // No early exit after a hit: a later face may be nearer, and the ray keeps the nearest one.
    for (const auto& f : faces) {
        if (ray.pickQuad(corners[f[0]], corners[f[1]], corners[f[2]], corners[f[3]], hotKind, item, id)) {
            taken = true;
        }
    }
    return taken;
}

bool TRenderBox::rayTest(const TPickRay& ray) const
{
    if (!sphereHit(ray)) return false;
    const TPluckerLine* line = ray.topLine();
    if (!line) return false;
    for (const auto& f : faces) {
        if (line->crossesQuad(corners[f[0]], corners[f[1]], corners[f[2]], corners[f[3]])) return true;
    }
    return false;
}

// A line that enters a box leaves through another face, so the search ends at the second crossing
// and keeps the nearer one, whichever face came first. With a single crossing, hit and distance
// are already overwritten although the result is false. Only corners are read, so no update is
// needed.
bool TRenderBox::rayHit(const TVec3f& p0, const TVec3f& p1, TVec3f& hit, double& distance) const
{
    const TPluckerLine line(TVec3d(p0.x, p0.y, p0.z), TVec3d(p1.x, p1.y, p1.z));
    bool first = true;
    for (const auto& f : faces) {
        TVec3f p;
        if (!line.hitQuad(corners[f[0]], corners[f[1]], corners[f[2]], corners[f[3]], p)) continue;
        const double d = (p - p0).length();
        if (first) {
            hit = p;
            distance = d;
            first = false;
            continue;
        }
        if (d < distance) {
            hit = p;
            distance = d;
        }
        return true;
    }
    return false;
}

void TRenderBox::transformFrom(const TRenderBox& other, const TMatrix& m)
{
    for (int i = 0; i < cornerCount; i++) corners[i].setTransformed(other.corners[i], m);
    dirty = true;
}

// Leaves dirty alone; the caller has to set it.
void TRenderBox::cornersFromMinMax(const TVec3d& minimum, const TVec3d& maximum)
{
    const TVec3f lo = toFloat(minimum);
    const TVec3f hi = toFloat(maximum);
    for (int i = 0; i < cornerCount; i++) {
        corners[i].set(cornerAtMax[i][0] ? hi.x : lo.x, cornerAtMax[i][1] ? hi.y : lo.y,
                       cornerAtMax[i][2] ? hi.z : lo.z);
    }
}

void TRenderBox::setFromMinMax(const TVec3d& minimum, const TVec3d& maximum)
{
    cornersFromMinMax(minimum, maximum);
    dirty = true;
}

void TRenderBox::setHalfSize(double h) { setFromMinMax(TVec3d(-h, -h, -h), TVec3d(h, h, h)); }

void TRenderBox::setHalfExtents(double x, double y, double z)
{
    setFromMinMax(TVec3d(-x, -y, -z), TVec3d(x, y, z));
}

void TRenderBox::clear()
{
    for (TVec3f& c : corners) c = TVec3f();
    dirty = true;
}

void TRenderBox::drawTextured(TGLTexture* const textures[faceCount], const float (*colours)[4], bool create) const
{
    // The painter expects current normals here, whereas draw passes the box on without an update.
    updateIfDirty();
    if (TRenderBoxPainter* painter = TRenderBoxPainter::installed()) {
        painter->drawTexturedFaces(*this, textures, colours, create);
    }
}

// Finds the eye position on the z axis from which all corners fit both half angles, whose tangents
// must not be 0. Each corner is carried along the view slope to the plane z = min.z, and the
// widest reach there fixes the distance. For a cube from -1 to 1 with 45 degree half angles, a
// corner at z = 1 reaches 1 + 2 * 1 = 3, so the distance is 3 / 1 - 1 = 2.
void TRenderBox::calcFitDistance(double* width, TFrustum* frustum, TVec3f* eyeOffset, double horizontal,
                                 double vertical, double aspect, double scale) const
{
    updateIfDirty();
    const double tanH = std::tan(horizontal);
    const double tanV = std::tan(vertical);
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    for (int i = 0; i < cornerCount; i++) {
        const TVec3f& c = corners[i];
        const double dz = c.z - min.z;
        const double l = c.x - dz * tanH, r = c.x + dz * tanH;
        const double b = c.y - dz * tanV, t = c.y + dz * tanV;
        left = i == 0 ? l : std::min(left, l);
        right = i == 0 ? r : std::max(right, r);
        bottom = i == 0 ? b : std::min(bottom, b);
        top = i == 0 ? t : std::max(top, t);
    }
    const double h = std::max(std::fabs(left), std::fabs(right));
    const double v = std::max(std::fabs(bottom), std::fabs(top));
    const double distance = float(std::max(h / tanH + min.z, v / tanV + min.z));
    // width is filled only without a frustum, and eyeOffset only with one.
    if (!frustum) {
        if (width) *width = 2.0 * tanH * distance;
        return;
    }
    const double nearPlane = std::max(distance - (max.z - min.z) / 2.0 - fitDepthMargin, minFitNear);
    const double farPlane = max.z - 0.5 * min.z + scale * distance + fitDepthMargin;
    // The frustum's height follows from this half width and aspect; the vertical angle affects
    // only the distance.
    const double w = tanH * nearPlane;
    *frustum = TFrustum(float(-w), float(w), float(-w / aspect), float(w / aspect), float(nearPlane),
                        float(farPlane));
    if (eyeOffset) eyeOffset->set(0.0f, 0.0f, float(scale * distance));
}

void TRenderBox::addDepthRange(const TMatrix& m, double& nearDepth, double& farDepth, bool first,
                               double margin) const
{
    updateIfDirty();
    const double d = centre.transformedZ(m);
    const double r = size / 2.0 + margin;
    // The first box starts the range, so the incoming depths need no initial value. With d = -10,
    // size 6 and margin 1, r is 4 and the range is -14 to -6. The radius is not transformed, so a
    // scaling matrix changes d but not r.
    if (first) {
        nearDepth = d - r;
        farDepth = d + r;
    } else {
        nearDepth = std::min(nearDepth, d - r);
        farDepth = std::max(farDepth, d + r);
    }
}

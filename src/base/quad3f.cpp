/*
 * Builds and moves quads whose normal is derived from the corners again after each change made
 * here. Code that writes the corners directly must call calcNormal itself.
 */
#include "base/quad3f.h"

#include <cmath>

#include "base/matrix.h"

namespace {

// Sets coordinate i (0 = x, 1 = y, 2 = z) of v; other indexes are ignored.
void setCoord(TVec3f& v, int i, float value)
{
    switch (i) {
    case 0: v.x = value; break;
    case 1: v.y = value; break;
    case 2: v.z = value; break;
    default: break;
    }
}

} // namespace

void TQuad3f::calcNormal() { normal.setTriNormal(p[0], p[1], p[2]); }

void TQuad3f::setAxisRect(int i, int j, float lowU, float lowV, float highU, float highV)
{
    // The corners run along v first, then u; this order fixes the side the normal points to, and
    // swapping i and j reverses it.
    setAxisQuad(i, j, lowU, lowV, lowU, highV, highU, highV, highU, lowV);
}

void TQuad3f::setAxisQuad(int i, int j, float u0, float v0, float u1, float v1, float u2, float v2,
                          float u3, float v3)
{
    const float uv[4][2] = {{u0, v0}, {u1, v1}, {u2, v2}, {u3, v3}};
    for (int k = 0; k < 4; ++k) {
        // setCoord writes only two coordinates, so the reset clears what an earlier use left in
        // the third.
        p[k] = TVec3f();
        setCoord(p[k], i, uv[k][0]);
        setCoord(p[k], j, uv[k][1]);
    }
    calcNormal();
}

void TQuad3f::transform(const TMatrix& m)
{
    for (TVec3f& corner : p) corner.transform(m);
    calcNormal();
}

bool isQuadFlat(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TVec3f& p3,
                double tolerance)
{
    // The quad is split along p1-p3. The tolerance applies to the cosine between the two normals:
    // 0.01 allows a fold of about 8 degrees.
    const TVec3f nA = (p1 - p0).cross(p3 - p0).normalized();
    const TVec3f nB = (p2 - p1).cross(p3 - p1).normalized();
    const double dot = double(nA.x) * nB.x + double(nA.y) * nB.y + double(nA.z) * nB.z;
    return std::fabs(dot - 1.0) <= tolerance;
}

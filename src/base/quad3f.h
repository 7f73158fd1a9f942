#pragma once

#include "base/vec3f.h"

class TMatrix;

// Quad with its normal, for picking and hit geometry.
class TQuad3f {
public:
    TVec3f p[4];
    TVec3f normal;

    // Normal of the first three corners.
    void calcNormal();
    // Axis-aligned rect in the plane of coordinates i and j (0 = x, 1 = y, 2 = z).
    void setAxisRect(int i, int j, float lowU, float lowV, float highU, float highV);
    // Four free corners (u, v) in the plane of coordinates i and j.
    void setAxisQuad(int i, int j, float u0, float v0, float u1, float v1, float u2, float v2,
                     float u3, float v3);
    void transform(const TMatrix& m);
};

// Whether the two triangles of the quad p0 p1 p2 p3 face the same way within the tolerance.
bool isQuadFlat(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TVec3f& p3,
                double tolerance);

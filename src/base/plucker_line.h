#pragma once

#include "base/vec3d.h"
#include "base/vec3f.h"

// A picking ray in Plücker coordinates; triangle and quad tests compare it with
// the corners' edges by the sign of the side product.
class TPluckerLine {
public:
    double L[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

    TPluckerLine() = default;
    // The line through p and q.
    TPluckerLine(const TVec3d& p, const TVec3d& q) { setFromPoints(p, q); }

    void setFromPoints(const TVec3d& p, const TVec3d& q);
    void setFromPoints(const TVec3f& p, const TVec3f& q);
    // Side product with another line: its sign tells on which side they pass.
    double side(const TPluckerLine& other) const;

    bool crossesTri(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2) const;
    bool hitTri(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, TVec3f& hit) const;
    bool crossesQuad(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TVec3f& p3) const;
    bool hitQuad(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2, const TVec3f& p3,
                 TVec3f& hit) const;
};

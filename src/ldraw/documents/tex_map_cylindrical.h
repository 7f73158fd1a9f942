#pragma once
// TTexMapCylindrical: the CYLINDRICAL texture projection: the image is wrapped
// around the axis from the bottom centre P1 to the top centre P2, over the
// sweep angle, centred on the direction from the axis to P3.
#include "ldraw/documents/tex_map_projection.h"

class TTexMapCylindrical : public TTexMapProjection {
public:
    TTexMapCylindrical() = default;
    // The angle in degrees.
    TTexMapCylindrical(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3, double angleDegrees);

    // Every point is measured from the first point of its polygon, so a
    // polygon across the seam behind the image gets continuous u values.
    void calcUV(const TVec3d* points, int count, float* uv) const override;
    std::unique_ptr<TTexMapProjection> clone(const TMatrix& matrix) const override;
    bool repeatsU() const override;
    bool repeatsV() const override;

    TVec3d axis;           // (P1 - P2) / height; origin is P1
    TVec3d reference;      // unit vector from the axis towards P3, across the axis
    double height = 0.0;
    double sweep = 0.0;    // radians
    bool fullCircle = false;
};

#pragma once
// TTexMapCylindrical: the CYLINDRICAL texture projection: the image is wrapped
// around the axis from the bottom centre P1 to the top centre P2, over the
// angle A, centred on the direction from the axis to P3.
#include "render/tex_map_projection.h"

class TTexMapCylindrical : public TTexMapProjection {
public:
    // The angle in degrees.
    TTexMapCylindrical(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3, double angleDegrees);

    // Every point is measured from the first point of its polygon, so a
    // polygon across the seam behind the image gets continuous u values.
    void computeUV(const TVec3d* points, int count, float* uv) const override;
    TTexMapProjection* cloneTransformed(const TMatrix& matrix) const override;
    bool isClosedU() const override;
    bool isClosedV() const override;

    TVec3d bottom;         // P1
    TVec3d top;            // P2
    TVec3d p3;
    TVec3d axis;           // (P1 - P2) / height
    double height;
    double angleDegrees;
    double angle;          // in radians
    bool closedU;          // the angle is a full turn or more
    TVec3d reference;      // unit vector from the axis towards P3, across the axis

private:
    // The unit vector from the axis to the point, across the axis.
    TVec3d radial(const TVec3d& point) const;
};

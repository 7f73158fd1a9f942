#pragma once
// TTexMapSpherical: the SPHERICAL texture projection: the image is wrapped
// around the centre P1, its middle towards P2, over a longitude sweep in the
// plane P1 P2 P3 and a latitude sweep across it.
#include "ldraw/documents/tex_map_projection.h"

class TTexMapSpherical : public TTexMapProjection {
public:
    TTexMapSpherical() = default;
    // Angles in degrees.
    TTexMapSpherical(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3, double longitudeDegrees,
                     double latitudeDegrees);

    void calcUV(const TVec3d* points, int count, float* uv) const override;
    std::unique_ptr<TTexMapProjection> clone(const TMatrix& matrix) const override;
    bool repeatsU() const override;
    bool repeatsV() const override;

    TVec3d front;    // F: from the centre towards P2
    TVec3d normal;   // N: across the plane P1 P2 P3
    TVec3d side;     // S = N x F
    double longitude = 0.0;   // radians
    double latitude = 0.0;
    bool fullLongitude = false;
    bool fullLatitude = false;
    int mode = 0;             // always 0 for projections read from TEXMAP lines
};

#pragma once
// TTexMapPlanar: the PLANAR texture projection: the image spans the
// parallelogram P1 P2 P3, P1 at (0, 0), P2 at u = 1 and P3 at v = 1.
#include "ldraw/documents/tex_map_projection.h"

class TTexMapPlanar : public TTexMapProjection {
public:
    TTexMapPlanar() = default;
    TTexMapPlanar(const TVec3d& p1, const TVec3d& p2, const TVec3d& p3);

    void calcUV(const TVec3d* points, int count, float* uv) const override;
    std::unique_ptr<TTexMapProjection> clone(const TMatrix& matrix) const override;
    bool repeatsU() const override;
    bool repeatsV() const override;

    TVec3d dirU;     // (P2 - P1) / lengthU; unscaled when the length is 0
    TVec3d dirV;     // (P3 - P1) / lengthV
    double lengthU = 0.0;
    double lengthV = 0.0;
};

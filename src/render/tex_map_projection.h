#pragma once
// TTexMapProjection: how a !TEXMAP block maps a texture image onto geometry.
// Built from the three points (and angles) of the !TEXMAP line; the render
// preparation asks it for the texture coordinates of every polygon it meets.
#include "base/vec3d.h"

class TMatrix;

class TTexMapProjection {
public:
    TTexMapProjection() = default;
    TTexMapProjection(const TTexMapProjection&) = delete;
    TTexMapProjection& operator=(const TTexMapProjection&) = delete;
    virtual ~TTexMapProjection() = default;

    // Writes one (u, v) pair per point (count points, the corners of one
    // polygon in order) into uv; nothing for a count below 1.
    virtual void computeUV(const TVec3d* points, int count, float* uv) const = 0;
    // The same projection for geometry placed under the matrix; the caller owns it.
    virtual TTexMapProjection* cloneTransformed(const TMatrix& matrix) const = 0;
    // Whether the texture wraps around in u or v (no seam to clamp at).
    virtual bool isClosedU() const = 0;
    virtual bool isClosedV() const = 0;
};

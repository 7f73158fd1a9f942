#pragma once
// TTexMapProjection: how a !TEXMAP block maps a texture image onto geometry.
// Built from the three points (and angles) of the !TEXMAP line placed by the
// matrix in force; finalising a mesh asks it for the texture coordinates of
// every textured polygon, drawing binds its texture.
#include <memory>

#include "base/vec3d.h"
#include "base/wide_string.h"

class TGLTexture;
class TLDSubFile;
class TMatrix;

class TTexMapProjection {
public:
    // A sweep of this many degrees or more closes around the axis.
    static constexpr double fullTurnDegrees = 360.0;

    TTexMapProjection() = default;
    TTexMapProjection(const TTexMapProjection&) = delete;
    TTexMapProjection& operator=(const TTexMapProjection&) = delete;
    virtual ~TTexMapProjection() = default;

    // Writes one (u, v) pair per point (count points, the corners of one
    // polygon in order) into uv; nothing for a count below 1.
    virtual void calcUV(const TVec3d* points, int count, float* uv) const = 0;
    // The same projection for geometry placed under the matrix: points
    // transformed, directions multiplied by its 3x3 part, sweeps kept.
    virtual std::unique_ptr<TTexMapProjection> clone(const TMatrix& matrix) const = 0;
    // Whether the texture wraps around in u or v (no seam to clamp at).
    virtual bool repeatsU() const = 0;
    virtual bool repeatsV() const = 0;

    // The texture from the library manager's cache: the data sub-file's
    // image when one is given, else the image file; false when neither can
    // be had (the creator then drops the projection).
    bool loadTexture(const TWideString& fileName, TLDSubFile* dataSubFile);

    std::shared_ptr<TGLTexture> texture;   // shared with the cache
    TVec3d origin;
    // The image file as the model names it; empty for an image of the
    // document's own data.
    TWideString imageName;

protected:
    // Where a polygon's first point lay; later points are measured from it,
    // so a polygon across the seam gets coordinates beyond 0 or 1.
    struct TContinuity {
        TVec3d firstDir;
        double firstAngle = 0.0;
    };
    // The angular texture coordinate of point j about the axis line through
    // the origin along axis: the signed angle from ref to the point's
    // direction over the sweep, plus 0.5. With onAxisFallback a point on the
    // axis takes the direction of the midpoint of its two neighbours. With a
    // continuity record the first point is remembered and the others
    // measured from it. dirOut receives the direction used.
    double angularTexCoord(const TVec3d* points, int count, int j, const TVec3d& axis, const TVec3d& ref,
                           double sweep, bool onAxisFallback, TContinuity* continuity, TVec3d* dirOut) const;
    // Copies texture, image name and origin (transformed) into a clone.
    void cloneBase(TTexMapProjection& copy, const TMatrix& matrix) const;
};

#pragma once
// TBoundingBox: an axis-aligned box that grows to hold points and other boxes.
#include "base/vec3d.h"
#include "base/vec3f.h"

class TLDLine;
class TMatrix;
class TPickRay;

class TBoundingBox {
public:
    // Grows the box to hold the point (the first point makes it valid).
    void addPoint(const TVec3d& p);
    // Grows the box to hold another valid box.
    void addBox(const TBoundingBox& box);
    // Grows the box to hold another valid box's corners transformed by the matrix.
    void addTransformedBox(const TBoundingBox& box, const TMatrix& posOri);
    // Transforms the corners by the matrix and takes their extent.
    void transform(const TMatrix& posOri);
    // Corner i (0..7): bit 0 selects max x, bit 1 max y, bit 2 max z.
    TVec3d corner(int i) const;
    TVec3d centre() const;
    TVec3d size() const;
    // Whether the line of the pick ray's top ray crosses the box (bounding
    // sphere first, then the faces); false for an invalid box.
    bool rayTest(const TPickRay& ray) const;
    // The same test, offering each crossed face to the ray's nearest-hit rule
    // with the hot kind and item; true when a face was taken.
    bool pickSolid(TPickRay& ray, int kind, TLDLine* item) const;
    // Draws the six faces as quads with the current GL state; nothing for an
    // invalid box.
    void draw() const;

    TVec3d min;
    TVec3d max;
    bool valid = false;

private:
    // Whether the top ray meets the bounding sphere; false for an invalid box.
    bool sphereHit(const TPickRay& ray) const;
    void cornersF(TVec3f* out) const;
};

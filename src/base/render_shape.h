#pragma once
// TRenderShape: a small geometric object that can be drawn, transformed and
// hit by a pick ray. Derived values (bounds, centre, size and what a shape
// adds) are recomputed by update before anything reads them; they are kept
// in mutable members so that reading a shape through a const reference
// still sees them current.
#include "base/vec3d.h"
#include "base/vec3f.h"

class TLDLine;
class TMatrix;
class TPickRay;

class TRenderShape {
public:
    TRenderShape() = default;
    TRenderShape(const TRenderShape&) = default;
    TRenderShape& operator=(const TRenderShape&) = default;
    virtual ~TRenderShape() = default;

    // Recomputes the derived values and clears dirty.
    virtual void update() const = 0;
    // Transforms the shape's points (with perspective divide).
    virtual void transform(const TMatrix& m) = 0;
    virtual void translate(const TVec3f& v) = 0;
    // Draws with the current GL colour.
    virtual void draw() const = 0;
    // Offers the shape's surface to the ray's nearest-hit rule with the
    // caller's identification; true when a hit was recorded.
    virtual bool pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const = 0;
    // Whether the ray's line crosses the shape.
    virtual bool rayTest(const TPickRay& ray) const = 0;
    // The crossing with the line through p0 and p1 and its distance from p0.
    virtual bool rayHit(const TVec3f& p0, const TVec3f& p1, TVec3f& hit, double& distance) const = 0;

    void updateIfDirty() const
    {
        if (dirty) update();
    }

    mutable bool dirty = true;
    mutable double size = 0.0;   // diameter of the bounding sphere
    mutable TVec3d centre;
    mutable TVec3d min;
    mutable TVec3d max;
};

#pragma once
// TAxisHandleShape: what makes the editing pin's axes pickable: each axis gets
// two thin rectangles along it, one in each plane that holds it, so the axis
// can be hit from any direction. It is never drawn.
#include "base/quad3f.h"
#include "base/render_shape.h"

class TAxisHandleShape : public TRenderShape {
public:
    static constexpr int rectCount = 6;

    TAxisHandleShape(double halfLength, double halfWidth) : halfLength(halfLength), halfWidth(halfWidth) {}

    // The bounds and the six rectangles from the half length and width.
    void update() const override;
    void transform(const TMatrix&) override {}
    void translate(const TVec3f&) override {}
    void draw() const override {}
    bool pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const override;
    bool rayTest(const TPickRay& ray) const override;
    bool rayHit(const TVec3f& p0, const TVec3f& p1, TVec3f& hit, double& distance) const override;

    // Sets the half length or width; the rectangles follow at the next read.
    void setHalfLength(double length);
    void setHalfWidth(double width);

    double halfLength;
    double halfWidth;
    mutable TQuad3f rects[rectCount];
};

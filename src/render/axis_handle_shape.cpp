/*
 * Keeps six thin rectangles along the axes and tests pick rays against them. Changing a size only
 * marks the shape dirty; the pick and ray tests refresh the rectangles before reading them, so
 * several changes cost one update.
 */
#include "render/axis_handle_shape.h"

#include "base/pick_ray.h"
#include "base/plucker_line.h"

namespace {

enum TAxis : int { axisX = 0, axisY = 1, axisZ = 2 };

// The axis each rectangle runs along and the axis of its width.
constexpr int rectAxes[TAxisHandleShape::rectCount][2] = {
    {axisX, axisY}, {axisX, axisZ}, {axisY, axisZ}, {axisY, axisX}, {axisZ, axisX}, {axisZ, axisY},
};

}  // namespace

// Const so that the const tests can call it; the rectangles are mutable for that reason. The
// bounds use the half length alone, so they hold the rectangles only while the half width is no
// greater.
void TAxisHandleShape::update() const
{
    const double l = halfLength;
    const float fl = float(l);
    const float fw = float(halfWidth);
    size = 2.0 * l;
    centre = TVec3d();
    min.set(-l, -l, -l);
    max.set(l, l, l);
    for (int i = 0; i < rectCount; i++) rects[i].setAxisRect(rectAxes[i][0], rectAxes[i][1], -fl, fw, fl, -fw);
    dirty = false;
}

void TAxisHandleShape::setHalfLength(double length)
{
    halfLength = length;
    dirty = true;
}

void TAxisHandleShape::setHalfWidth(double width)
{
    halfWidth = width;
    dirty = true;
}

// Goes on after a hit, so the ray is offered all six rectangles, whereas rayTest stops at the
// first one crossed.
bool TAxisHandleShape::pick(TPickRay& ray, int hotKind, TLDLine* item, int id) const
{
    updateIfDirty();
    bool taken = false;
    for (const TQuad3f& r : rects) {
        if (ray.pickQuad(r.p[0], r.p[1], r.p[2], r.p[3], hotKind, item, id)) taken = true;
    }
    return taken;
}

bool TAxisHandleShape::rayTest(const TPickRay& ray) const
{
    updateIfDirty();
    const TPluckerLine* line = ray.topLine();
    if (!line) return false;
    for (const TQuad3f& r : rects) {
        if (line->crossesQuad(r.p[0], r.p[1], r.p[2], r.p[3])) return true;
    }
    return false;
}

// Never reports a hit and leaves the hit point and distance unset.
bool TAxisHandleShape::rayHit(const TVec3f&, const TVec3f&, TVec3f&, double&) const { return false; }

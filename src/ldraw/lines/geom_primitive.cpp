/*
 * Fills a fixed record with one generated shape, then lets callers flip it, cut it or ask for its
 * colour code. The init functions all pass through reset, so a reused record carries no cursor or
 * edge flag over from its earlier content. Points past pointCount() are left as they were and mean
 * nothing.
 */
#include "ldraw/lines/geom_primitive.h"

#include <utility>

#include "library/ldraw_color.h"

namespace {

constexpr float channelScale = 255.0f;

// Truncates instead of rounding, so 0.5 gives 127; the mask keeps the result inside the eight bits
// getColorCode reserves for each channel.
int channel(float value) { return static_cast<int>(value * channelScale) & 0xFF; }

}  // namespace

void TGeomPrimitive::reset(int newKind, const TLDrawColorRef& newColour)
{
    sourceMesh = nullptr;
    groupIndex = 0;
    primitiveIndex = 0;
    kind = newKind;
    colour = newColour;
    edgeColour = false;
}

void TGeomPrimitive::initTriangle(const TVec3f& p0, const TVec3f& p1, const TVec3f& p2,
                                  const TLDrawColorRef& newColour)
{
    reset(triangle, newColour);
    points[0] = p0;
    points[1] = p1;
    points[2] = p2;
}

void TGeomPrimitive::initQuadOrConditional(int newKind, const TVec3f* four, const TLDrawColorRef& newColour)
{
    reset(newKind, newColour);
    for (int i = 0; i < 4; i++) points[i] = four[i];
}

void TGeomPrimitive::initLine(const TVec3f& p0, const TVec3f& p1, const TLDrawColorRef& newColour)
{
    reset(edge, newColour);
    points[0] = p0;
    points[1] = p1;
}

void TGeomPrimitive::reverseWinding()
{
    if (kind == triangle) {
        std::swap(points[0], points[2]);
    } else if (kind == quad) {
        std::swap(points[0], points[3]);
        std::swap(points[1], points[2]);
    }
}

void TGeomPrimitive::splitQuad(TGeomPrimitive& second, TGeomPrimitive& cut)
{
    const TVec3f p[4] = {points[0], points[1], points[2], points[3]};
    second.initTriangle(p[2], p[3], p[0], colour);
    second.edgeColour = edgeColour;
    const TVec3f line[4] = {p[0], p[2], p[1], p[3]};
    cut.initQuadOrConditional(conditional, line, colour);
    // Changing the kind is enough: points 0 to 2 already are the first triangle, and points[3] is
    // no longer counted.
    kind = triangle;
}

int TGeomPrimitive::getColorCode(bool directEdgeColours) const
{
    if (!colour.color) return isEdgeKind() ? 24 : 16;
    if (!isEdgeKind() || !directEdgeColours) return colour.code;
    const float* edgeRGBA = colour.color->edgeRGBA;
    const int prefix = colour.color->mainRGBA[3] < 1.0f ? directTransparent : directOpaque;
    // An opaque colour with edge (1, 0.5, 0) gives 0x2FF7F00.
    return prefix | channel(edgeRGBA[0]) << 16 | channel(edgeRGBA[1]) << 8 | channel(edgeRGBA[2]);
}

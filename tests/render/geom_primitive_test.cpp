// Generated primitives: the colour codes they are written with, winding
// reversal, quad splitting, the buffer that collects them, and reading a
// mesh's primitives back into them.
#include <gtest/gtest.h>

#include "ldraw/lines/geom_primitive.h"
#include "library/ldraw_color.h"
#include "render/geom_buffer.h"

namespace {

bool same(const TVec3f& a, const TVec3f& b) { return a.sameAs(b, 1e-6); }

TEST(GeomPrimitive, ColourCodesToWrite)
{
    // The edge colour 0.2, 0, 1 becomes the bytes 33 00 FF in hexadecimal. A direct colour puts
    // 0x2 before them when opaque, and 0x3 for glass, whose main alpha is 0.5.
    TLDrawColor red;
    red.code = 4;
    red.edgeRGBA[0] = 0.2f;   // 51
    red.edgeRGBA[1] = 0.0f;
    red.edgeRGBA[2] = 1.0f;   // 255
    TLDrawColor glass = red;
    glass.mainRGBA[3] = 0.5f;
    struct Case {
        int kind;
        TLDrawColor* record;
        bool direct;
        int code;
    };
    // Without a colour record the code 4 set below is ignored: lines get 24 and faces 16. With
    // one, only lines written with direct set take the edge colour as a direct value; the others
    // write code 4.
    const Case cases[] = {
        {TGeomPrimitive::edge, nullptr, true, 24},
        {TGeomPrimitive::conditional, nullptr, true, 24},
        {TGeomPrimitive::triangle, nullptr, true, 16},
        {TGeomPrimitive::quad, nullptr, false, 16},
        {TGeomPrimitive::edge, &red, true, 0x23300FF},
        {TGeomPrimitive::conditional, &glass, true, 0x33300FF},
        {TGeomPrimitive::edge, &red, false, 4},
        {TGeomPrimitive::triangle, &red, true, 4},
    };
    for (const Case& c : cases) {
        TGeomPrimitive primitive;
        primitive.kind = c.kind;
        primitive.colour.code = 4;
        primitive.colour.color = c.record;
        EXPECT_EQ(primitive.getColorCode(c.direct), c.code) << c.kind << " " << c.direct;
    }
}

TEST(GeomPrimitive, SplitQuadAndReverseWinding)
{
    const TVec3f corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    TGeomPrimitive quad;
    TLDrawColorRef red(4);
    quad.initQuadOrConditional(TGeomPrimitive::quad, corners, red);
    quad.edgeColour = true;
    // A copy, so that quad still has its first winding when it is split below. One reversal swaps
    // corners 0 and 3, a second restores all four.
    TGeomPrimitive twice = quad;
    twice.reverseWinding();
    EXPECT_TRUE(same(twice.points[0], corners[3]) && same(twice.points[3], corners[0]));
    twice.reverseWinding();
    for (int k = 0; k < 4; k++) EXPECT_TRUE(same(twice.points[k], corners[k]));

    TGeomPrimitive second;
    TGeomPrimitive cut;
    // splitQuad() turns quad itself into the triangle of corners 0, 1, 2; second gets 2, 3, 0,
    // which keeps the winding. cut is the conditional line along the shared diagonal, with ends 0
    // and 2 and control points 1 and 3.
    quad.splitQuad(second, cut);
    EXPECT_EQ(quad.kind, TGeomPrimitive::triangle);
    for (int k = 0; k < 3; k++) EXPECT_TRUE(same(quad.points[k], corners[k]));
    EXPECT_EQ(second.kind, TGeomPrimitive::triangle);
    EXPECT_TRUE(same(second.points[0], corners[2]) && same(second.points[1], corners[3]) &&
                same(second.points[2], corners[0]));
    // The edgeColour flag goes on to the second triangle but not to the line between the two.
    EXPECT_TRUE(second.edgeColour);
    EXPECT_EQ(second.colour.code, 4);
    EXPECT_EQ(cut.kind, TGeomPrimitive::conditional);
    const TVec3f line[4] = {corners[0], corners[2], corners[1], corners[3]};
    for (int k = 0; k < 4; k++) EXPECT_TRUE(same(cut.points[k], line[k])) << k;
    EXPECT_FALSE(cut.edgeColour);
    EXPECT_EQ(cut.colour.code, 4);
}

TEST(GeomBuffer, PrimitivesTakeTheirPointsByIndex)
{
    TGeomBuffer buffer;
    for (int i = 0; i < 4; i++) buffer.addFacePoint(TVec3f(float(i), 0, 0));
    // Line points are numbered on their own, from 0 despite the four face points. Index 1
    // therefore means (1, 0, 0) in addTriangle() and (0, 6, 0) in addLine().
    EXPECT_EQ(buffer.addLinePoint(TVec3f(0, 5, 0)), 0);
    EXPECT_EQ(buffer.addLinePoint(TVec3f(0, 6, 0)), 1);
    buffer.addTriangle(0, 1, 2, TLDrawColorRef());
    buffer.addQuad(0, 1, 2, 3, TLDrawColorRef(4));
    buffer.addLine(0, 1, TLDrawColorRef(24));
    buffer.addConditionalLine(0, 1, 1, 0, TLDrawColorRef());
    // An index outside the list reads as the origin instead of past it.
    buffer.addTriangle(0, 1, 99, TLDrawColorRef());
    ASSERT_EQ(buffer.primitives.size(), 5u);
    const int kinds[] = {TGeomPrimitive::triangle, TGeomPrimitive::quad, TGeomPrimitive::edge,
                         TGeomPrimitive::conditional, TGeomPrimitive::triangle};
    for (size_t i = 0; i < 5; i++) EXPECT_EQ(buffer.primitives[i]->kind, kinds[i]) << i;
    EXPECT_TRUE(same(buffer.primitives[1]->points[3], TVec3f(3, 0, 0)));
    EXPECT_TRUE(same(buffer.primitives[2]->points[1], TVec3f(0, 6, 0)));
    EXPECT_TRUE(same(buffer.primitives[4]->points[2], TVec3f()));
    buffer.clear();
    EXPECT_TRUE(buffer.primitives.empty());
    // clear() leaves no point list at all, so facePoints has to be checked for null before it is
    // read.
    EXPECT_EQ(buffer.facePoints, nullptr);
}

}  // namespace

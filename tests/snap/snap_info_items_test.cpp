// The snap info items a snap meta makes under a parent placement: the grid
// repetition, the mirror and scale rules, and the integer shape data of each
// kind (radii of female sections, caps, finger steps, generic volumes).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/bounding_box.h"
#include "ldraw/lines/vornik_meta_fixture.h"
#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_info_gen.h"
#include "snap/snap_info_list.h"
#include "snap/vnk_snap_meta_line.h"

namespace {

using namespace vornik::test;

// A negative factor makes a mirrored parent and unequal factors a stretched one; the tests below
// use both to provoke the mirror and scale rules.
TMatrix scaling(double x, double y, double z)
{
    TMatrix m;
    m.setScale(x, y, z);
    return m;
}

// Each call of itemsOf() or only() parses one meta line and replaces the list, so a reference or
// item pointer from an earlier call is dead after the next one. Tests therefore finish their
// checks on one item before they ask for another.
class SnapInfoItems : public VornikMetaTest {
protected:
    // The items the meta of the text adds under the parent.
    const TSnapInfoList& itemsOf(const std::string& text, const TMatrix& parent = TMatrix())
    {
        std::unique_ptr<TLDLine> line = load(text.c_str(), &log);
        // An EXPECT, not an ASSERT: a method that returns a value cannot use the ASSERT macros, so
        // a failure is recorded and the method runs on.
        EXPECT_EQ(line->state, lsActive) << text;
        list = std::make_unique<TSnapInfoList>();
        // True is expected even for a meta that the mirror or scale rule refuses. A refusal shows
        // only as an empty list, which is why the refusing cases compare the item count with 0.
        EXPECT_TRUE(list->addMetaLine(line.get(), parent));
        lines.push_back(std::move(line));
        return *list;
    }
    // The one item of the meta; null (a failure) when it makes another number.
    template <class T>
    const T* only(const std::string& text, const TMatrix& parent = TMatrix())
    {
        const TSnapInfoList& items = itemsOf(text, parent);
        EXPECT_EQ(items.items.count, 1) << text;
        // The count is tested again because the EXPECT above does not stop the method, and
        // items[0] must not be read from an empty list. The cast also gives null when the item is
        // of another kind than T, so callers assert on the pointer before they use it.
        const T* item = items.items.count == 1 ? dynamic_cast<const T*>(items.items[0]) : nullptr;
        EXPECT_NE(item, nullptr);
        return item;
    }
    static TVec3d position(const TSnapInfo* item)
    {
        // Elements 12 to 14 of the matrix hold the translation; the item's axes are the rows
        // starting at 0, 4 and 8.
        return TVec3d(item->placement[12], item->placement[13], item->placement[14]);
    }

    // Owns the items of the latest call only.
    std::unique_ptr<TSnapInfoList> list;
    // Keeps each parsed line alive until the fixture is destroyed, longer than the list made from
    // it.
    std::vector<std::unique_ptr<TLDLine>> lines;
};

TEST_F(SnapInfoItems, RealValuesBecomeHundredthsRoundedHalfAwayFromZero)
{
    // The halves are the deciding values: 4.125 is 412.5 hundredths and becomes 413, and -0.005 is
    // -0.5 and becomes -1, not 0. 0.004 is 0.4 and drops to 0.
    const struct {
        double value;
        int hundredths;
    } cases[] = {{6, 600}, {4.125, 413}, {-4.125, -413}, {0.004, 0}, {0.005, 1}, {-0.005, -1}, {12.5, 1250}};
    for (const auto& c : cases) EXPECT_EQ(toSnapHundredths(c.value), c.hundredths) << c.value;
}

TEST_F(SnapInfoItems, AGridRepeatsTheCylinderZOutermostThenYThenX)
{
    struct Case {
        const char* grid;
        std::vector<TVec3d> positions;
    };
    // The counts come first, then the steps: "3 1 2 20 0 30" is 3 cells along X 20 apart, 1 along
    // Y and 2 along Z 30 apart. A C before a count centres that axis, so 3 cells run from -20 to
    // 20 and 2 cells stand at -10 and 10. With only two counts, they are X and Z. The expected
    // positions are listed in the order the items must have.
    const Case cases[] = {
        {"3 1 2 20 0 30",
         {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {0, 0, 30}, {20, 0, 30}, {40, 0, 30}}},
        {"C 3 1 2 20 0 30",
         {{-20, 0, 0}, {0, 0, 0}, {20, 0, 0}, {-20, 0, 30}, {0, 0, 30}, {20, 0, 30}}},
        {"C 2 C 2 20 20", {{-10, 0, -10}, {10, 0, -10}, {-10, 0, 10}, {10, 0, 10}}},
        {"1 2 1 0 24 0", {{0, 0, 0}, {0, 24, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        // The cells stand around the meta's position.
        const TSnapInfoList& items =
            itemsOf(std::string("0 !VORNIK SNAP_CYL [ID=stud] [secs=R 6 4] [pos=100 0 0] [grid=") + c.grid + "]");
        // Must stop the test on a mismatch, since the loop below indexes the expected positions by
        // the item count.
        ASSERT_EQ(items.items.count, static_cast<int>(c.positions.size()));
        for (int i = 0; i < items.items.count; i++) {
            const TVec3d expected(c.positions[i].x + 100, c.positions[i].y, c.positions[i].z);
            EXPECT_TRUE(position(items.items[i]).sameAs(expected, 1e-9)) << i;
            EXPECT_EQ(items.items[i]->kind, sikCyl);
            EXPECT_GE(items.items[i]->idIndex, 0);
        }
    }
    // Turned a quarter about Y, the meta's X axis is the file's -Z.
    const TSnapInfoList& turned =
        itemsOf("0 !VORNIK SNAP_CYL [secs=R 6 4] [ori=0 0 1 0 1 0 -1 0 0] [grid=2 1 1 20 0 0]");
    ASSERT_EQ(turned.items.count, 2);
    // The first column of the orientation, 0 0 -1, is where the meta's X axis lands, so the step
    // of 20 along X becomes -20 along Z. Item 0 stands at the origin whatever the orientation is,
    // so item 1 is the one to look at.
    EXPECT_TRUE(position(turned.items[1]).sameAs(TVec3d(0, 0, -20), 1e-9));
}

TEST_F(SnapInfoItems, AMirroredParentIsTurnedBackByTheMirrorKindOrRefused)
{
    struct Case {
        const char* mirror;
        int items;
        TVec3d axisX, axisY;   // the item's axes in the list's frame
    };
    // The parent turns the X axis to -X. corX negates X again and gives the plain axes, and so
    // does a meta without a mirror setting. corY negates Y instead, leaving both X and Y reversed.
    // corZ negates Z, so X stays reversed and Y is untouched.
    const Case cases[] = {
        {"[mirror=none]", 0, {}, {}},
        {"", 1, {1, 0, 0}, {0, 1, 0}},
        {"[mirror=corX]", 1, {1, 0, 0}, {0, 1, 0}},
        {"[mirror=corY]", 1, {-1, 0, 0}, {0, -1, 0}},
        {"[mirror=corZ]", 1, {-1, 0, 0}, {0, 1, 0}},
    };
    const TMatrix mirroredX = scaling(-1, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mirror);
        const TSnapInfoList& items =
            itemsOf(std::string("0 !VORNIK SNAP_CYL [secs=R 6 4] [pos=5 0 0] ") + c.mirror, mirroredX);
        ASSERT_EQ(items.items.count, c.items);
        if (c.items == 0) continue;
        const TMatrix& placed = items.items[0]->placement;
        // Together with the two axes below this also settles Z: in a proper frame the third axis
        // follows from the other two.
        EXPECT_EQ(placed.getOriKind(), 0) << "a proper frame again";
        EXPECT_TRUE(TVec3d(placed[0], placed[1], placed[2]).sameAs(c.axisX, 1e-9));
        EXPECT_TRUE(TVec3d(placed[4], placed[5], placed[6]).sameAs(c.axisY, 1e-9));
        EXPECT_TRUE(position(items.items[0]).sameAs(TVec3d(-5, 0, 0), 1e-9)) << "the position is mirrored";
    }
    // A proper parent never refuses.
    EXPECT_EQ(itemsOf("0 !VORNIK SNAP_CYL [secs=R 6 4] [mirror=none]", scaling(1, 1, 1)).items.count, 1);
}

TEST_F(SnapInfoItems, AScaledParentScalesTheShapeByTheScaleKindOrRefusesIt)
{
    struct Case {
        const char* scale;
        TMatrix parent;
        int items;
        int radius;   // of the only section, hundredths
        int length;
    };
    // Radius 6 and length 4 are 600 and 400 hundredths. ROnly under (2, 1, 2) doubles the radius
    // to 1200 and keeps 400; YOnly under (1, 3, 1) keeps 600 and makes the length 1200. A scale
    // along a direction the kind does not allow refuses the item altogether, while YandR also
    // accepts a parent that scales just one of the two.
    const Case cases[] = {
        {"ROnly", scaling(2, 1, 2), 1, 1200, 400},
        {"YOnly", scaling(2, 1, 2), 0, 0, 0},
        {"none", scaling(2, 1, 2), 0, 0, 0},
        {"YOnly", scaling(1, 3, 1), 1, 600, 1200},
        {"ROnly", scaling(1, 3, 1), 0, 0, 0},
        {"YandR", scaling(2, 3, 2), 1, 1200, 1200},
        {"YandR", scaling(1, 3, 1), 1, 600, 1200},
        {"YandR", scaling(2, 3, 1), 0, 0, 0},   // X and Z differ: no round shape
        {"ROnly", scaling(2, 1, 3), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const TSnapInfoList& items =
            itemsOf(std::string("0 !VORNIK SNAP_CYL [secs=R 6 4] [pos=1 1 1] [scale=") + c.scale + "]", c.parent);
        ASSERT_EQ(items.items.count, c.items);
        if (c.items == 0) continue;
        const auto& cyl = static_cast<const TSnapInfoCyl&>(*items.items[0]);
        EXPECT_EQ(cyl.sectionRadii[0], c.radius);
        EXPECT_EQ(cyl.maxRadius, c.radius);
        EXPECT_EQ(cyl.minRadius, c.radius);
        EXPECT_EQ(cyl.sectionLengths[0], c.length);
        EXPECT_EQ(cyl.totalLength, c.length);
        // Unit axes again, the position where the parent puts it.
        TVec3d lengths;
        cyl.placement.getRowLengths(lengths);
        // The scale has moved into the integer radii and lengths, so it must be gone from the
        // placement; left in both, it would count twice.
        EXPECT_TRUE(lengths.sameAs(TVec3d(1, 1, 1), 1e-9));
        TVec3d expected(1, 1, 1);
        expected.transform(c.parent);
        EXPECT_TRUE(position(&cyl).sameAs(expected, 1e-9));
    }
}

TEST_F(SnapInfoItems, OtherKindsScaleWhatTheyHave)
{
    const TMatrix wide = scaling(2, 1, 2), tall = scaling(1, 2, 1);
    const auto* clip = only<TSnapInfoClp>("0 !VORNIK SNAP_CLP [radius=4] [length=8] [scale=YandR]", scaling(2, 2, 2));
    ASSERT_NE(clip, nullptr);
    // 4 and 8 doubled by the parent, in hundredths.
    EXPECT_EQ(clip->radius, 800);
    EXPECT_EQ(clip->length, 1600);
    // Finger widths never scale, their radius does.
    const auto* fingers = only<TSnapInfoFgr>("0 !VORNIK SNAP_FGR [seq=4 4 4] [radius=6] [scale=YOnly]", tall);
    ASSERT_NE(fingers, nullptr);
    // The sum of three widths of 400, although the parent doubles Y.
    EXPECT_EQ(fingers->totalLength, 1200);
    EXPECT_EQ(fingers->fingerWidths[1], 400);
    fingers = only<TSnapInfoFgr>("0 !VORNIK SNAP_FGR [seq=4 4 4] [radius=6] [scale=ROnly]", wide);
    ASSERT_NE(fingers, nullptr);
    EXPECT_EQ(fingers->radius, 1200);

    struct GenCase {
        const char* text;
        TMatrix parent;
        TSnapInfoBounding bounding;
    };
    // For a box, r is the rounded length of the half diagonal: 2000, 1200 and 2000 give 3072.5,
    // stored as 3072, and 1000, 400 and 1000 give 1469.7, stored as 1470. A cylinder takes its
    // radius for x, z and r. Sphere and cube have one size, so ROnly doubles them along Y too,
    // though the parent leaves Y alone.
    const GenCase gens[] = {
        {"[bounding=box 10 4 10] [scale=YandR]", scaling(2, 3, 2), {sbkBox, 2000, 1200, 2000, 3072}},
        {"[bounding=cyl 4 10] [scale=YOnly]", tall, {sbkCylinder, 400, 2000, 400, 400}},
        {"[bounding=cyl 4 10] [scale=ROnly]", wide, {sbkCylinder, 800, 1000, 800, 800}},
        {"[bounding=sph 6] [scale=ROnly]", wide, {sbkSphere, 1200, 1200, 1200, 1200}},
        {"[bounding=cube 5] [scale=ROnly]", wide, {sbkCube, 1000, 1000, 1000, 1000}},
        {"[bounding=pnt] [scale=ROnly]", wide, {sbkPoint, 0, 0, 0, 0}},
        {"[bounding=box 10 4 10]", TMatrix(), {sbkBox, 1000, 400, 1000, 1470}},
    };
    for (const GenCase& c : gens) {
        SCOPED_TRACE(c.text);
        const auto* gen = only<TSnapInfoGen>(std::string("0 !VORNIK SNAP_GEN [gender=F] ") + c.text, c.parent);
        ASSERT_NE(gen, nullptr);
        EXPECT_EQ(gen->bounding.kind, c.bounding.kind);
        EXPECT_EQ(gen->bounding.x, c.bounding.x);
        EXPECT_EQ(gen->bounding.y, c.bounding.y);
        EXPECT_EQ(gen->bounding.z, c.bounding.z);
        EXPECT_EQ(gen->bounding.r, c.bounding.r);
        EXPECT_FALSE(gen->isMale());
    }
}

TEST_F(SnapInfoItems, CylinderRadiiAndCapsFollowGenderAndSections)
{
    struct Case {
        const char* text;
        int minRadius, maxRadius;
        bool startCapped, endCapped;
    };
    // The two-thirds rule applies to female axle sections only; a male one keeps 600. For radius 4
    // it gives 266, and for radius 6 it gives 399, not 400. In "R 8 2 _L 6 2" the neighbour is
    // round, so the lock section keeps its full 600 as the minimum; next to an axle it is reduced
    // like one. Without a caps setting a male cylinder is capped at its start and a female one at
    // its end.
    const Case cases[] = {
        // A female axle hole reaches in to two thirds of its radius, truncated.
        {"[gender=F] [secs=A 6 4]", 399, 600, false, true},
        {"[gender=M] [secs=A 6 4]", 600, 600, true, false},
        {"[gender=M] [secs=R 8 2   A 6 4]", 600, 800, true, false},
        // A lock section samples its neighbour's cross-section.
        {"[gender=F] [secs=L_ 6 2   A 4 4]", 266, 600, false, true},
        {"[gender=F] [secs=R 8 2   _L 6 2] [caps=two]", 600, 800, true, true},
        {"[gender=F] [secs=A 6 2   _L 9 2] [caps=none]", 399, 900, false, false},
        {"[gender=M] [caps=A]", 600, 600, true, false},
        {"[gender=F] [caps=B]", 600, 600, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto* cyl = only<TSnapInfoCyl>(std::string("0 !VORNIK SNAP_CYL ") + c.text);
        ASSERT_NE(cyl, nullptr);
        EXPECT_EQ(cyl->getMinRadius(), c.minRadius);
        EXPECT_EQ(cyl->getMaxRadius(), c.maxRadius);
        EXPECT_EQ(cyl->startCapped, c.startCapped);
        EXPECT_EQ(cyl->endCapped, c.endCapped);
        EXPECT_EQ(cyl->sectionCount, cyl->sectionShapes.count);
    }
}

TEST_F(SnapInfoItems, FingerStepIsTheLargestHalvingOf800ThatDividesEveryWidth)
{
    struct Case {
        const char* seq;
        int step, total, inner;
    };
    // "10 10 10" has widths of 1000: 800 and 400 leave a remainder, 200 does not. "4.5 3 4.5" gets
    // down to 50 because of the 450, and a width of 7 leaves only 1. The inner length is the total
    // without the first and last finger, so two fingers give 0; a single finger counts its whole
    // width.
    const Case cases[] = {
        {"10 10 10", 200, 3000, 1000}, {"12.5", 50, 1250, 1250}, {"8 16", 800, 2400, 0},
        {"4.5 3 4.5", 50, 1200, 300},   {"0.07 1", 1, 107, 0},   {"4 4 4 4", 400, 1600, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seq);
        const auto* fingers = only<TSnapInfoFgr>(std::string("0 !VORNIK SNAP_FGR [genderOfs=F] [seq=") + c.seq + "]");
        ASSERT_NE(fingers, nullptr);
        EXPECT_EQ(fingers->step, c.step);
        EXPECT_EQ(fingers->totalLength, c.total);
        EXPECT_EQ(fingers->innerLength, c.inner);
        EXPECT_FALSE(fingers->isMale());
        EXPECT_FALSE(fingers->canSlide());
    }
}

TEST_F(SnapInfoItems, OffsetsAndBoxesRunFromTheStartTowardsNegativeY)
{
    struct Case {
        const char* text;
        int start, end, length, ref, refFlipped;
        double maxRadius;
    };
    // Uncentred, an item starts at 0 and ends at minus its length; centred, it runs from plus to
    // minus half. Fingers are centred unless told otherwise, the other two kinds are not. The
    // halves are whole numbers: 1201 gives 600 and -600, while the length stays 1201. The
    // reference offset is the start, or, flipped, the end with its sign reversed.
    const Case cases[] = {
        {"SNAP_CYL [secs=R 6 4   R 4 3]", 0, -700, 700, 0, 700, 6},
        {"SNAP_CYL [secs=R 6 7] [center=true]", 350, -350, 700, 350, 350, 6},
        {"SNAP_CLP [radius=4] [length=9] [center=true]", 450, -450, 900, 450, 450, 4},
        {"SNAP_CLP [radius=4] [length=8]", 0, -800, 800, 0, 800, 4},
        {"SNAP_FGR [seq=4 4 4.01]", 600, -600, 1201, 600, 600, 6},
        {"SNAP_FGR [seq=4 4] [center=false] [radius=2]", 0, -800, 800, 0, 800, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TSnapInfoList& items = itemsOf(std::string("0 !VORNIK ") + c.text);
        ASSERT_EQ(items.items.count, 1);
        const TSnapInfo& item = *items.items[0];
        EXPECT_EQ(item.getStartOffset(), c.start);
        EXPECT_EQ(item.getEndOffset(), c.end);
        EXPECT_EQ(item.getLength(), c.length);
        EXPECT_EQ(item.getRefOffset(false), c.ref);
        EXPECT_EQ(item.getRefOffset(true), c.refFlipped);
        EXPECT_DOUBLE_EQ(item.getMaxRadiusF(), c.maxRadius);
        EXPECT_DOUBLE_EQ(item.getLengthF(), c.length / 100.0);
        TBoundingBox box;
        item.getBoundingShape(box);
        // Y runs from the end offset up to the start offset, because the end is the lower of the
        // two.
        EXPECT_TRUE(box.min.sameAs(TVec3d(-c.maxRadius, c.end / 100.0, -c.maxRadius), 1e-9));
        EXPECT_TRUE(box.max.sameAs(TVec3d(c.maxRadius, c.start / 100.0, c.maxRadius), 1e-9));
    }
    struct GenCase {
        const char* bounding;
        TVec3d max;
        int length;
    };
    // The sizes are half extents, so the box reaches equally far both ways and the length is twice
    // the largest of them: "box 10 4 3" gives 2000. A point has length 0 but still gets a box of
    // 2.5 each way.
    const GenCase gens[] = {{"pnt", {2.5, 2.5, 2.5}, 0},
                            {"box 10 4 3", {10, 4, 3}, 2000},
                            {"cube 5", {5, 5, 5}, 1000},
                            {"cyl 4 10", {4, 10, 4}, 2000},
                            {"sph 6", {6, 6, 6}, 1200}};
    for (const GenCase& c : gens) {
        SCOPED_TRACE(c.bounding);
        const auto* gen = only<TSnapInfoGen>(std::string("0 !VORNIK SNAP_GEN [bounding=") + c.bounding + "]");
        ASSERT_NE(gen, nullptr);
        TBoundingBox box;
        gen->getBoundingShape(box);
        EXPECT_TRUE(box.max.sameAs(c.max, 1e-9));
        EXPECT_TRUE(box.min.sameAs(TVec3d(-c.max.x, -c.max.y, -c.max.z), 1e-9));
        EXPECT_EQ(gen->getLength(), c.length);
        // Unlike the other kinds, the start offset stays 0 although the volume lies around its
        // position.
        EXPECT_EQ(gen->getStartOffset(), 0);
    }
}

TEST_F(SnapInfoItems, ACloneKeepsTheShapeAtAnotherPlacement)
{
    const auto* cyl =
        only<TSnapInfoCyl>("0 !VORNIK SNAP_CYL [ID=pin] [group=g] [gender=F] [secs=R 6 2   A 4 4] [slide=true]");
    ASSERT_NE(cyl, nullptr);
    TMatrix moved;
    moved.setRotate(true, 90, 0, 0, 1);
    // Set after the rotation, so that the offset along Y stands in the matrix as written.
    moved[13] = 8;
    std::unique_ptr<TSnapInfo> copy = cyl->clone(moved);
    const auto* clone = dynamic_cast<const TSnapInfoCyl*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->placement.isNear(&moved, true, true, 1e-12));
    EXPECT_EQ(clone->getIdText().toUTF8(), "pin");
    EXPECT_EQ(clone->getGroupText().toUTF8(), "g");
    EXPECT_EQ(clone->sectionCount, 2);
    EXPECT_EQ(clone->sectionShapes[1], ssAxle);
    EXPECT_EQ(clone->sectionRadii[1], 400);
    // Two thirds of the female axle section's 400, truncated; the clone must carry this derived
    // value as well as the sections.
    EXPECT_EQ(clone->minRadius, 266);
    EXPECT_TRUE(clone->canSlide());
    EXPECT_FALSE(clone->isMale());
    // The arrays are the clone's own.
    EXPECT_NE(clone->sectionRadii.items, cyl->sectionRadii.items);
}

}  // namespace

// The handles of the PATH_POINT lines of a path part being edited: which
// sides a point has, the circle's vertex count, the boxes, the construction
// by variant, the ray pick of the handles and of the point itself (through
// the path's own pick, where a handle beats what lies in front of it), and
// the region test; and the crosses of a spring's points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "flex/path.h"
#include "flex/path_point_handles.h"
#include "flex/spring.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/line_path.h"
#include "spring_test_lines.h"
#include "support/pick_shapes.h"

// Named: the test files share unity files, whose anonymous namespaces are one.
namespace path_point_handles_test {

using vornik::test::GeneratedContentTest;
using vornik::test::giveCubeMesh;
using vornik::test::xyRegion;
using vornik::test::Lines;
using vornik::test::pathContent;
using vornik::test::springContent;
using vornik::test::springEnd;
using vornik::test::springStart;
using vornik::test::springTenWindings;

const char* const looped = "0 !VORNIK CONTENT [type=path] [looped=true]";

std::string pointAt(int x, int y, const char* extra = "")
{
    return "0 !VORNIK PATH_POINT [type=bezier] [posOri=" + std::to_string(x) + " " + std::to_string(y) +
           " 0 1 0 0 0 1 0 0 0 1]" + extra;
}

// A 256 x 256 pixel view of the box -128..128 looking down -Z; window
// (128, 128) is the origin, one unit a pixel.
const TFrustum topFrustum(-128.0f, 128.0f, -128.0f, 128.0f, -200.0f, 200.0f);

TGLViewTransform topView()
{
    TGLViewTransform view;
    topFrustum.getOrtho(view.projection);
    view.viewportWidth = 256;
    view.viewportHeight = 256;
    return view;
}

TPickRay rayAt(int x, int y) { return TPickRay(x + 128, y + 128, topView(), topFrustum, false); }

// The walk of an edit view that shows the path part itself.
class TSessionWalk : public TLDRenderWalk {
public:
    explicit TSessionWalk(TLDSubFile* subFile) : TLDRenderWalk(subFile, true, false) {}
    using TLDRenderWalk::emptyWalk;

protected:
    void addStateMarker(int, const TMatrix*) override {}
};

class PathPointHandlesTest : public GeneratedContentTest {
protected:
    TPath* loadPath(const Lines& lines)
    {
        sf = loadCase("hose.ldr", lines)->subFiles[0];
        path = dynamic_cast<TPath*>(sf->contentHandler.get());
        EXPECT_NE(path, nullptr);
        if (!path) return nullptr;
        path->refreshMetas();
        // Picking reads the lists only of a part that is not being prepared.
        sf->state = sfReady;
        return path;
    }
    TVNKPathPointMetaLine* point(int i) { return path->points[i]; }

    TLDSubFile* sf = nullptr;
    TPath* path = nullptr;
};

TEST(PathPointHandles, CircleVertexCountFollowsTheRadius)
{
    const struct {
        double radius;
        int vertices;
    } cases[] = {{2, 8}, {9, 8}, {9.99, 8}, {10, 24}, {49.5, 24}, {50, 72}, {1000, 72}};
    for (const auto& c : cases) EXPECT_EQ(pathCircleVertexCount(c.radius), c.vertices) << c.radius;
}

TEST(PathPointHandles, VariantCharactersChooseTheTypeOrFail)
{
    const struct {
        char variant;
        bool made;
        int type;
    } cases[] = {
        {':', true, pptBezier}, {';', true, pptCircle}, {0, true, pptBezier}, {'x', false, 0}, {'!', false, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TVNKPathPointMetaLine> line(
            TVNKPathPointMetaLine::createOfVariant(c.variant, nullptr, nullptr));
        ASSERT_EQ(line != nullptr, c.made) << int(c.variant);
        if (!line) continue;
        EXPECT_EQ(line->props.type, c.type);
        EXPECT_EQ(line->props.prevCPDist, 25);
        EXPECT_EQ(line->props.nextCPDist, 25);
        EXPECT_EQ(line->props.cirR, 20);
        EXPECT_EQ(line->props.cirDir, pcdXyCW);
        EXPECT_TRUE(line->posOri.isIdentity(false));
    }
    // The factory's kinds go the same way.
    TVNKPathPointMetaLine base(nullptr, TWideString(), nullptr);
    std::unique_ptr<TLDLine> circle(base.createNew(ikPathPointAlt, nullptr, nullptr, 0));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(static_cast<TVNKPathPointMetaLine*>(circle.get())->props.type, pptCircle);
}

TEST(PathPointHandles, RadiusHandlesAreDraggedAlongTheirOwnAxes)
{
    EXPECT_TRUE(pathRadiusHandleAxis(7010, pcdXyCW).sameAs(TVec3d(-1, 0, 0), 1e-12));
    EXPECT_TRUE(pathRadiusHandleAxis(7011, pcdXyCCW).sameAs(TVec3d(0, -1, 0), 1e-12));
    EXPECT_TRUE(pathRadiusHandleAxis(7012, pcdZyCW).sameAs(TVec3d(0, 0, 1), 1e-12));
    EXPECT_TRUE(pathRadiusHandleAxis(7013, pcdZyCCW).sameAs(TVec3d(0, 1, 0), 1e-12));
    EXPECT_EQ(roundToHalfUnit(3.3), 3.5);
    EXPECT_EQ(roundToHalfUnit(3.2), 3.0);
    EXPECT_EQ(roundToHalfUnit(-0.3), -0.5);
}

TEST_F(PathPointHandlesTest, AnOpenPathsEndsLackTheOuterHandlesALoopedPathHasAll)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 0), pointAt(0, -50), pointAt(0, -100)}), nullptr);
    const bool sides[3][2] = {{false, true}, {true, true}, {true, false}};
    for (int i = 0; i < 3; i++) {
        point(i)->getGeometry();
        EXPECT_EQ(point(i)->hasInSide(), sides[i][0]) << i;
        EXPECT_EQ(point(i)->hasOutSide(), sides[i][1]) << i;
    }
    ASSERT_NE(loadPath({"0 Hose", looped, pointAt(0, 0), pointAt(0, -50), pointAt(0, -100)}), nullptr);
    for (int i = 0; i < 3; i++) {
        point(i)->getGeometry();
        EXPECT_TRUE(point(i)->hasInSide() && point(i)->hasOutSide()) << i;
    }
}

TEST_F(PathPointHandlesTest, TheBoxHoldsTheCrossTheExistingControlPointsAndTheCircle)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 0, " [nextCPDist=40]"),
                        "0 !VORNIK PATH_POINT [type=circle] [posOri=100 -100 0 1 0 0 0 1 0 0 0 1] [cirR=30]"}),
              nullptr);
    TBoundingBox* box = nullptr;
    ASSERT_TRUE(point(0)->getBoundingBox(box));
    // Only the outgoing control point, 40 below, with its sphere.
    EXPECT_TRUE(box->min.sameAs(TVec3d(-15, -42.5, -15), 1e-9));
    EXPECT_TRUE(box->max.sameAs(TVec3d(15, 15, 15), 1e-9));
    ASSERT_TRUE(point(1)->getBoundingBox(box));
    // The radius handles' reach in the XY plane about (100, -100).
    EXPECT_NEAR(box->min.x, 100 - 47.5, 1e-9);
    EXPECT_NEAR(box->max.y, -100 + 47.5, 1e-9);
    EXPECT_NEAR(box->max.z, 15, 1e-9);
    TBoundingBox moved;
    TMatrix shift;
    shift.set(0, 0, 10, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    ASSERT_TRUE(point(0)->addToBoundingBox(moved, &shift));
    EXPECT_NEAR(moved.max.z, 25, 1e-9);
}

TEST_F(PathPointHandlesTest, HandlesArePickedWithTheirIdsAndThePointByItsCross)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 100), pointAt(0, 0), pointAt(0, -100)}), nullptr);
    TSessionWalk walk(sf);
    const struct {
        int x, y;
        int id;
    } cases[] = {
        {0, 25, 7000},    // the incoming control point (on +Y)
        {0, 20, 7000},    // its line from the handle anchor
        {1, -25, 7001},   // the outgoing control point
        {0, 5, 0},        // the cross's arm between the origin and the anchor
        {10, 0, 0},       // the X arm
        {0, 0, 0},        // the origin
    };
    for (const auto& c : cases) {
        TPickRay ray = rayAt(c.x, c.y);
        EXPECT_TRUE(path->pick(ray, &walk)) << c.x << "," << c.y;
        EXPECT_EQ(ray.hitId, c.id) << c.x << "," << c.y;
        EXPECT_EQ(ray.hitKind, hkPathPoint);
        EXPECT_EQ(ray.hitItem, point(1)) << c.x << "," << c.y;
        ASSERT_EQ(walk.pickPath.count, 1);
        EXPECT_EQ(walk.pickPath[0], point(1));
    }
    TPickRay miss = rayAt(10, 10);
    EXPECT_FALSE(path->pick(miss, &walk));

    // Outside an editing session's view of the part no handle is picked.
    TSessionWalk other(nullptr);
    TPickRay elsewhere = rayAt(0, 25);
    EXPECT_FALSE(path->pick(elsewhere, &other));
}

// Shown handles stand out of the part's box, here the box of a part not
// laid out yet: a pick or a region test through the part reaches them, and
// one in a model that does not show them stops at the box.
TEST_F(PathPointHandlesTest, ShownHandlesArePickedThroughThePartBeyondItsBox)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 100), pointAt(0, 0), pointAt(0, -100)}), nullptr);
    TSessionWalk shown(sf);
    TPickRay ray = rayAt(0, 25);
    ASSERT_TRUE(sf->pick(ray, &shown));
    EXPECT_EQ(ray.hitId, 7000);
    TPickRegion region = xyRegion(-2, 23, 2, 27);
    EXPECT_TRUE(sf->hitTestRegion(region, &shown));
    TSessionWalk model(nullptr);
    TPickRay missed = rayAt(0, 25);
    EXPECT_FALSE(sf->pick(missed, &model));
    TPickRegion outside = xyRegion(-2, 23, 2, 27);
    EXPECT_FALSE(sf->hitTestRegion(outside, &model));
}

TEST_F(PathPointHandlesTest, ACircleOffersItsRadiusHandles)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 100),
                        "0 !VORNIK PATH_POINT [type=circle] [cirR=20] [cirDir=xyCW]", pointAt(100, -100)}),
              nullptr);
    TSessionWalk walk(sf);
    const struct {
        int x, y;
        int id;
    } cases[] = {{-35, 0, 7010}, {0, -35, 7011}, {35, 0, 7012}, {0, 35, 7013}};
    for (const auto& c : cases) {
        TPickRay ray = rayAt(c.x, c.y);
        EXPECT_TRUE(path->pick(ray, &walk)) << c.x << "," << c.y;
        EXPECT_EQ(ray.hitId, c.id) << c.x << "," << c.y;
    }
}

TEST_F(PathPointHandlesTest, SeenThroughAnotherLineTheHitIsThatLinesWithoutHandleIds)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 100), pointAt(0, 0)}), nullptr);
    TVNKPointMetaLine outer(nullptr, TWideString(), nullptr, miPathAnchor);
    TSessionWalk walk(sf);
    walk.lineStack.add(&outer);
    TPickRay ray = rayAt(0, 25);
    ASSERT_TRUE(point(1)->pick(ray, &walk));
    EXPECT_EQ(ray.hitItem, &outer);
    EXPECT_EQ(ray.hitKind, hkPathAnchor);
    EXPECT_EQ(ray.hitId, 0);
}

TEST_F(PathPointHandlesTest, AHandleHitWinsOverACapInFrontOfIt)
{
    // The cap's cube covers the incoming control point from above (the
    // viewer looks down -Z).
    TLDFile* file = loadCase("hose.mpd", {"0 FILE hose.ldr", "0 Hose", pathContent, pointAt(0, 100), pointAt(0, 0),
                                          "0 !VORNIK PATH_CAP [group=start] [posOri=2 25 10 1 0 0 0 1 0 0 0 1] "
                                          "[part=cube.dat]",
                                          "0 FILE cube.dat", "0 Cube", "0 Name: cube.dat", "0 !LDRAW_ORG Part",
                                          "4 16 -5 -5 5 5 -5 5 5 5 5 -5 5 5"});
    sf = file->subFiles[0];
    path = dynamic_cast<TPath*>(sf->contentHandler.get());
    ASSERT_NE(path, nullptr);
    giveCubeMesh(file->subFiles[1]);
    path->refreshMetas();
    ASSERT_EQ(path->caps.count, 1);
    ASSERT_EQ(path->caps[0]->getRefSubFile(), file->subFiles[1]);
    sf->state = sfReady;
    path->laidOut = true;
    TSessionWalk walk(sf);
    TPickRay ray = rayAt(0, 25);
    ASSERT_TRUE(path->pick(ray, &walk));
    EXPECT_EQ(ray.hitItem, point(1));
    EXPECT_EQ(ray.hitId, 7000);
    ASSERT_EQ(walk.pickPath.count, 1);
    EXPECT_EQ(walk.pickPath[0], point(1));
    // Beside the handles the cap is hit, as a line of its own.
    TPickRay beside = rayAt(5, 28);
    ASSERT_TRUE(path->pick(beside, &walk));
    EXPECT_EQ(beside.hitItem, path->caps[0]);
    ASSERT_EQ(walk.pickPath.count, 1);
    EXPECT_EQ(walk.pickPath[0], path->caps[0]);
}

TEST_F(PathPointHandlesTest, PointsAndAnchorsArePlacedItemsASelectionOfThemHasAPosition)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 100), pointAt(0, 0),
                        "0 !VORNIK PATH_ANCHOR [group=start] [posOri=5 6 7 1 0 0 0 1 0 0 0 1]"}),
              nullptr);
    for (TLDLine* line : {static_cast<TLDLine*>(point(0)), static_cast<TLDLine*>(path->anchors[0])}) {
        TLinePath held;
        held.add(line);
        TMatrix placement;
        ASSERT_TRUE(held.getPosOri(placement, nullptr));
        EXPECT_EQ(placement[13], line == point(0) ? 100 : 6);
    }
}

TEST_F(PathPointHandlesTest, TheWalkQueuesEveryPointAndAnchorOfThePartShown)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 100), pointAt(0, 0),
                        "0 !VORNIK PATH_ANCHOR [group=start]"}),
              nullptr);
    TSessionWalk walk(sf);
    path->drawItems(&walk, nullptr, nullptr);
    ASSERT_EQ(walk.customItems.count, 3);
    EXPECT_EQ(walk.customItems[0]->customObject, path->anchors[0]);
    EXPECT_EQ(walk.customItems[1]->customObject, point(0));
    EXPECT_EQ(walk.customItems[2]->ownerLine, point(1)) << "each point is its own selection unit";
    walk.emptyWalk();
    TSessionWalk model(nullptr);
    path->drawItems(&model, nullptr, nullptr);
    EXPECT_EQ(model.customItems.count, 0);
}

TEST_F(PathPointHandlesTest, ARegionSelectsThePointByItsCrossOrAnExistingHandle)
{
    ASSERT_NE(loadPath({"0 Hose", pathContent, pointAt(0, 0), pointAt(0, -100)}), nullptr);
    const struct {
        float x0, y0, x1, y1;
        bool hit;
    } cases[] = {
        {10, -2, 20, 2, true},     // the +X end of the cross
        {-3, -28, 3, -22, true},   // the outgoing control point
        {-3, 22, 3, 28, false},    // where the incoming one would be: the first point has none
        {30, 30, 40, 40, false},
    };
    for (const auto& c : cases) {
        TPickRegion region = xyRegion(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(point(0)->hitTestRegion(region, nullptr, nullptr), c.hit) << c.x0 << "," << c.y0;
    }
    TPickRegion snapOnly = xyRegion(10, -2, 20, 2);
    snapOnly.snapInfoOnly = true;
    EXPECT_FALSE(point(0)->hitTestRegion(snapOnly, nullptr, nullptr));
}

TEST_F(PathPointHandlesTest, ASpringsPointsShowTheirCrossesInItsOwnSessionAndArePickedAndRegionSelected)
{
    sf = loadCase("spring.ldr", {"0 Spring", springContent, springStart, springEnd, springTenWindings})->subFiles[0];
    auto* spring = dynamic_cast<TSpring*>(sf->contentHandler.get());
    ASSERT_NE(spring, nullptr);
    spring->refreshMetas();
    ASSERT_EQ(spring->points.count, 2);
    sf->state = sfReady;
    TSessionWalk walk(sf);
    spring->drawItems(&walk, nullptr, nullptr);
    ASSERT_EQ(walk.customItems.count, 2);
    EXPECT_EQ(walk.customItems[1]->customObject, spring->points[1]);
    TPickRay ray = rayAt(0, -100);
    ASSERT_TRUE(spring->pick(ray, &walk));
    EXPECT_EQ(ray.hitItem, spring->points[1]);
    TPickRegion region = xyRegion(-2, -102, 2, -98);
    EXPECT_TRUE(spring->hitTestRegion(region, &walk));
    TPickRegion empty = xyRegion(30, -60, 40, -50);
    EXPECT_FALSE(spring->hitTestRegion(empty, &walk));
    // A model that places the spring shows no crosses.
    walk.emptyWalk();
    TSessionWalk model(nullptr);
    spring->drawItems(&model, nullptr, nullptr);
    EXPECT_EQ(model.customItems.count, 0);
}

// The line a path draws over the stretch its skins leave uncovered, and the
// straight line of a spring whose settings make no coil, are hit as the
// part's dead space and place holder, on its CONTENT line when no reference
// leads into it (the handles are not shown here: they would win).
TEST_F(PathPointHandlesTest, ADeadSpaceAndAPlaceHolderLineAreHitAsTheirOwnKinds)
{
    // Three segments of 10 along a path of 100 leave 70 uncovered.
    TLDSubFile* hose =
        loadCase("hose.mpd", {"0 FILE hose.ldr", "0 Hose", pathContent, pointAt(0, 0), pointAt(0, -100),
                              "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=refsStat] [segSize=10] [segSizeTol=0] "
                              "[segsCnt=3]",
                              "0 FILE tube.ldr", "0 Tube", "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5"})
            ->subFiles[0];
    auto* path = dynamic_cast<TPath*>(hose->contentHandler.get());
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(path->prepRenderData(nullptr));
    ASSERT_NE(path->fallBackRenderData, nullptr);
    hose->state = sfReady;
    TLDSubFile* spring =
        loadCase("spring.ldr", {"0 Spring", springContent, springStart, springEnd})->subFiles[0];
    auto* coil = dynamic_cast<TSpring*>(spring->contentHandler.get());
    ASSERT_NE(coil, nullptr);
    ASSERT_TRUE(coil->prepRenderData(nullptr));
    ASSERT_NE(coil->placeholder, nullptr);
    spring->state = sfReady;
    struct Case {
        TLDSubFile* part;
        int y;
        int kind;
    };
    for (const Case& c : {Case{hose, -80, hkPathDeadSpace}, Case{spring, -50, hkSpringPlaceHolder}}) {
        SCOPED_TRACE(c.kind);
        TSessionWalk walk(nullptr);
        TPickRay ray = rayAt(0, c.y);
        ASSERT_TRUE(c.part->contentHandler->pick(ray, &walk));
        EXPECT_EQ(ray.hitKind, c.kind);
        EXPECT_EQ(ray.hitItem, c.part->getContentMetaLine());
        TPickRay beside = rayAt(20, c.y);
        EXPECT_FALSE(c.part->contentHandler->pick(beside, &walk));
    }
}

}  // namespace path_point_handles_test

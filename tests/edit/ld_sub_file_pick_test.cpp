// Hit tests of a sub-file: the box that describes it in each state, the ray
// pick through the render helper (filters, step limit, placeholders, parts by
// their mesh) and the region test, and when the cached bounds are refreshed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "ldraw/documents/document_fixture.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/lines/hot_kind.h"
#include "support/pick_shapes.h"

namespace {

using vornik::test::giveCubeMesh;

// A 128 x 128 pixel view of -64..64 looking down -Z; depths -100..100.
const TFrustum frustum(-64.0f, 64.0f, -64.0f, 64.0f, -100.0f, 100.0f);

// The ray through the world point (x, 0).
TPickRay rayAt(int x)
{
    TGLViewTransform view;
    frustum.getOrtho(view.projection);
    view.viewportWidth = 128;
    view.viewportHeight = 128;
    return TPickRay(x + 64, 64, view, frustum, false);
}

// The region of the world box x0..x1 by -10..10 by -50..50.
TPickRegion regionOver(float x0, float x1)
{
    const float y0 = -10, y1 = 10, zn = 50, zf = -50;
    TVec3f c[8] = {{x0, y0, zn}, {x1, y0, zn}, {x1, y1, zn}, {x0, y1, zn},
                   {x0, y0, zf}, {x1, y0, zf}, {x1, y1, zf}, {x0, y1, zf}};
    TPickPlaneSet planes;
    TPickRegion::buildFrustumPlanes(planes, c);
    TPickRegion region;
    region.setWorldPlanes(planes);
    return region;
}

std::string refAt(int x, const char* name)
{
    return "1 16 " + std::to_string(x) + " 0 0 1 0 0 0 1 0 0 0 1 " + name;
}

// A part block; its mesh is given by hand (giveCubeMesh).
std::vector<std::string> partBlock(const char* name)
{
    return {std::string("0 FILE ") + name, "0 Cube", std::string("0 Name: ") + name, "0 !LDRAW_ORG Part",
            "4 16 -5 -5 5 5 -5 5 5 5 5 -5 5 5"};
}

class SubFilePickTest : public vornik::test::DocumentFixture {
protected:
    // The main model's lines, the extra blocks, then the part cube.dat with
    // its mesh; the helper shows the main model as the session's sub-file.
    TLDSubFile* model(std::vector<std::string> main, const std::vector<std::vector<std::string>>& extra = {})
    {
        std::vector<std::string> all = {"0 FILE main.ldr", "0 Main"};
        all.insert(all.end(), main.begin(), main.end());
        for (const auto& block : extra) all.insert(all.end(), block.begin(), block.end());
        for (const std::string& line : partBlock("cube.dat")) all.push_back(line);
        file = loadText("model.mpd", all);
        part = file->subFiles[file->subFiles.count - 1];
        giveCubeMesh(part);
        helper.subFile = file->subFiles[0];
        helper.editedSubFile = file->subFiles[0];
        return file->subFiles[0];
    }
    TLDLine* nthRef(TLDSubFile* subFile, int n) const
    {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->isRef() && n-- == 0) return line;
        }
        return nullptr;
    }
    bool pickAt(int x)
    {
        TPickRay ray = rayAt(x);
        return helper.pickSubFile(ray, helper.hiddenMark);
    }

    TLDFile* file = nullptr;
    TLDSubFile* part = nullptr;
    TLDSubFileRenderHelper helper;
};

// ---- the box that describes a sub-file ----

TEST_F(SubFilePickTest, BoundsFollowTheStateOfTheSubFile)
{
    struct Case {
        const char* name;
        std::function<void(TLDSubFile*)> setUp;
        const char* expectedBox;   // "mesh", "placeholder" or "own"
        bool complete;
    };
    const std::vector<Case> cases = {
        {"prepared part", [](TLDSubFile*) {}, "mesh", true},
        {"part waiting for preparation", [](TLDSubFile* p) { p->state = sfLoaded; }, "placeholder", false},
        {"part being prepared", [](TLDSubFile* p) { p->state = sfPrepping; }, "placeholder", false},
        {"preparation failed", [](TLDSubFile* p) { p->state = sfPrepFailed; }, "placeholder", true},
        {"missing", [](TLDSubFile* p) { p->state = sfMissing; }, "placeholder", true},
        {"still loading", [](TLDSubFile* p) { p->state = sfLoading; }, "placeholder", false},
        {"ready with an unchecked tree", [](TLDSubFile* p) { p->dependenciesOk = false; }, "mesh", true},
        {"part without its mesh",
         [](TLDSubFile* p) { p->renderData.reset(); },
         "own", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model({refAt(0, "cube.dat")});
        c.setUp(part);
        EXPECT_EQ(part->checkDependencies(), c.complete);
        const std::string expected = c.expectedBox;
        if (expected == "mesh") {
            EXPECT_EQ(part->bounds, &part->renderData->boundingBox);
        } else if (expected == "placeholder") {
            ASSERT_NE(part->bounds, nullptr);
            EXPECT_NE(part->bounds, &part->boundingBox);
            EXPECT_DOUBLE_EQ(part->bounds->max.x, 4.0);
        } else {
            EXPECT_EQ(part->bounds, &part->boundingBox);
        }
    }
}

TEST_F(SubFilePickTest, AModelIsBoxedByItsLinesAndAPartEditedAsPartByItsMesh)
{
    TLDSubFile* main = model({refAt(-20, "cube.dat"), refAt(30, "cube.dat")});
    EXPECT_TRUE(main->checkDependencies());
    ASSERT_EQ(main->bounds, &main->boundingBox);
    EXPECT_DOUBLE_EQ(main->bounds->min.x, -25.0);
    EXPECT_DOUBLE_EQ(main->bounds->max.x, 35.0);

    // A part opened for editing as a part: its own box copies the mesh's.
    TEditManagerSession session(part);
    part->session = &session;
    part->checkDependencies();
    EXPECT_EQ(session.editLevel, slPart);
    EXPECT_EQ(part->bounds, &part->boundingBox);
    EXPECT_DOUBLE_EQ(part->boundingBox.max.z, 5.0);
    part->session = nullptr;
}

TEST_F(SubFilePickTest, ReleasingTheMeshLeavesNoBoundsIntoIt)
{
    model({refAt(0, "cube.dat")});
    part->checkDependencies();
    part->pickCacheDirty = false;
    ASSERT_EQ(part->bounds, &part->renderData->boundingBox);
    part->releaseRenderMesh(true);
    EXPECT_EQ(part->bounds, nullptr);
    EXPECT_TRUE(part->pickCacheDirty);
    TPickRay ray = rayAt(0);
    EXPECT_FALSE(part->pick(ray, &helper));   // no mesh and nothing to read from the old one
}

// ---- the ray pick ----

// A line set up one way, and whether the pick or the region test must reach it.
struct TLineFilterCase {
    const char* name;
    std::function<void(TLDLine*)> setUp;
    bool hit;
};

TEST_F(SubFilePickTest, PickReachesOnlyTheLinesTheUserCanSelect)
{
    const std::vector<TLineFilterCase> cases = {
        {"visible", [](TLDLine*) {}, true},
        {"hidden with the helper's mark", [](TLDLine* l) { l->setHiddenMark(7); }, false},
        {"hidden under another mark", [](TLDLine* l) { l->setHiddenMark(6); }, true},
        {"not pickable", [](TLDLine* l) { l->pickable = false; }, false},
        {"not shown at the current step", [](TLDLine* l) { l->showFlags = 1; }, false},
        {"shown at the step, not in the whole model", [](TLDLine* l) { l->showFlags = 2; }, true},
        {"removed", [](TLDLine* l) { l->state = lsRemoved; }, false},
    };
    for (const TLineFilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLDSubFile* main = model({refAt(0, "cube.dat")});
        helper.hiddenMark = 7;
        TLDLine* line = nthRef(main, 0);
        c.setUp(line);
        TPickRay ray = rayAt(2);
        EXPECT_EQ(helper.pickSubFile(ray, 7), c.hit);
        if (!c.hit) continue;
        EXPECT_EQ(ray.hitItem, line);
        EXPECT_EQ(ray.hitKind, line->getHotKind());
        EXPECT_NEAR(ray.bestDepth, 5.0, 1e-4);   // the cube's near face
        ASSERT_EQ(helper.pickPath.count, 1);
        EXPECT_EQ(helper.pickPath[0], line);
        EXPECT_EQ(helper.lineStack.count, 0);
    }
}

TEST_F(SubFilePickTest, NearestHitOfSeveralLinesAndItsPathThroughASubModel)
{
    TLDSubFile* main = model({refAt(40, "cube.dat"), "1 16 0 0 20 1 0 0 0 1 0 0 0 1 sub.ldr"},
                             {{"0 FILE sub.ldr", "0 Sub", refAt(0, "cube.dat")}});
    TLDSubFile* sub = file->subFiles[1];
    TPickRay ray = rayAt(1);
    ASSERT_TRUE(helper.pickSubFile(ray, -2));
    // The path ends at the line of the model shown: the sub-model reference.
    ASSERT_EQ(helper.pickPath.count, 1);
    EXPECT_EQ(helper.pickPath[0], nthRef(main, 1));
    EXPECT_EQ(ray.hitItem, nthRef(sub, 0));
    EXPECT_NEAR(ray.bestDepth, 25.0, 1e-4);
    EXPECT_FALSE(pickAt(20));
    EXPECT_TRUE(pickAt(38));
    EXPECT_EQ(helper.pickPath[0], nthRef(main, 0));
}

TEST_F(SubFilePickTest, StepLimitEndsThePickWalkAtTheTopLevelOnly)
{
    struct Case {
        int stepLimit;
        int x;
        bool hit;
    };
    // Top model: step 1 a cube at -40, step 2 the sub-model at 0; inside the
    // sub-model a second step holds a cube at 40.
    const std::vector<Case> cases = {
        {0, -38, true}, {0, 2, true},  {0, 42, true},  {1, -38, true}, {1, 2, false},
        {1, 42, false}, {2, 2, true},  {2, 42, true},  {3, 42, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stepLimit) + " at " + std::to_string(c.x));
        model({refAt(-40, "cube.dat"), "0 STEP", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr"},
              {{"0 FILE sub.ldr", "0 Sub", refAt(0, "cube.dat"), "0 STEP", refAt(40, "cube.dat")}});
        helper.stepLimit = c.stepLimit;
        EXPECT_EQ(pickAt(c.x), c.hit);
    }
}

TEST_F(SubFilePickTest, SubFilesWithoutMeshArePickedByStateThroughTheirPlaceholder)
{
    struct Case {
        int state;
        int x;
        bool hit;
    };
    const std::vector<Case> cases = {
        {sfMissing, 3, true},    {sfMissing, 6, false},  {sfReadFail, -3, true},
        {sfPrepFailed, 3, true}, {sfLoading, 0, false},  {sfLoaded, 0, false},
        {sfPrepping, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " at " + std::to_string(c.x));
        TLDSubFile* main = model({refAt(0, "cube.dat")});
        part->state = c.state;
        TPickRay ray = rayAt(c.x);
        EXPECT_EQ(helper.pickSubFile(ray, -2), c.hit);
        if (!c.hit) continue;
        // The placeholder box reaches from -4 to 4 around the placement.
        EXPECT_NEAR(ray.bestDepth, 4.0, 1e-4);
        EXPECT_EQ(ray.hitItem, nthRef(main, 0));
        EXPECT_EQ(ray.hitKind, nthRef(main, 0)->getHotKind());
    }
}

TEST_F(SubFilePickTest, APartShownOnItsOwnPicksItsReferencesOnlyWhenAsked)
{
    // A part made of a sub-part: on its own it has no reference descending
    // into it, so only picking inside parts reaches the sub-part's faces.
    model({}, {{"0 FILE holder.dat", "0 Holder", "0 Name: holder.dat", "0 !LDRAW_ORG Part", refAt(0, "cube.dat")}});
    TLDSubFile* holder = file->subFiles[1];
    giveCubeMesh(holder);
    helper.subFile = holder;
    helper.editedSubFile = holder;
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside);
        helper.pickInsideParts = inside;
        TPickRay ray = rayAt(2);
        EXPECT_EQ(helper.pickSubFile(ray, -2), inside);
        if (inside) {
            EXPECT_EQ(ray.hitItem, nthRef(holder, 0));
        }
    }
}

TEST_F(SubFilePickTest, ASnapFigureOfAPartInAModelIsHitOutsideItsMeshWhileSnapInfoIsShown)
{
    // A cube with a stud's snap meta beside it, out of its mesh's box.
    TLDSubFile* main = model({refAt(0, "snapcube.dat")},
                             {{"0 FILE snapcube.dat", "0 Snap cube", "0 Name: snapcube.dat", "0 !LDRAW_ORG Part",
                               "0 !VORNIK SNAP_CYL [secs=R 6 4] [pos=30 0 0]"}});
    TLDSubFile* cube = file->subFiles[1];
    giveCubeMesh(cube);
    TLDLine* ref = nthRef(main, 0);
    TLDLine* meta = cube->getLine(cube->lineCount - 1);
    ASSERT_EQ(meta->getHotKind(), hkSnapMeta);
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        helper.showSnapInfo = shown;
        // The ray through the figure's start ring, 6 beside its axis.
        TPickRay ray = rayAt(36);
        ASSERT_EQ(helper.pickSubFile(ray, -2), shown);
        if (!shown) continue;
        EXPECT_EQ(ray.hitKind, hkSnapMeta);
        EXPECT_EQ(ray.hitItem, meta);
        // What the user selects ends at the model's line; the path into the
        // part reaches the meta.
        ASSERT_EQ(helper.pickPath.count, 1);
        EXPECT_EQ(helper.pickPath[0], ref);
        ASSERT_EQ(helper.innerHitPath.count, 2);
        EXPECT_EQ(helper.innerHitPath[0], ref);
        EXPECT_EQ(helper.innerHitPath[1], meta);
        // The cube's face is hit as before, with no path into the part.
        TPickRay onCube = rayAt(0);
        ASSERT_TRUE(helper.pickSubFile(onCube, -2));
        EXPECT_EQ(onCube.hitItem, ref);
        ASSERT_EQ(helper.innerHitPath.count, 1);
        EXPECT_EQ(helper.innerHitPath[0], ref);
    }
}

// ---- the region test ----

// A rectangle around the figure alone, beside the cube's mesh, takes the
// part while snap information is shown, as the part is what is selected.
TEST_F(SubFilePickTest, ARegionAroundASnapFigureOfAPartInAModelTakesThePartWhileSnapInfoIsShown)
{
    TLDSubFile* main = model({refAt(0, "snapcube.dat")},
                             {{"0 FILE snapcube.dat", "0 Snap cube", "0 Name: snapcube.dat", "0 !LDRAW_ORG Part",
                               "0 !VORNIK SNAP_CYL [secs=R 6 4] [pos=30 0 0]"}});
    giveCubeMesh(file->subFiles[1]);
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        helper.showSnapInfo = shown;
        TPickRegion aroundFigure = regionOver(22, 38);
        EXPECT_EQ(main->hitTestRegion(aroundFigure, &helper), shown);
        TPickRegion beyond = regionOver(60, 80);
        EXPECT_FALSE(main->hitTestRegion(beyond, &helper));
    }
}

TEST_F(SubFilePickTest, RegionTestReachesOnlyTheLinesTheUserCanSelect)
{
    const std::vector<TLineFilterCase> cases = {
        {"visible", [](TLDLine*) {}, true},
        {"hidden with the helper's mark", [](TLDLine* l) { l->setHiddenMark(3); }, false},
        {"not pickable", [](TLDLine* l) { l->pickable = false; }, false},
        {"not shown at the current step", [](TLDLine* l) { l->showFlags = 1; }, false},
        {"removed", [](TLDLine* l) { l->state = lsRemoved; }, false},
    };
    for (const TLineFilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLDSubFile* main = model({refAt(0, "cube.dat"), refAt(100, "cube.dat")});
        helper.hiddenMark = 3;
        c.setUp(nthRef(main, 0));
        TPickRegion around = regionOver(-8, 8);
        EXPECT_EQ(main->hitTestRegion(around, &helper), c.hit);
        EXPECT_EQ(around.transformCount(), 0);
        TPickRegion between = regionOver(20, 80);   // inside the model's box, touching no cube
        EXPECT_FALSE(main->hitTestRegion(between, &helper));
        TPickRegion beside = regionOver(200, 300);
        EXPECT_FALSE(main->hitTestRegion(beside, &helper));
    }
}

TEST_F(SubFilePickTest, RegionTestOfAPartReadsItsMeshPoints)
{
    model({});
    struct Case {
        float x0, x1;
        bool hit;
    };
    // The corners lie at -5 and 5: a region that only cuts a face holds none.
    for (const Case& c : std::vector<Case>{{-6, -4, true}, {-2, 2, false}, {6, 9, false}}) {
        SCOPED_TRACE(std::to_string(c.x0) + ".." + std::to_string(c.x1));
        TPickRegion region = regionOver(c.x0, c.x1);
        EXPECT_EQ(part->hitTestRegion(region, &helper), c.hit);
    }
}

TEST_F(SubFilePickTest, SubFilesStillLoadingNeverHitARegion)
{
    for (int state : {int(sfLoading), -1}) {
        SCOPED_TRACE(state);
        model({});
        part->state = state;
        TPickRegion region = regionOver(-10, 10);
        EXPECT_FALSE(part->hitTestRegion(region, &helper));
        TPickRay ray = rayAt(0);
        EXPECT_FALSE(part->pick(ray, &helper));
    }
}

// ---- when the bounds are refreshed ----

TEST_F(SubFilePickTest, BoundsAreRefreshedOnlyWhileThePickCacheIsDirty)
{
    TLDSubFile* main = model({refAt(0, "cube.dat")});
    EXPECT_TRUE(pickAt(2));
    EXPECT_FALSE(main->pickCacheDirty);

    // Moved behind the document's back: the cached box still stands.
    TMatrix moved;
    moved.set(40, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    TLDLine* line = nthRef(main, 0);
    *line->getPosOri() = moved;
    line->invalidateCache();
    EXPECT_FALSE(pickAt(42));
    EXPECT_FALSE(main->pickCacheDirty);

    main->contentChanged(false, false);
    ASSERT_TRUE(main->pickCacheDirty);
    EXPECT_TRUE(pickAt(42));
    EXPECT_FALSE(main->pickCacheDirty);
    EXPECT_DOUBLE_EQ(main->bounds->min.x, 35.0);
}

TEST_F(SubFilePickTest, ACheckThatCannotCompleteKeepsTheCacheDirtyAndMissesRegions)
{
    TLDSubFile* main = model({"1 16 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr"}, {{"0 FILE sub.ldr", "0 Sub", refAt(0, "cube.dat")}});
    TLDSubFile* sub = file->subFiles[1];
    for (TLDSubFile* subFile : file->subFiles) subFile->dependenciesOk = false;
    sub->state = sfLoading;

    TPickRegion region = regionOver(-10, 10);
    EXPECT_FALSE(main->hitTestRegion(region, &helper));
    EXPECT_TRUE(main->pickCacheDirty);
    EXPECT_FALSE(main->checkDependencies());
    EXPECT_FALSE(pickAt(2));

    sub->state = sfReady;
    EXPECT_TRUE(main->hitTestRegion(region, &helper));
    EXPECT_FALSE(main->pickCacheDirty);
    EXPECT_TRUE(pickAt(2));
}


// A path part down the Y axis whose skin lays copies of the cube part along
// it, a copy centred on the origin: hit through its skin, as the reference
// into it.
TEST_F(SubFilePickTest, APathPartIsHitThroughItsSkin)
{
    TLDSubFile* main = model({refAt(0, "hose.dat")},
                             {{"0 FILE hose.dat", "0 Hose", "0 Name: hose.dat", "0 !LDRAW_ORG Part",
                               "0 !VORNIK CONTENT [type=path]",
                               "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 55 0 1 0 0 0 1 0 0 0 1]",
                               "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -45 0 1 0 0 0 1 0 0 0 1]",
                               "0 !VORNIK PATH_SKIN [donPart=cube.dat] [donPlace=refsStat] [segSize=10]",
                               "0 !VORNIK GENERATED"}});
    TLDSubFile* hose = file->subFiles[1];
    ASSERT_TRUE(hose->prepData());
    hose->state = sfReady;
    EXPECT_TRUE(pickAt(1));
    ASSERT_GT(helper.pickPath.count, 0);
    EXPECT_EQ(helper.pickPath[helper.pickPath.count - 1], nthRef(main, 0));
    EXPECT_FALSE(pickAt(30));
}

}  // namespace

// The render helper's collection on small documents, without OpenGL: markers
// by load state and the preparation requests, one bucket per mesh and list,
// the step limit of the top model, the line filters, the selection unit an
// instance is reached through, transparency routing and the depth order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flex/path.h"
#include "flex/path_donors.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "library/ldraw_color.h"
#include "library/alt_ren_obj.h"
#include "render/depth_sorted_list.h"
#include "ldraw/lines/parse_log_capture.h"
#include "render_helper_fixture.h"

using vornik::test::joined;
using vornik::test::placeAt;
using vornik::test::squarePart;

namespace {

// Adds two shortcuts to the shared render fixture, one that builds a collecting helper and one
// that reads its markers back. The tests load small text documents, let a helper collect them and
// compare its public lists, so they depend on the order of collection as well as on the counts.
class RenderHelperTest : public vornik::test::RenderHelperFixture {
protected:
    // A collecting helper for the model.
    std::unique_ptr<TLDSubFileRenderHelper> helperFor(TLDSubFile* model)
    {
        // The null takes the place of a view. The three flags leave this helper neither a session
        // view nor hidden-line aware; a test that needs another mode sets the helper's fields
        // before it collects.
        return std::make_unique<TLDSubFileRenderHelper>(nullptr, model, false, false, false);
    }
    // Keeps the order of the marker list, so comparing the result checks number, kind and order at
    // once.
    static std::vector<int> markerKinds(const TLDSubFileRenderHelper& helper)
    {
        std::vector<int> kinds;
        for (const TRenderItem* item : helper.markers) kinds.push_back(item->marker->kind);
        return kinds;
    }
};

// Forces one shared part through the load states and checks the markers, the return value of
// collect and the preparation requests for each.
TEST_F(RenderHelperTest, PartsNotReadyAreMarkedByLoadState)
{
    struct Case {
        int state;
        std::vector<int> markers;
        bool complete;
        int requests;   // preparation requests after two collections
    };
    // While a part of its tree loads, the model as a whole is marked.
    const Case cases[] = {
        {sfLoading, {arPrepping}, false, 0},
        {sfLoaded, {arPrepping, arPrepping}, false, 1},
        {sfPrepping, {arPrepping, arPrepping}, false, 0},
        {sfPrepFailed, {arPrepFail, arPrepFail}, true, 0},
        {sfReadFail, {arLoadFail, arLoadFail}, true, 0},
        {sfMissing, {arMissing, arMissing}, true, 0},
    };
    // Two placements of the same part tell markers per placement from requests per sub-file: in
    // state sfLoaded they give two markers but one request.
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat"),
                                           placeAt("16", 30, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    TLDSubFile* part = named("a.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The cases share one manager, so requests left from the case before would be counted
        // again.
        manager.jobResults.clear();
        part->state = c.state;
        // Makes the model look at its parts again; an answer kept from the state before would hide
        // the new one.
        model->dependenciesOk = false;
        auto helper = helperFor(model);
        // Failed and missing parts still give a complete collection, while loading, loaded and
        // prepping ones give an incomplete one. The second call must answer the same and must not
        // add to the markers or the requests.
        EXPECT_EQ(helper->collect(nullptr), c.complete);
        EXPECT_EQ(helper->collect(nullptr), c.complete);
        // Stops the test on a wrong list, since the placement check below indexes the second
        // marker.
        ASSERT_EQ(markerKinds(*helper), c.markers);
        // A part that is not ready adds no mesh; its marker is all that stands for it.
        EXPECT_EQ(helper->bucketCount[blOpaque], 0);
        // The request list keeps one request per sub-file.
        EXPECT_EQ(prepRequests(part), c.requests);
        // Markers sit at the placements.
        if (c.markers.size() == 2) { EXPECT_DOUBLE_EQ(helper->markers[1]->localMatrix.m[12], 30); }
    }
}

// Checks that instances are grouped by mesh in the opaque, edge and conditional line lists alike.
TEST_F(RenderHelperTest, InstancesOfOneMeshShareABucketPerList)
{
    // a.dat is placed first, third and fourth with b.dat in between, so three instances must meet
    // in one bucket although they do not follow one another.
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat"),
                                           placeAt("16", 30, 0, 0, "b.dat"), placeAt("16", 60, 0, 0, "a.dat"),
                                           placeAt("16", 90, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10), squarePart("b.dat", 5)}));
    auto helper = helperFor(model);
    // Collecting twice must not carry buckets over from the first pass.
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(helper->collect(nullptr));
        EXPECT_EQ(helper->itemsInUse, 4);
        for (int list : {blOpaque, blEdges, blCondLines}) {
            // Must hold before the buckets are indexed. Two meshes give two buckets, not four, one
            // for each placement.
            ASSERT_EQ(helper->bucketCount[list], 2) << list;
            // Buckets stand in the order their meshes are first met: a.dat with its three
            // instances, then b.dat with one.
            EXPECT_EQ(helper->buckets[list][0]->renderData, named("a.dat")->renderData.get());
            EXPECT_EQ(helper->buckets[list][0]->items.count, 3);
            EXPECT_EQ(helper->buckets[list][1]->items.count, 1);
        }
        EXPECT_EQ(helper->bucketCount[blTextured], 0);
    }
    // A second helper collecting in between does not disturb the first one's buckets.
    auto other = helperFor(named("b.dat"));
    // This helper has b.dat itself as its top document, a mesh the first helper also has in a
    // bucket.
    ASSERT_TRUE(other->collect(nullptr));
    EXPECT_EQ(other->bucketCount[blOpaque], 1);
    EXPECT_EQ(helper->buckets[blOpaque][0]->items.count, 3);
}

// Steps are counted in the document the helper shows; a STEP inside a placed sub-model neither
// cuts it nor moves the count on.
TEST_F(RenderHelperTest, StepLimitCutsTheTopModelOnly)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat"), "0 STEP",
                                           placeAt("16", 0, 0, 0, "sub.ldr"), "0 STEP",
                                           placeAt("16", 0, 0, 0, "a.dat"), "0 ROTSTEP 0 0 0 ABS",
                                           placeAt("16", 0, 0, 0, "a.dat")},
                                          {"0 FILE sub.ldr", placeAt("16", 0, 0, 0, "a.dat"), "0 STEP",
                                           placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    // Pairs of step limit and expected instances. 0 means no limit. Step 1 holds one part, step 2
    // adds sub.ldr with both its parts (1 + 2 = 3), and steps 3 and 4 add one part each. ROTSTEP
    // ends a step as STEP does, and a limit beyond the last step, 9 here, shows all 5.
    const std::pair<int, int> cases[] = {{0, 5}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {9, 5}};
    for (const auto& [limit, instances] : cases) {
        SCOPED_TRACE(limit);
        auto helper = helperFor(model);
        helper->stepLimit = limit;
        ASSERT_TRUE(helper->collect(nullptr));
        EXPECT_EQ(helper->itemsInUse, instances);
    }
}

// Skipping the sub-model's line must take its two parts along, which is why such a case drops from
// 3 instances to 1 and not to 2.
TEST_F(RenderHelperTest, FiltersSkipLinesAndEverythingBelowThem)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat"),
                                           placeAt("16", 0, 0, 0, "sub.ldr")},
                                          {"0 FILE sub.ldr", placeAt("16", 0, 0, 0, "a.dat"),
                                           placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    TLDLine* first = model->getLine(1);
    TLDLine* sub = model->getLine(2);
    ASSERT_TRUE(sub->isHotTrackable());
    struct Case {
        const char* what;
        // Runs on the finished helper just before it collects, and may change the lines as well as
        // the helper.
        std::function<void(TLDSubFileRenderHelper&)> set;
        int instances;
    };
    // Both show bits are set at first (3). Giving sub the value 2 clears the lower bit, which a
    // plain helper obeys: 3 - 2 = 1 instance. Giving first the value 1 clears the upper bit, which
    // counts just for a hidden-line aware helper: 3 instances without that flag, 2 with it.
    const Case cases[] = {
        {"nothing", [](TLDSubFileRenderHelper&) {}, 3},
        {"hidden sub-model", [&](TLDSubFileRenderHelper& h) { h.hiddenMark = 5; sub->setHiddenMark(5); }, 1},
        {"plain bit cleared", [&](TLDSubFileRenderHelper&) { sub->showFlags = 2; }, 1},
        {"edited bit cleared, plain helper", [&](TLDSubFileRenderHelper&) { first->showFlags = 1; }, 3},
        {"edited bit cleared, hidden-line aware",
         [&](TLDSubFileRenderHelper& h) { first->showFlags = 1; h.hiddenLineAware = true; }, 2},
        {"animation hides the part", [&](TLDSubFileRenderHelper& h) { first->visible = 0; h.animationFilter = true; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lines belong to the model and outlive the helper, so flags, visibility and mark are
        // put back before a case sets its own.
        first->showFlags = sub->showFlags = 3;
        first->visible = 1;
        sub->setHiddenMark(-1);
        auto helper = helperFor(model);
        c.set(*helper);
        ASSERT_TRUE(helper->collect(nullptr));
        EXPECT_EQ(helper->itemsInUse, c.instances);
    }
}

TEST_F(RenderHelperTest, AFlexiblePartWhoseHandlerDrawsNothingLeavesTheFrameComplete)
{
    // The hose has a path content line but no points, no skin and nothing behind GENERATED, so
    // there is nothing it could draw.
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "hose.ldr"),
                                           placeAt("16", 0, 0, 0, "a.dat")},
                                          {"0 FILE hose.ldr", "0 hose", "0 Name: hose.ldr", "0 !LDRAW_ORG Model",
                                           "0 !VORNIK CONTENT [type=path]", "0 !VORNIK GENERATED"},
                                          squarePart("a.dat", 10)}));
    TLDSubFile* hose = named("hose.ldr");
    // Without a handler of a real level the hose would be an ordinary empty sub-model, and the
    // test would pass without reaching the handler's branch.
    ASSERT_NE(hose->contentHandler, nullptr);
    ASSERT_NE(hose->contentHandler->getLevel(), slNone);
    auto helper = helperFor(model);
    // Drawing nothing must not be taken for not being ready, or the collection would never count
    // as complete.
    EXPECT_TRUE(helper->collect(nullptr));
    // The one bucket is that of a.dat; the hose adds none.
    EXPECT_EQ(helper->bucketCount[blOpaque], 1);
}

// A path part whose points make no curve shows the block behind its
// GENERATED line, as its last save wrote it.
TEST_F(RenderHelperTest, APathPartWithoutACurveShowsTheBlockBehindItsGeneratedLine)
{
    // The skin has a donor, but without any PATH_POINT there is no curve to lay it along. The
    // a.dat behind GENERATED is the one thing left to show.
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "hose.dat")},
                                          {"0 FILE hose.dat", "0 hose", "0 Name: hose.dat", "0 !LDRAW_ORG Part",
                                           "0 !VORNIK CONTENT [type=path]",
                                           "0 !VORNIK PATH_SKIN [donPart=a.dat] [donPlace=refsStat]",
                                           "0 !VORNIK GENERATED", placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    TLDSubFile* hose = named("hose.dat");
    ASSERT_NE(hose->contentHandler, nullptr);
    // As the library's preparation job does for a loaded part.
    ASSERT_TRUE(hose->prepData());
    // An inactive handler leaves the drawing to the sub-file's own mesh, which is why renderData
    // is expected below. With an active handler it stays null.
    EXPECT_FALSE(hose->contentHandler->isActive());
    auto helper = helperFor(model);
    ASSERT_TRUE(helper->collect(nullptr));
    ASSERT_NE(hose->renderData, nullptr);
    EXPECT_GT(hose->renderData->quadCount, 0);
    // The hose is queued as a single instance, with the block's quads in its own mesh.
    EXPECT_EQ(helper->itemsInUse, 1);
}

// The part hose.dat, a path of 100 units down -Y with the metas, and the block
// behind its GENERATED line.
std::vector<std::string> straightHose(const std::vector<std::string>& metas, const std::vector<std::string>& block)
{
    // The order of the lines matters: points and metas describe the path and must stand before
    // GENERATED, while what follows it is the saved block. Both points have the identity
    // orientation, so the curve is a straight line from y = 0 to y = -100.
    return joined({{"0 FILE hose.dat", "0 hose", "0 Name: hose.dat", "0 !LDRAW_ORG Part", "0 !VORNIK CONTENT [type=path]",
                    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                    "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]"},
                   metas, {"0 !VORNIK GENERATED"}, block});
}

// One skin of 10-unit segments along the hose.
TEST_F(RenderHelperTest, APathPartDrawsItsSkinAlongItsCurveAndItsCaps)
{
    // Expected figures for a skin along the straight hose, with or without a cap.
    struct Case {
        const char* what;
        const char* skin;
        const char* cap;     // null: none
        int quads;           // of the skin's mesh
        int edges;
        int items;           // queued instances
        double height;       // of the part's box
    };
    // 100 units in segments of 10 make 10 copies, and a.dat brings one quad and one edge to each.
    // A missing donor leaves one line per segment: 0 quads, 10 edges. The cap is an instance of
    // its own, hence 2 items. It sits at y = 30 and reaches 10 further, so the box runs from -100
    // to 40, a height of 140.
    const Case cases[] = {
        {"donor copies", "0 !VORNIK PATH_SKIN [donPart=a.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0]",
         nullptr, 10, 10, 1, 100},
        {"a missing donor draws lines",
         "0 !VORNIK PATH_SKIN [donPart=nothere.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0]", nullptr, 0,
         10, 1, 100},
        {"a deforming skin bends its copies",
         "0 !VORNIK PATH_SKIN [donPart=a.dat] [donPlace=deform] [segSize=10] [segSizeTol=0]", nullptr, 10, 10, 1,
         100},
        {"a cap is drawn as its part", "0 !VORNIK PATH_SKIN [donPart=a.dat] [donPlace=refsStat] [segSize=10]",
         "0 !VORNIK PATH_CAP [group=start] [color=4] [posOri=0 30 0 1 0 0 0 1 0 0 0 1] [part=a.dat]", 10, 10, 2,
         140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> metas = {c.skin};
        if (c.cap) metas.push_back(c.cap);
        // The old block is not drawn any more.
        TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "hose.dat")},
                                              straightHose(metas, {placeAt("16", 500, 0, 0, "a.dat")}),
                                              squarePart("a.dat", 10)}));
        TLDSubFile* hose = named("hose.dat");
        ASSERT_NE(hose->contentHandler, nullptr);
        ASSERT_TRUE(hose->prepData());
        // With an active handler, preparing builds no mesh for the sub-file itself; the instances
        // collected below come from the handler.
        EXPECT_TRUE(hose->contentHandler->isActive());
        EXPECT_EQ(hose->renderData, nullptr);
        auto helper = helperFor(model);
        EXPECT_TRUE(helper->collect(nullptr));
        EXPECT_EQ(helper->itemsInUse, c.items);
        // The skin's mesh is known by its owner, the hose. A cap's instance carries the mesh of
        // its own part and is passed over.
        const TRenderData* skin = nullptr;
        for (int i = 0; i < helper->itemsInUse; i++) {
            if (helper->itemPool[i]->renderData && helper->itemPool[i]->renderData->owner == hose)
                skin = helper->itemPool[i]->renderData;
        }
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->quadCount, c.quads);
        EXPECT_EQ(skin->edgeCount, c.edges);
        // Comes before the bounds are read, which must exist once the dependencies are met.
        EXPECT_TRUE(hose->checkDependencies());
        ASSERT_NE(hose->bounds, nullptr);
        EXPECT_NEAR(hose->bounds->max.y - hose->bounds->min.y, c.height, 0.01);
        // The model placing it is as high.
        model->dependenciesOk = false;
        // The flag was cleared so that this check is made anew. The hose is placed unrotated at
        // the origin, so its height must reach the model's box unchanged.
        EXPECT_TRUE(model->checkDependencies());
        TBoundingBox modelBox;
        model->calcBoundingBox(modelBox, nullptr, 0);
        EXPECT_NEAR(modelBox.max.y - modelBox.min.y, c.height, 0.01);
    }
}

// The stretch of the curve no segment covers shows as a dashed line.
TEST_F(RenderHelperTest, APathPartShowsTheCurveItsSkinsLeaveUncoveredAsADashedLine)
{
    // Expected number of instances and of dashes for a path covered in full, in part or not at
    // all.
    struct Case {
        const char* what;
        const char* skin;    // null: none
        int items;
        int dashes;
    };
    // The dashes come one per unit of bare curve. No skin leaves all 100. Three segments of 10
    // cover 30 and leave 70, drawn as a second instance beside the skin. A filled curve gets no
    // dashed instance at all.
    const Case cases[] = {
        {"no skin", nullptr, 1, 100},
        {"a skin cut short", "0 !VORNIK PATH_SKIN [donPart=a.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0] [segsCnt=3]",
         2, 70},
        {"a skin that fills the curve", "0 !VORNIK PATH_SKIN [donPart=a.dat] [donPlace=refsStat] [segSize=10]", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> metas;
        if (c.skin) metas.push_back(c.skin);
        TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "hose.dat")},
                                              straightHose(metas, {}), squarePart("a.dat", 10)}));
        TLDSubFile* hose = named("hose.dat");
        ASSERT_TRUE(hose->prepData());
        auto helper = helperFor(model);
        EXPECT_TRUE(helper->collect(nullptr));
        EXPECT_EQ(helper->itemsInUse, c.items);
        int dashes = 0;
        for (int i = 0; i < helper->itemsInUse; i++) {
            const TRenderData* mesh = helper->itemPool[i]->renderData;
            // A mesh without quads is taken for the dashed line. This holds because the donor is
            // present in these cases; a skin with a missing donor also has edges alone and would
            // be counted too.
            if (mesh && mesh->quadCount == 0) dashes += mesh->edgeCount;
        }
        EXPECT_EQ(dashes, c.dashes);
    }
}

// Prepares one path three times, twice without its donor and once after the skin is given a part
// that exists.
TEST_F(RenderHelperTest, AMissingDonorIsReportedOnceAndASkinGivenAnotherPartPreparesItsDonor)
{
    loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "hose.dat")},
                      straightHose({"0 !VORNIK PATH_SKIN [donPart=nothere.dat] [donPlace=refsStat]"}, {}),
                      squarePart("a.dat", 10)}));
    // The skins and the layout belong to the path itself, so the general content handler is cast;
    // the cast gives null if the part has another kind of handler.
    auto* path = dynamic_cast<TPath*>(named("hose.dat")->contentHandler.get());
    ASSERT_NE(path, nullptr);
    vornik::test::TRecordingLog log;
    // Counts the log messages holding this text, so a change of the wording in the path code has
    // to be made here too.
    auto missingReports = [&log] {
        int n = 0;
        for (const std::string& message : vornik::test::messages(log))
            n += message.find("Donor part is not available") != std::string::npos;
        return n;
    };
    // The second round finds the donor still missing and must come to the same state and layout
    // without logging it again.
    for (int round = 0; round < 2; round++) {
        ASSERT_TRUE(path->prepare(&log));
        ASSERT_EQ(path->skins.count, 1);
        EXPECT_EQ(path->skins[0]->donor.state, pdsMissing);
        // Without a donor the segments take their smallest size.
        EXPECT_EQ(path->layout.segments.size(), 50u);
    }
    // The log has lived through both rounds, so 1 here means the second added no report.
    EXPECT_EQ(missingReports(), 1);
    // Replaces the reference to nothere.dat; the donor is taken up by the next prepare.
    path->skins[0]->setRefSubFile(named("a.dat"));
    ASSERT_TRUE(path->prepare(&log));
    // a.dat of size 10 reaches 10 to both sides and is 20 high, so 100 units take 5 segments,
    // against the 50 of 2 units before.
    EXPECT_TRUE(path->skins[0]->donor.ready());
    // A segment as long as the donor is high.
    EXPECT_EQ(path->layout.segments.size(), 5u);
    EXPECT_EQ(missingReports(), 1);
}

// The owner is the line of the shown document, the unit that is selected, while the current line
// is the one that places the part, however deep.
TEST_F(RenderHelperTest, InstancesBelongToTheTopLevelLineTheyAreReachedThrough)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat"),
                                           placeAt("16", 100, 0, 0, "sub.ldr")},
                                          {"0 FILE sub.ldr", placeAt("16", 5, 0, 0, "a.dat"),
                                           placeAt("16", 7, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    auto helper = helperFor(model);
    ASSERT_TRUE(helper->collect(nullptr));
    ASSERT_EQ(helper->itemsInUse, 3);
    TLDSubFile* sub = named("sub.ldr");
    // The x values are the placements added up along the way: 100 for sub.ldr plus 5 and 7 for its
    // parts gives 105 and 107. For a part placed directly, owner and current line are the same.
    const struct {
        TLDLine* owner;
        TLDLine* current;
        double x;
    } expected[] = {{model->getLine(1), model->getLine(1), 0},
                    {model->getLine(2), sub->getLine(1), 105},
                    {model->getLine(2), sub->getLine(2), 107}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const TRenderItem* item = helper->itemPool[i];
        EXPECT_EQ(item->ownerLine, expected[i].owner);
        EXPECT_EQ(item->currentLine, expected[i].current);
        EXPECT_DOUBLE_EQ(item->localMatrix.m[12], expected[i].x);
    }
    // Each line entered must have been left again; a remainder would give the next collection
    // wrong owners.
    EXPECT_EQ(helper->lineStack.count, 0);
}

// Faces leave the opaque buckets just when the method asks for it and the colour lets light
// through.
TEST_F(RenderHelperTest, TransparentInstancesGoByTheTransparencyMethod)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    // Half alpha makes this colour transparent; the default one below counts as solid.
    TLDrawColor clear;
    clear.mainRGBA[3] = 0.5f;
    TLDrawColor solid;
    struct Case {
        int method;
        TLDrawColor* colour;
        int opaqueBuckets;
        int transparent;
    };
    // Method 0 keeps even the clear colour in the opaque bucket. Method 1 moves it to the
    // transparent list and leaves the solid one where it was.
    const Case cases[] = {{0, &clear, 1, 0}, {1, &clear, 0, 1}, {1, &solid, 1, 0}, {0, &solid, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        manager.transparencyMethod = c.method;
        auto helper = helperFor(model);
        // The part is placed in colour 16, which takes the colour handed in here, so one model
        // serves all cases.
        ASSERT_TRUE(helper->collect(c.colour));
        EXPECT_EQ(helper->bucketCount[blOpaque], c.opaqueBuckets);
        EXPECT_EQ(helper->transparentItems.count, c.transparent);
        // Edges are drawn whatever the faces' colour.
        EXPECT_EQ(helper->bucketCount[blEdges], 1);
    }
}

TEST_F(RenderHelperTest, DepthOrderPutsTheFarthestFirstAndLaterEqualsBefore)
{
    TRenderItem items[4];
    TDepthSortedList list;
    // Depths are negative in front of the viewer, so the farthest has the smallest key. Items 0
    // and 2 share -10 to show how equals are placed.
    const float keys[4] = {-10.0f, -30.0f, -10.0f, -20.0f};
    for (int i = 0; i < 4; i++) list.insert(keys[i], &items[i]);
    // -30 and -20 come first; of the two at -10, item 2 was inserted later and stands before item
    // 0.
    const TRenderItem* order[4] = {&items[1], &items[3], &items[2], &items[0]};
    ASSERT_EQ(list.count(), 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(list.item(i), order[i]) << i;
}

TEST_F(RenderHelperTest, TransparentInstancesAreSortedByTheirDepthInTheView)
{
    // The placements are neither rising nor falling in depth, so collection order cannot pass for
    // the sorted one.
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, -50, "a.dat"),
                                           placeAt("16", 0, 0, -90, "a.dat"), placeAt("16", 0, 0, -70, "a.dat")},
                                          squarePart("a.dat", 10)}));
    manager.transparencyMethod = 1;
    TLDrawColor clear;
    clear.mainRGBA[3] = 0.5f;
    auto helper = helperFor(model);
    ASSERT_TRUE(helper->collect(&clear));
    // The order of calls counts: collect queues the instances, updateItems brings them up to date,
    // and the sort then fills transOrder.
    helper->updateItems();
    helper->sortTransparentItems(nullptr);
    ASSERT_EQ(helper->transOrder.count(), 3);
    EXPECT_FLOAT_EQ(helper->transOrder.key(0), -90.0f);
    EXPECT_FLOAT_EQ(helper->transOrder.key(1), -70.0f);
    EXPECT_FLOAT_EQ(helper->transOrder.key(2), -50.0f);
}

// Checks two flags that updateItems sets independently of each other: whether an instance is drawn
// and whether its edges are.
TEST_F(RenderHelperTest, EdgeCutOffAndNearPlaneSetVisibility)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, -100, "a.dat"),
                                           placeAt("16", 0, 0, -1000, "a.dat"), placeAt("16", 0, 0, 40, "a.dat")},
                                          squarePart("a.dat", 10)}));
    // The first flag makes this a session view, which the near plane check needs.
    auto helper = std::make_unique<TLDSubFileRenderHelper>(nullptr, model, true, false, false);
    // Depths are negative here too: -1000 lies beyond the cut-off of -500 and loses its edges,
    // while -100 and 40 keep theirs.
    helper->edgeCutOff = -500;
    helper->nearDistance = 1.0;
    ASSERT_TRUE(helper->collect(nullptr));
    helper->updateItems();
    // The part at 40 keeps its edge flag although it is not visible; the far one is visible
    // without edges.
    const bool edges[3] = {true, false, true};
    // Only a session view leaves out what lies wholly in front of the near plane.
    const bool visible[3] = {true, true, false};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(helper->itemPool[i]->edgesVisible, edges[i]);
        EXPECT_EQ(helper->itemPool[i]->visible, visible[i]);
    }
}

// The extents are fractions of the view from -1 to 1 with y upwards, while the rectangle is in
// pixels with y downwards.
TEST_F(RenderHelperTest, ExtentsRectangleCountsPixelsFromTheTop)
{
    TLDSubFileRenderHelper helper;
    // Left, right, bottom, top. In a view of 200 by 100, x starts at (-0.5 + 1) / 2 * 200 = 50 and
    // is 1 / 2 * 200 = 100 wide. The height is 0.5 / 2 * 100 = 25, and the top edge lies (1 - 0.5)
    // / 2 * 100 = 25 below the upper border.
    const float extents[4] = {-0.5f, 0.5f, 0.0f, 0.5f};
    std::copy(extents, extents + 4, helper.extents);
    int rect[4];
    helper.getExtentsRect(200, 100, rect);
    EXPECT_EQ(rect[0], 50);    // x
    EXPECT_EQ(rect[2], 100);   // width
    EXPECT_EQ(rect[3], 25);    // height
    EXPECT_EQ(rect[1], 25);    // y from the top
}

}  // namespace

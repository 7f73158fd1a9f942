// Render preparation of sub-files read from small documents: which sub-files
// get a mesh, the BFC decisions with their messages and the windings they
// give, and colours 16 and 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/log_main_context.h"
#include "ldraw/documents/render_data.h"
#include "render_prep_fixture.h"

namespace {

using vornik::test::part;
using vornik::test::RenderPrepTest;

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Counterclockwise seen from +z, and in colour 16 so that it takes on the colour of the line that
// references it.
const std::string triangleLine = "3 16 0 0 0 1 0 0 0 1 0";
const std::string placePrim = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 prim.dat";

TEST_F(RenderPrepTest, BfcDecisionsAndTheirMessages)
{
    const std::string lost = "Incomplete or missing BFC information, part will be rendered with dual lighting.";
    const std::string kept = "All recursive data has valid BFC information, part will be rendered with culling enabled.";
    // culled stands for two expectations: the bfcUsable flag of the mesh and which of the two
    // closing messages the log holds. With an empty warning no warning text is looked for.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool culled;
        std::string warning;
    };
    // What an uncertified primitive holds decides the outcome: a polygon has a side to cull, so a
    // triangle in prim.dat ends culling for main.dat too, while an edge line has none and leaves
    // it on.
    const Case cases[] = {
        {"certified part, uncertified primitive with polygons",
         join(part("main.dat", {placePrim}, true), part("prim.dat", {triangleLine}, false)), false,
         "Subfile BFC processing cancelled due to dependency on subfile without BFC information, caused by "
         "\"prim.dat\". Dual lighting will be used for entire tree."},
        {"uncertified primitive with edge lines only",
         join(part("main.dat", {placePrim, triangleLine}, true), part("prim.dat", {"2 24 0 0 0 1 0 0"}, false)),
         true, ""},
        {"uncertified part", part("main.dat", {triangleLine}, false), false, ""},
        {"certified tree", join(part("main.dat", {placePrim}, true), part("prim.dat", {triangleLine}, true)), true,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        TLDSubFile* main = prepared(c.lines, ok);
        ASSERT_TRUE(ok);
        ASSERT_NE(main->renderData, nullptr);
        EXPECT_EQ(main->renderData->bfcUsable, c.culled);
        const std::string text = logText();
        EXPECT_NE(text.find(c.culled ? kept : lost), std::string::npos);
        if (!c.warning.empty()) { EXPECT_NE(text.find(c.warning), std::string::npos) << c.warning; }
        if (c.culled) { EXPECT_EQ(text.find("dual lighting will be used"), std::string::npos); }
    }
}

TEST_F(RenderPrepTest, MirrorsAndInvertNextDecideTheWinding)
{
    // One triangle facing +z, placed at z = 0, 10, 20, 30: plain, mirrored in
    // x, inverted, mirrored and inverted.
    bool ok = false;
    // An INVERTNEXT acts on the one reference behind it, so it is repeated for the fourth
    // placement.
    TLDSubFile* main = prepared(join(part("main.dat",
                                          {"1 16 0 0 0 1 0 0 0 1 0 0 0 1 prim.dat",
                                           "1 16 0 0 10 -1 0 0 0 1 0 0 0 1 prim.dat", "0 BFC INVERTNEXT",
                                           "1 16 0 0 20 1 0 0 0 1 0 0 0 1 prim.dat", "0 BFC INVERTNEXT",
                                           "1 16 0 0 30 -1 0 0 0 1 0 0 0 1 prim.dat"},
                                          true),
                                     part("prim.dat", {triangleLine}, true)),
                                ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(main->renderData->bfcUsable);
    const std::vector<TFace> got = faces(*main->renderData);
    ASSERT_EQ(got.size(), 4u);
    // Mirroring in x turns the corners into (0,0), (-1,0), (0,1), whose normal points to -z; the
    // build reverses their order and gets +1 back. INVERTNEXT alone reverses once, giving -1. With
    // both, the two reversals cancel and the mirrored corners keep their own -1. Faces are
    // compared by position, so they have to come in the order of the placements.
    const float expected[] = {1, 1, -1, -1};
    for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(got[size_t(i)].normalZ, expected[i]) << i;
}

TEST_F(RenderPrepTest, TwistedQuadIsKeptButEndsCulling)
{
    bool ok = false;
    // The corners run (0,0), (1,1), (1,0), (0,1), so two sides cross at (0.5,0.5) and the halves
    // 1-2-3 and 1-3-4 wind in opposite directions. No single winding fits the quad, so bfcUsable
    // is false although the part is certified.
    TLDSubFile* main = prepared(part("main.dat", {"4 16 0 0 0 1 1 0 1 0 0 0 1 0"}, true), ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(main->renderData->bfcUsable);
    EXPECT_EQ(main->renderData->quadCount, 1);
}

TEST_F(RenderPrepTest, EdgeColourFollowsTheReferencingColour)
{
    bool ok = false;
    TLDSubFile* main =
        prepared(join(part("main.dat", {"1 4 0 0 0 1 0 0 0 1 0 0 0 1 prim.dat"}, true),
                      part("prim.dat", {"2 24 0 0 0 1 0 0", "2 16 0 1 0 1 1 0", triangleLine}, true)),
                 ok);
    ASSERT_TRUE(ok);
    const TRenderData& mesh = *main->renderData;
    // Both lines end up with code 4, yet they form two groups, because the edgeColour flag keeps
    // the 24 line apart from the 16 line.
    ASSERT_EQ(mesh.runLength(rrEdges), 2);
    for (int i = 0; i < 2; i++) {
        const TRenderGroup* group = mesh.group(mesh.runStart(rrEdges) + i);
        EXPECT_EQ(group->colour.code, 4);
        EXPECT_NE(group->colour.color, nullptr);
        EXPECT_EQ(group->edgeColour, i == 0);   // the 24 line came first
    }
    EXPECT_EQ(mesh.group(0)->colour.code, 4);
}

TEST_F(RenderPrepTest, WhichSubFilesGetAMesh)
{
    TLDFile* file = loadText("doc.mpd", join(join({"0 FILE model.ldr", "0 Model", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 "
                                                                                  "main.dat"},
                                                  part("main.dat", {placePrim}, true)),
                                             part("prim.dat", {triangleLine, "5 24 0 0 0 1 0 0 0 1 0 0 -1 0"}, true)));
    TLDSubFile* model = named(file, "model.ldr");
    TLDSubFile* main = named(file, "main.dat");
    ASSERT_TRUE(model && main);
    // A model has no mesh of its own.
    EXPECT_TRUE(model->prepData());
    // prepData reports success here without a mesh, so a true result alone does not mean that
    // renderData can be dereferenced.
    EXPECT_EQ(model->renderData, nullptr);
    // A part holding only a reference still counts the geometry below it.
    ASSERT_TRUE(main->prepData());
    EXPECT_EQ(main->renderData->triangleCount, 1);
    EXPECT_EQ(main->renderData->condLineCount, 1);
    EXPECT_NE(logText().find("Raw data has 7 potential vertices (tri 1; quad 0; norLine 0; conLine 1)"),
              std::string::npos);
    // An unknown treatment stops the preparation: the sub-file is not ready.
    TLogMainContext root;
    // Locals are destroyed in reverse order, so useRoot goes before root; with the two
    // declarations swapped it would outlive the context it points to.
    vornik::test::TScopedGlobal<TLogMainContext> useRoot{logMainContext, &root};
    // main was prepared successfully above, so the false below shows that the mode is looked at
    // again on a later call.
    main->renderMode = rmUnknown;
    EXPECT_FALSE(main->prepData());
    EXPECT_NE(logText().find("Should not happen (TLDSubFile::prepData), this should never happen and is probably "
                             "caused by e.g. out of sync enum handling."),
              std::string::npos);
}

TEST_F(RenderPrepTest, EmptyPartFailsWithNothingToDo)
{
    // ok starts as true so that the false has to come from the preparation. The document holds no
    // prim.dat, so the reference adds nothing to draw; main itself is still returned.
    bool ok = true;
    TLDSubFile* main = prepared(part("main.dat", {"0 // nothing drawn", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 prim.dat"}, true), ok);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(logText().find("Nothing to do."), std::string::npos);
}

TEST_F(RenderPrepTest, GeneratedMeshIsBuiltPlacedAndColoured)
{
    TLDFile* file = loadText("doc.mpd", join(part("main.dat", {placePrim}, true), part("prim.dat", {triangleLine}, true)));
    TLDSubFile* main = named(file, "main.dat");
    ASSERT_NE(main, nullptr);
    TRenderData mesh(main, true, true);
    EXPECT_EQ(mesh.autoDisableThreshold, TRenderData::generatedAutoDisable);
    EXPECT_EQ(mesh.limitThreshold, 0);
    TMatrix moved;
    // Element 12 is the shift in x: the triangle spans 0 to 1, so the box checked below runs from
    // 100 to 101.
    moved[12] = 100;
    TLDrawColorRef red(4);
    red.resolve();
    ASSERT_TRUE(mesh.buildFromSubFile(moved, red, nullptr));
    EXPECT_FALSE(mesh.isBuilding());
    ASSERT_EQ(mesh.groupCount(), 1);
    // The reference and the triangle both use 16, so the 4 handed to the build passes through two
    // levels down to the one group.
    EXPECT_EQ(mesh.group(0)->colour.code, 4);
    EXPECT_DOUBLE_EQ(mesh.boundingBox.min.x, 100);
    EXPECT_DOUBLE_EQ(mesh.boundingBox.max.x, 101);
}

}  // namespace

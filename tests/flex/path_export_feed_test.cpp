// What a path part hands an export: its caps' parts with the caps' states,
// the meshes of the skins that bend their donors, and the donors of the
// skins that place copies, with the placements the view draws them at; and
// the coil a spring part hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "export/export_gen_mesh_state.h"
#include "export/export_ref_state.h"
#include "flex/path.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/sample_lines.h"
#include "support/gathering_exporter.h"

namespace path_export_feed_test {

using vornik::test::generated;
using vornik::test::TGatheringExporter;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::tri;

// The donor, a tube segment 10 high, and the cap's part.
const Lines tubeAndConnector = {"0 FILE tube.ldr", "0 Tube", "0 BFC CERTIFY CCW", "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5",
                                "0 FILE conn.ldr", "0 Connector", tri};

Lines concat(Lines lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

class PathExportFeedTest : public GeneratedContentTest {};

TEST_F(PathExportFeedTest, ThePathHandsItsCapsItsBentMeshesAndItsPlacedDonors)
{
    // A bending and a placing skin take turns along 100 units, a cap on the start.
    const char* const skin = "[donPart=tube.ldr] [segSize=10] [segSizeTol=0] [segsGrp=1]";
    const Lines lines = concat({"0 FILE hose.ldr", "0 Hose", "0 !VORNIK CONTENT [type=path]",
                                "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                                "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                                std::string("0 !VORNIK PATH_SKIN [donPlace=deform] ") + skin,
                                std::string("0 !VORNIK PATH_SKIN [donPlace=refsStat] ") + skin,
                                "0 !VORNIK PATH_CAP [group=start] [part=conn.ldr]", "", generated},
                               tubeAndConnector);
    TLDFile* file = loadCase("hose.ldr", lines);
    TLDSubFile* hose = file->subFiles[0];
    auto* path = dynamic_cast<TPath*>(hose->contentHandler.get());
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(path->prepRenderData(nullptr));
    TVNKPathSkinMetaLine* bent = path->skins[0];
    TVNKPathSkinMetaLine* placed = path->skins[1];
    ASSERT_NE(bent->generated.mesh, nullptr);
    EXPECT_EQ(bent->generated.mesh->quadCount, 5);
    ASSERT_EQ(placed->generated.placements.size(), 5u);

    for (bool animation : {false, true}) {
        SCOPED_TRACE(animation);
        // A script hid the cap: only an animation export follows it.
        path->caps[0]->visible = 0;
        TGatheringExporter exporter;
        exporter.rootSubFile = hose;
        exporter.animation = animation;
        hose->gatherDependencies(&exporter);

        TLDSubFile* conn = file->subFiles[2];
        TLDSubFile* tube = file->subFiles[1];
        EXPECT_EQ(exporter.subfiles, (std::vector<TLDSubFile*>{conn, tube}));
        const auto refStates = exporter.statesOf<TExportRefState>(TExportState::skReference);
        ASSERT_EQ(refStates.size(), 1u);
        EXPECT_EQ(refStates[0]->line, path->caps[0]);
        EXPECT_EQ(refStates[0]->visibleTrack.expand(), std::vector<int>{animation ? 0 : 1});

        // Besides the parts' prepared meshes, the bent skin's.
        EXPECT_NE(std::find(exporter.renderDatas.begin(), exporter.renderDatas.end(), bent->generated.mesh.get()),
                  exporter.renderDatas.end());
        const auto meshStates = exporter.statesOf<TExportGenMeshState>(TExportState::skGenMesh);
        ASSERT_EQ(meshStates.size(), 1u);
        EXPECT_EQ(meshStates[0]->line, bent);
        EXPECT_EQ(meshStates[0]->mesh, bent->generated.mesh.get());
        EXPECT_EQ(meshStates[0]->key, std::to_string(bent->generated.generation));
        EXPECT_TRUE(meshStates[0]->shownOnce);

        const auto skinStates = exporter.statesOf<TExportGenMeshState>(TExportState::skSkinRefs);
        ASSERT_EQ(skinStates.size(), 1u);
        const TExportGenMeshState& refs = *skinStates[0];
        EXPECT_EQ(refs.line, placed);
        EXPECT_EQ(refs.key, std::to_string(placed->generated.generation));
        ASSERT_EQ(refs.placements.size(), 5u);
        for (size_t i = 0; i < 5; i++) EXPECT_TRUE(refs.placements[i].sameAs(placed->generated.placements[i], 6));
    }
}

TEST_F(PathExportFeedTest, AModelsExportMeshHoldsThePathAsTheViewShowsIt)
{
    // The block behind the GENERATED line is stale: a triangle far off. The
    // bent tube hangs 100 units down from the model's reference, the cap
    // stands 20 above it.
    const Lines lines = {"0 FILE main.ldr",
                         "0 Main",
                         "1 4 0 0 0 1 0 0 0 1 0 0 0 1 hose.ldr",
                         "0 FILE hose.ldr",
                         "0 Hose",
                         "0 !VORNIK CONTENT [type=path]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=deform] [segSize=10] [segSizeTol=0]",
                         "0 !VORNIK PATH_CAP [group=start] [color=1] [posOri=0 20 0 1 0 0 0 1 0 0 0 1] [part=conn.ldr]",
                         "",
                         generated,
                         "3 16 500 0 0 501 0 0 500 1 0"};
    TLDFile* file = loadCase("main.ldr", concat(lines, tubeAndConnector));
    TLDSubFile* main = file->subFiles[0];
    TLDSubFile* hose = file->subFiles[1];
    ASSERT_NE(hose->contentHandler, nullptr);
    for (bool laidOut : {false, true}) {
        SCOPED_TRACE(laidOut);
        if (laidOut) {
            ASSERT_TRUE(hose->prepData());
            hose->setPrepResult(true);
        }
        TRenderData mesh(main);
        ASSERT_TRUE(mesh.buildFromSubFile(TMatrix(), TLDrawColorRef(16), nullptr));
        const TBoundingBox& box = mesh.boundingBox;
        ASSERT_TRUE(box.valid);
        if (!laidOut) {
            // Until the path is laid out, its block stands for it.
            EXPECT_GE(box.max.x, 500);
            continue;
        }
        EXPECT_EQ(mesh.quadCount, 10);
        EXPECT_EQ(mesh.triangleCount, 1);   // the cap
        EXPECT_NEAR(box.min.y, -100, 1e-4);
        EXPECT_NEAR(box.max.y, 21, 1e-4);   // the cap's triangle is 1 high
        EXPECT_NEAR(box.max.x, 5, 1e-4);
        // The skin takes the reference's colour, the cap keeps its own.
        std::vector<int> colours;
        for (int g = 0; g < mesh.groupCount(); g++) {
            if (mesh.group(g)->isFace()) colours.push_back(mesh.group(g)->colour.code);
        }
        std::sort(colours.begin(), colours.end());
        EXPECT_EQ(colours, (std::vector<int>{1, 4}));
    }
}

TEST_F(PathExportFeedTest, AModelsExportMeshHoldsASpringsCoilAsTheViewShowsIt)
{
    // The block behind the GENERATED line is stale: a triangle far off.
    const Lines lines = {"0 FILE main.ldr",
                         "0 Main",
                         "1 4 0 0 0 1 0 0 0 1 0 0 0 1 spring.ldr",
                         "0 FILE spring.ldr",
                         "0 Spring",
                         "0 !VORNIK CONTENT [type=spring]",
                         "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK SPRING_SECTION [windingCnt=10] [proportion=1]",
                         "",
                         generated,
                         "3 16 500 0 0 501 0 0 500 1 0"};
    TLDFile* file = loadCase("main.ldr", lines);
    TLDSubFile* spring = file->subFiles[1];
    ASSERT_NE(spring->contentHandler, nullptr);
    ASSERT_TRUE(spring->prepData());
    spring->setPrepResult(true);
    ASSERT_TRUE(spring->contentHandler->isActive());
    TRenderData mesh(file->subFiles[0]);
    ASSERT_TRUE(mesh.buildFromSubFile(TMatrix(), TLDrawColorRef(16), nullptr));
    EXPECT_GT(mesh.quadCount, 0);
    ASSERT_TRUE(mesh.boundingBox.valid);
    EXPECT_LT(mesh.boundingBox.max.x, 500) << "the stale block is not the spring";
    EXPECT_LT(mesh.boundingBox.min.y, -90);
}

}  // namespace path_export_feed_test

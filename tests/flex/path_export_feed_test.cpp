// What a path part hands an export: its caps' parts with the caps' states,
// the meshes of the skins that bend their donors, and the donors of the
// skins that place copies, with the placements the view draws them at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flex/path.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/dependency_sink.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/sample_lines.h"

namespace path_export_feed_test {

using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::tri;

// Records what the walk hands it, in order.
class TRecordingSink : public TDependencySink {
public:
    bool addSubfile(TLDSubFile* subFile, TLDSubFile*) override
    {
        for (const TLDSubFile* known : subFiles) {
            if (known == subFile) return false;
        }
        subFiles.push_back(subFile);
        return true;
    }
    void addRenderData(TRenderData* mesh, TLDSubFile* owner) override { meshes.push_back({mesh, owner}); }
    void addRefState(TLDLine* line, bool visible) override { refStates.push_back({line, visible}); }
    void addGenMeshState(TLDLine* line, TRenderData* mesh, const std::string& key, bool visible) override
    {
        genMeshStates.push_back({line, mesh, key, visible});
    }
    void addSkinRefsState(TLDLine* line, TLDSubFile* donor, const std::string& stateName,
                          const std::vector<TMatrix>& placements, bool visible) override
    {
        skinRefsStates.push_back({line, donor, stateName, placements, visible});
    }

    struct TMesh {
        TRenderData* mesh;
        TLDSubFile* owner;
    };
    struct TRefState {
        TLDLine* line;
        bool visible;
    };
    struct TGenMeshState {
        TLDLine* line;
        TRenderData* mesh;
        std::string key;
        bool visible;
    };
    struct TSkinRefsState {
        TLDLine* line;
        TLDSubFile* donor;
        std::string name;
        std::vector<TMatrix> placements;
        bool visible;
    };
    std::vector<TLDSubFile*> subFiles;
    std::vector<TMesh> meshes;
    std::vector<TRefState> refStates;
    std::vector<TGenMeshState> genMeshStates;
    std::vector<TSkinRefsState> skinRefsStates;
};

class PathExportFeedTest : public GeneratedContentTest {};

TEST_F(PathExportFeedTest, ThePathHandsItsCapsItsBentMeshesAndItsPlacedDonors)
{
    // A bending and a placing skin take turns along 100 units, a cap on the start.
    const char* const skin = "[donPart=tube.ldr] [segSize=10] [segSizeTol=0] [segsGrp=1]";
    const Lines lines = {"0 FILE hose.ldr",
                         "0 Hose",
                         "0 !VORNIK CONTENT [type=path]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
                         "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]",
                         std::string("0 !VORNIK PATH_SKIN [donPlace=deform] ") + skin,
                         std::string("0 !VORNIK PATH_SKIN [donPlace=refsStat] ") + skin,
                         "0 !VORNIK PATH_CAP [group=start] [part=conn.ldr]",
                         "",
                         generated,
                         "0 FILE tube.ldr",
                         "0 Tube",
                         "0 BFC CERTIFY CCW",
                         "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5",
                         "0 FILE conn.ldr",
                         "0 Connector",
                         tri};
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
        TRecordingSink sink;
        sink.rootSubFile = hose;
        sink.animation = animation;
        hose->gatherDependencies(&sink);

        TLDSubFile* conn = file->subFiles[2];
        TLDSubFile* tube = file->subFiles[1];
        EXPECT_EQ(sink.subFiles, (std::vector<TLDSubFile*>{conn, tube}));
        ASSERT_EQ(sink.refStates.size(), 1u);
        EXPECT_EQ(sink.refStates[0].line, path->caps[0]);
        EXPECT_EQ(sink.refStates[0].visible, !animation);

        // The parts hand their prepared meshes, the path its bent skin's.
        std::vector<TRenderData*> ownMeshes;
        for (const TRecordingSink::TMesh& mesh : sink.meshes) {
            if (mesh.owner == hose) ownMeshes.push_back(mesh.mesh);
        }
        EXPECT_EQ(ownMeshes, (std::vector<TRenderData*>{bent->generated.mesh.get()}));
        ASSERT_EQ(sink.genMeshStates.size(), 1u);
        EXPECT_EQ(sink.genMeshStates[0].line, bent);
        EXPECT_EQ(sink.genMeshStates[0].mesh, bent->generated.mesh.get());
        EXPECT_EQ(sink.genMeshStates[0].key, std::to_string(bent->generated.generation));
        EXPECT_TRUE(sink.genMeshStates[0].visible);

        ASSERT_EQ(sink.skinRefsStates.size(), 1u);
        const TRecordingSink::TSkinRefsState& refs = sink.skinRefsStates[0];
        EXPECT_EQ(refs.line, placed);
        EXPECT_EQ(refs.donor, tube);
        EXPECT_EQ(refs.name, std::to_string(placed->generated.generation));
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
                         "3 16 500 0 0 501 0 0 500 1 0",
                         "0 FILE tube.ldr",
                         "0 Tube",
                         "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5",
                         "0 FILE conn.ldr",
                         "0 Connector",
                         tri};
    TLDFile* file = loadCase("main.ldr", lines);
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

}  // namespace path_export_feed_test

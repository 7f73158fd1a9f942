// Walks over a sub-file's lines: building step ranges, part usage per colour,
// placed and tracked lines, what an export gathers, and the notice about
// zipped locations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/matrix.h"
#include "edit/sub_file_group_metas.h"
#include "export/export_gen_mesh_state.h"
#include "export/export_ref_state.h"
#include "ldraw/documents/document_fixture.h"
#include "ldraw/documents/part_usage_list.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/sample_lines.h"
#include "library/ld_folder_cache.h"
#include "library/ld_shadow_library.h"
#include "library/ldraw_color.h"
#include "support/gathering_exporter.h"
#include "support/scoped_global.h"

namespace {

using vornik::test::ref;

// Loads small models from text and offers lookups by position, so that a test can name a line or a
// usage record without knowing line indexes or pointers.
class WalkTest : public vornik::test::DocumentFixture {
protected:
    // The n-th reference line of the sub-file.
    static TLDLine* nthRef(TLDSubFile* subFile, int n)
    {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            // n counts down at reference lines only, because isRef is tested first. With title,
            // a.dat, STEP, b.dat and n = 1, a.dat lowers n to 0, STEP is passed over and b.dat is
            // returned. If there are too few references the result is null.
            if (line->isRef() && n-- == 0) return line;
        }
        return nullptr;
    }
    TLDrawColor* colour(unsigned code) { return manager.getColor(static_cast<int>(code), true); }
    // The usage records as (sub-file name, colour code, count).
    static std::vector<std::tuple<std::string, unsigned, int>> records(const TPartUsageList& usage)
    {
        // Keeps the order of the usage list, so a comparison with the result also checks the order
        // in which sub-file and colour pairs were first met.
        std::vector<std::tuple<std::string, unsigned, int>> out;
        for (int i = 0; i < usage.count(); i++)
            out.emplace_back(usage[i].subFile->name.toUTF8(), usage[i].colour->code, usage[i].count);
        return out;
    }
};

TEST_F(WalkTest, StepRangesCoverEveryStepAndTheTrailingOne)
{
    // Line indexes start at 0 with the title: a.dat is 1, the first STEP 2, b.dat 3, the second
    // STEP 4 and c.dat 5. No STEP closes the last step.
    TLDSubFile* sf = loadText("steps.ldr", {"0 Steps", ref(4, "a.dat"), "0 STEP", ref(4, "b.dat"), "0 STEP",
                                            ref(4, "c.dat")})->subFiles[0];
    const int end = sf->getUserContentEnd();
    struct Case {
        int step, first, count;
        bool open;
    };
    // Steps count from 1. Step 3 has no closing STEP, so it is open and runs from 5 to the end of
    // the content. Step 4 and step 0 do not exist and give an empty range at the end, while -1
    // stands for the last step and gives the same range as 3.
    const Case cases[] = {
        {1, 1, 1, false}, {2, 3, 1, false}, {3, 5, end - 5, true},
        {4, end, 0, true}, {0, end, 0, true}, {-1, 5, end - 5, true},
    };
    for (const Case& c : cases) {
        // Values that no case expects, so a result that was never written shows up.
        int first = -1, count = -1;
        bool open = false;
        EXPECT_EQ(sf->getStepRange(c.step, first, count, &open), c.count) << c.step;
        EXPECT_EQ(first, c.first) << c.step;
        EXPECT_EQ(count, c.count) << c.step;
        EXPECT_EQ(open, c.open) << c.step;
    }
    EXPECT_EQ(sf->getStepEndLine(1), 2);
    EXPECT_EQ(sf->getStepEndLine(3), end);

    TGrowArray<TLDLine*> lines;
    sf->collectStepLines(2, lines, false);
    ASSERT_EQ(lines.count, 1);
    EXPECT_EQ(lines[0], nthRef(sf, 1));

    TLDSubFile* flat = loadText("flat.ldr", {"0 Flat", ref(4, "a.dat"), ref(4, "b.dat")})->subFiles[0];
    // Without any STEP the whole content is step 1. It starts at 1 because the title line does not
    // belong to it.
    EXPECT_EQ(flat->getStepFirstLine(1), 1);
    EXPECT_EQ(flat->getStepEndLine(1), flat->getUserContentEnd());
}

TEST_F(WalkTest, PartUsageCountsPerColourWithInheritedCodesTakingTheParentColour)
{
    TLDSubFile* sf = loadText("usage.ldr", {"0 Usage", ref(4, "3001.dat"), ref(4, "3001.dat"), ref(16, "3001.dat"),
                                            ref(24, "3002.dat")})->subFiles[0];
    TPartUsageList usage;
    sf->collectPartUsage(usage, colour(1), false, 0, false, false);
    using R = std::tuple<std::string, unsigned, int>;
    // Codes 16 and 24 both take the parent colour, here 1. The two references in colour 4 fall
    // into one record, and the third use of 3001.dat gets its own because sub-file and colour form
    // the key together.
    EXPECT_EQ(records(usage), (std::vector<R>{{"3001.dat", 4, 2}, {"3001.dat", 1, 1}, {"3002.dat", 1, 1}}));
    // find returns the index of the record, or -1 if the pair does not occur.
    EXPECT_EQ(usage.find(usage[0].subFile, colour(4)), 0);
    EXPECT_EQ(usage.find(usage[0].subFile, colour(2)), -1);
}

TEST_F(WalkTest, PartUsageOfOneStepStillCountsAllOfTheSubModelsItUses)
{
    // sub.ldr has a step of its own between its two uses of 3002.dat. If the step asked for
    // main.ldr were passed down, one of them would be missing.
    TLDFile* file = loadText("deep.mpd", {"0 FILE main.ldr", "0 Main", ref(4, "sub.ldr"), "0 STEP", ref(2, "sub.ldr"),
                                          ref(4, "3001.dat"), "0 FILE sub.ldr", "0 Sub", ref(16, "3002.dat"), "0 STEP",
                                          ref(16, "3002.dat")});
    TLDSubFile* main = file->subFiles[0];
    using R = std::tuple<std::string, unsigned, int>;
    struct Case {
        const char* what;
        bool deep;
        int step;
        std::vector<R> expected;
    };
    // Step 2 uses sub.ldr once in colour 2, and both of its 3002.dat inherit that colour, hence a
    // count of 2. Step 0 stands for the complete model. A flat count lists sub.ldr itself and does
    // not look inside.
    const std::vector<Case> cases = {
        {"step 2, deep", true, 2, {{"sub.ldr", 2, 1}, {"3002.dat", 2, 2}, {"3001.dat", 4, 1}}},
        {"step 1, flat", false, 1, {{"sub.ldr", 4, 1}}},
        {"all, flat", false, 0, {{"sub.ldr", 4, 1}, {"sub.ldr", 2, 1}, {"3001.dat", 4, 1}}},
    };
    for (const Case& c : cases) {
        TPartUsageList usage;
        main->collectPartUsage(usage, colour(1), c.deep, c.step, false, false);
        EXPECT_EQ(records(usage), c.expected) << c.what;
    }
}

TEST_F(WalkTest, ADeepPartUsageCountsWhatEachUseHoldsAlsoWhereItRepeatsOrRunsInACycle)
{
    using R = std::tuple<std::string, unsigned, int>;
    struct Case {
        const char* what;
        std::vector<std::string> model;
        std::vector<R> expected;
    };
    // In the first model p.dat is used three times in colour 4 and once in 1. Each use brings one
    // s.dat in the colour of p.dat and one in 2, so s.dat in colour 2 counts 3 + 1 = 4, and t.dat
    // follows s.dat. In the second model a use of a.ldr counts a.ldr, enters b.ldr, counts a.ldr
    // again there without entering it, then 3002.dat and 3001.dat. Two uses in colour 4 therefore
    // give 4 for a.ldr and 2 for the others.
    const std::vector<Case> cases = {
        {"a part used again and again, in its own colour and the parent's",
         {"0 FILE main.ldr", "0 Main", ref(4, "p.dat"), ref(4, "p.dat"), ref(16, "p.dat"), ref(4, "p.dat"),
          "0 FILE p.dat", "0 P", ref(16, "s.dat"), ref(2, "s.dat"), "0 FILE s.dat", "0 S", ref(24, "t.dat"),
          "0 FILE t.dat", "0 T"},
         {{"p.dat", 4, 3}, {"s.dat", 4, 3}, {"t.dat", 4, 3}, {"s.dat", 2, 4}, {"t.dat", 2, 4}, {"p.dat", 1, 1},
          {"s.dat", 1, 1}, {"t.dat", 1, 1}}},
        {"sub-models that use each other: each use walks down to the first repeat",
         {"0 FILE main.ldr", "0 Main", ref(4, "a.ldr"), ref(4, "a.ldr"), ref(2, "a.ldr"), "0 FILE a.ldr", "0 A",
          ref(16, "b.ldr"), ref(16, "3001.dat"), "0 FILE b.ldr", "0 B", ref(16, "a.ldr"), ref(16, "3002.dat")},
         {{"a.ldr", 4, 4}, {"b.ldr", 4, 2}, {"3002.dat", 4, 2}, {"3001.dat", 4, 2}, {"a.ldr", 2, 2}, {"b.ldr", 2, 1},
          {"3002.dat", 2, 1}, {"3001.dat", 2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLDSubFile* main = loadText("uses.mpd", c.model)->subFiles[0];
        TPartUsageList usage;
        main->collectPartUsage(usage, colour(1), true, 0, false, false);
        // Records stand in the order of a depth-first walk: what a sub-file holds comes before the
        // next reference beside it.
        EXPECT_EQ(records(usage), c.expected);
    }
}

TEST_F(WalkTest, PartUsageLeavesOutHiddenReferencesAndMissingModels)
{
    TLDSubFile* sf = loadText("hidden.ldr", {"0 Hidden", ref(4, "3001.dat"), ref(4, "3002.dat"), ref(4, "gone.ldr")})
                         ->subFiles[0];
    nthRef(sf, 1)->showFlags = 2;   // not shown in the complete model
    TPartUsageList usage;
    sf->collectPartUsage(usage, colour(1), false, 0, true, false);
    // The two that remain are 3001.dat and gone.ldr: leaving out hidden lines does not leave out a
    // missing model.
    EXPECT_EQ(usage.count(), 2);
    EXPECT_EQ(usage.find(nthRef(sf, 1)->getRefSubFile(), colour(4)), -1);

    usage.clear();
    sf->dependenciesOk = true;
    // The two filters change places: hidden references are let through now and missing models are
    // left out.
    sf->collectPartUsage(usage, colour(1), false, 0, false, true);
    EXPECT_EQ(usage.find(nthRef(sf, 2)->getRefSubFile(), colour(4)), -1);
}

TEST_F(WalkTest, PlacedLinesTakeTheParentPlacementAndTheLibraryColour16)
{
    TLDSubFile* sf = loadText("placed.ldr", {"0 Placed", ref(16, "3001.dat", 10), ref(24, "3002.dat"),
                                             ref(4, "3003.dat")})->subFiles[0];
    TMatrix parent;
    parent.setIdentity();
    // Elements 12 and 13 hold the x and y offset. The parent moves along y and the first reference
    // along x, so the result shows both parts of the product.
    parent[13] = 5;
    TPlacedLineList placed;
    placed.add(nullptr, parent, nullptr);   // emptied first
    sf->collectPlacedLines(placed, parent, nullptr);
    ASSERT_EQ(placed.count(), 3);
    // No parent colour is passed, so 16 and 24 stay inherited and are stored as the manager's
    // inherited colour. Code 4 is resolved as usual.
    EXPECT_EQ(placed.rows[0].colour, manager.getInheritedColor());
    EXPECT_EQ(placed.rows[1].colour, manager.getInheritedColor());
    EXPECT_EQ(placed.rows[2].colour, colour(4));
    EXPECT_DOUBLE_EQ(placed.rows[0].matrix[12], 10);
    // The reference has no y offset of its own; the 5 comes from the parent alone.
    EXPECT_DOUBLE_EQ(placed.rows[0].matrix[13], 5);
}

TEST_F(WalkTest, TrackedEditsAreFoundDownTheTreeAndRevertedToTheirStart)
{
    TLDFile* file = loadText("tracked.mpd", {"0 FILE main.ldr", "0 Main", ref(4, "sub.ldr"), "0 FILE sub.ldr",
                                             "0 Sub", ref(16, "3001.dat", 20)});
    TLDSubFile* main = file->subFiles[0];
    // The edited line is in sub.ldr, one level below the sub-file the walk starts from.
    TLDLine* inner = nthRef(file->subFiles[1], 0);
    TMatrix moved = *inner->getPosOri();
    moved[12] = 40;
    // The tracked setter keeps the starting placement with the line. That is what lets the line be
    // found below and put back from x = 40 to 20.
    ASSERT_TRUE(inner->trackedSetPosOri(moved));
    inner->visible = 0;

    TGrowArray<TLDLine*> lines;
    std::vector<TMatrix> matrices;
    ASSERT_TRUE(main->collectTrackedLines(lines, matrices));
    ASSERT_EQ(lines.count, 1);
    EXPECT_EQ(lines[0], inner);
    // The matrix handed out belongs to the current placement, not to the one the edit started
    // from.
    EXPECT_DOUBLE_EQ(matrices[0][12], 40);

    const int changes = manager.changeCount;
    // Called on main, it has to reach the line in sub.ldr. It restores the placement, drops the
    // tracker, makes the line visible again and counts as a change of the manager.
    main->revertTrackedEdits();
    EXPECT_DOUBLE_EQ((*inner->getPosOri())[12], 20);
    EXPECT_EQ(inner->editTracker(), nullptr);
    EXPECT_EQ(inner->visible, 1);
    EXPECT_GT(manager.changeCount, changes);
    lines.clear();
    // With the tracker gone there is nothing to collect, and the result says so.
    EXPECT_FALSE(main->collectTrackedLines(lines, matrices));
}

TEST_F(WalkTest, AnExportGathersEachSubFileOnceUpToItsStepAndSkipsExcludedAndHiddenLines)
{
    TLDFile* file = loadText("export.mpd", {"0 FILE main.ldr", "0 Main", ref(4, "sub.ldr"), ref(4, "sub.ldr", 40),
                                            ref(4, "3001.dat"), ref(4, "hidden.ldr"), "0 STEP", ref(4, "3002.dat"),
                                            "0 FILE sub.ldr", "0 Sub", ref(16, "3003.dat"), ref(16, "3004.dat"),
                                            "0 FILE hidden.ldr", "0 Hidden", ref(16, "3005.dat")});
    TLDSubFile* main = file->subFiles[0];
    TLDSubFile* sub = file->subFiles[1];
    // The stamp equals the exclusionStamp set on the exporter below, which is what takes 3001.dat
    // out.
    nthRef(main, 2)->setGroupStamp(77);
    // A hidden sub-model is left out with what it places; a hidden line of
    // a sub-model is left out of every copy of it.
    constexpr int hiddenMark = 5;
    nthRef(main, 3)->setHiddenMark(hiddenMark);
    nthRef(sub, 1)->setHiddenMark(hiddenMark);
    // A line hidden with an older mark is shown again.
    nthRef(main, 1)->setHiddenMark(hiddenMark - 1);
    vornik::test::TGatheringExporter exporter;
    exporter.rootSubFile = main;
    // Ends the walk over main at its first STEP, so 3002.dat is not reached.
    exporter.stepLimit = 1;
    exporter.exclusionStamp = 77;
    exporter.hiddenMark = hiddenMark;
    main->gatherDependencies(&exporter);

    // sub.ldr is placed twice but gathered once. 3005.dat is missing because hidden.ldr is never
    // entered, and 3004.dat because its own line is hidden.
    EXPECT_EQ(exporter.subfiles, (std::vector<TLDSubFile*>{sub, nthRef(sub, 0)->getRefSubFile()}));
    std::vector<TLDLine*> stated;
    for (const TExportRefState* state : exporter.statesOf<TExportRefState>(TExportState::skReference)) {
        stated.push_back(state->line);
    }
    // The line inside sub.ldr comes first and appears once, followed by the two lines that place
    // sub.ldr. The content is recorded ahead of its placements and is not repeated for the second
    // copy.
    EXPECT_EQ(stated, (std::vector<TLDLine*>{nthRef(sub, 0), nthRef(main, 0), nthRef(main, 1)}));
}

TEST_F(WalkTest, AnExportKeepsOneGeneratedStatePerLineAndShapeOverTheFrames)
{
    // A generated part hands the states of its lines in every frame: the same
    // line and shape add the frame to that shape's record; a new shape gets a
    // record of its own, hidden in the frames before, and the old shape is
    // hidden from then on.
    TLDFile* file = loadText("states.ldr", {"0 Main", ref(4, "3001.dat"), ref(4, "3002.dat")});
    TLDSubFile* main = file->subFiles[0];
    TLDLine* first = nthRef(main, 0);
    TLDLine* second = nthRef(main, 1);
    TRenderData generated(main, false, true);
    TRenderData* mesh = &generated;
    // The matrices themselves do not matter here; the two lists are told apart by their size.
    const std::vector<TMatrix> one(1), two(2);
    vornik::test::TGatheringExporter exporter;
    // The third argument is the shape and the last one tells whether it is visible in the current
    // frame. curFrame must be moved on by hand between the groups of calls.
    exporter.addGenMeshState(first, mesh, "0", true);
    exporter.addGenMeshState(second, mesh, "0", true);
    exporter.addSkinRefsState(first, main, "0", one, true);
    exporter.curFrame = 1;
    exporter.addGenMeshState(first, mesh, "0", false);
    exporter.addGenMeshState(second, mesh, "0", true);
    exporter.addSkinRefsState(first, main, "0", two, false);
    exporter.curFrame = 2;
    exporter.addGenMeshState(first, mesh, "1", true);
    exporter.addGenMeshState(second, mesh, "0", true);
    exporter.addSkinRefsState(first, main, "1", one, true);

    const auto meshes = exporter.statesOf<TExportGenMeshState>(TExportState::skGenMesh);
    ASSERT_EQ(meshes.size(), 3u);
    // The first line has shape "0" visible in frame 0, hidden in frame 1 and replaced by shape "1"
    // in frame 2, which gives {1, 0, 0} and {0, 0, 1}. The second line keeps its shape and is
    // visible throughout.
    const struct {
        TLDLine* line;
        std::string key;
        std::vector<int> visible;
    } meshCases[] = {{first, "0", {1, 0, 0}}, {second, "0", {1, 1, 1}}, {first, "1", {0, 0, 1}}};
    for (size_t i = 0; i < meshes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(meshes[i]->line, meshCases[i].line);
        EXPECT_EQ(meshes[i]->key, meshCases[i].key);
        EXPECT_EQ(meshes[i]->visibleTrack.expand(), meshCases[i].visible);
    }
    // Skins use the same state type as meshes but are filed under another kind, so shape "0" of
    // the first line exists once as a mesh and once as a skin.
    const auto skins = exporter.statesOf<TExportGenMeshState>(TExportState::skSkinRefs);
    ASSERT_EQ(skins.size(), 2u);
    // A skin keeps the placements it was first met with.
    EXPECT_EQ(skins[0]->placements.size(), 1u);
    EXPECT_EQ(skins[0]->visibleTrack.expand(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(skins[1]->visibleTrack.expand(), (std::vector<int>{0, 0, 1}));
}

TEST_F(WalkTest, GroupDefinitionIdsOfTheContent)
{
    // Of the two definitions LID 0 is a top-level one and LID 1 is not. GROUP_NXT mentions id 1
    // but defines no group, so it must add nothing.
    TLDSubFile* sf = loadText("defs.ldr", {"0 Defs", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=A]",
                                           "0 !VORNIK GROUP_DEF [topLevel=false] [LID=1] [GID=B]",
                                           "0 !VORNIK GROUP_NXT [ids=1] [nrs=1]", ref(4, "3001.dat")})
                         ->subFiles[0];
    TGrowArray<int> ids;
    collectGroupDefIds(sf, ids, false);
    ASSERT_EQ(ids.count, 2);
    EXPECT_EQ(ids[1], 1);
    ids.clear();
    // With true, definitions marked topLevel=false are left out, so id 0 alone remains.
    collectGroupDefIds(sf, ids, true);
    ASSERT_EQ(ids.count, 1);
    EXPECT_EQ(ids[0], 0);
}

// Keeps the notices instead of showing them.
class TNoticeRecorder : public TEnvManager {
public:
    bool runNagMsg(int notice) override
    {
        // Notices are kept in the order they are raised, so a second notice for the same edit
        // would show up in the comparison.
        notices.push_back(notice);
        return true;
    }
    std::vector<int> notices;
};

TEST_F(WalkTest, EditingAFileFromAZippedLocationGivesTheMatchingNotice)
{
    TNoticeRecorder recorder;
    // envMan points to the recorder until the test ends, so warnZippedLocation reports to it.
    vornik::test::TScopedGlobal useRecorder(envMan, &recorder);
    // The library at index 0 is a plain folder and the one at index 1 names a zip file.
    // shadowIndex in the cases below selects between them.
    manager.shadowLibraries.add(
        std::make_unique<TLDShadowLibrary>(0, TWideString(), TWideString("/shadow/"), TWideString()));
    manager.shadowLibraries.add(
        std::make_unique<TLDShadowLibrary>(1, TWideString(), TWideString("/shadow/"), TWideString("shadow.zip")));
    TLDSubFile* sf = loadText("zipped.ldr", {"0 Zipped", ref(4, "3001.dat")})->subFiles[0];
    TLDFolderCache node(vornik::test::widePath(dir.path()));
    // node lives on the stack, so the pointer to it is taken back at the end of the test, before
    // the fixture closes the file.
    sf->file->dirCache = &node;
    struct Case {
        int isArchive, shadowIndex;
        std::vector<int> notices;
    };
    // An archived part alone gives 8, a zipped shadow alone 9, and both together the single notice
    // 10 instead of 8 and 9. Index -1 means no shadow library, and index 0 adds nothing because
    // that library is a folder.
    const Case cases[] = {{0, -1, {}}, {1, -1, {8}}, {1, 0, {8}}, {0, 1, {9}}, {1, 1, {10}}};
    for (const Case& c : cases) {
        recorder.notices.clear();
        node.isArchive = c.isArchive;
        node.shadowIndex = c.shadowIndex;
        sf->warnZippedLocation();
        EXPECT_EQ(recorder.notices, c.notices) << c.isArchive << " " << c.shadowIndex;
    }
    sf->file->dirCache = nullptr;
}

}  // namespace

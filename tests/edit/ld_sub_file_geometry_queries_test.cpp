// Geometry queries of a sub-file: its box (whole, up to a step, visible lines
// only), the sub-files it uses, and the counts and sizes of the model
// information panel.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "base/matrix.h"
#include "ldraw/documents/document_fixture.h"
#include "support/byte_files.h"
#include "support/test_library.h"
#include "edit/edit_manager_session.h"
#include "library/ld_job_result.h"
#include "library/ldraw_color.h"
#include "ldraw/documents/sample_lines.h"

namespace {

using vornik::test::ref;

// A part 40 x 24 x 20 units from (-20, -24, -10) to (20, 0, 10), the control
// points of its conditional line lying far outside.
std::vector<std::string> brickPart(const char* name)
{
    return {std::string("0 FILE ") + name, "0 Brick", "0 Name: " + std::string(name), "0 !LDRAW_ORG Part",
            "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10", "5 24 -20 0 10 20 0 10 500 500 500 -500 -500 -500"};
}

class GeometryQueryTest : public vornik::test::DocumentFixture {
protected:
    // A model file: the main model's lines, then the extra blocks, then the brick part.
    TLDFile* model(std::vector<std::string> main, const std::vector<std::vector<std::string>>& extra = {})
    {
        std::vector<std::string> all = {"0 FILE main.ldr", "0 Main"};
        all.insert(all.end(), main.begin(), main.end());
        for (const auto& block : extra) all.insert(all.end(), block.begin(), block.end());
        for (const std::string& line : brickPart("brick.dat")) all.push_back(line);
        TLDFile* file = loadText("model.mpd", all);
        for (TLDSubFile* sub : file->subFiles) sub->checkDependencies();
        return file;
    }
    static TLDLine* nthRef(TLDSubFile* subFile, int n)
    {
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->isRef() && n-- == 0) return line;
        }
        return nullptr;
    }
    static std::vector<double> extent(const TBoundingBox& box)
    {
        if (!box.valid) return {};
        return {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
    }
    // The box as the walks give it, kept boxes taken where they are.
    static std::vector<double> keptBox(TLDSubFile* subFile, const TMatrix* matrix)
    {
        TBoundingBox box;
        subFile->calcBoundingBox(box, matrix);
        return extent(box);
    }
    // The box as a walk without a library, which keeps no boxes, finds it.
    static std::vector<double> boxWithoutKeeping(TLDSubFile* subFile, const TMatrix* matrix)
    {
        TLDLibraryManager* kept = libMan;
        libMan = nullptr;
        const std::vector<double> box = keptBox(subFile, matrix);
        libMan = kept;
        return box;
    }
    // Kept boxes are moved by the translation after the rotation: the same
    // box but for the last bits.
    static void expectNear(const std::vector<double>& actual, const std::vector<double>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); i++) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
    }
    static std::vector<std::string> names(const TGrowArray<TLDSubFile*>& list)
    {
        std::vector<std::string> out;
        for (TLDSubFile* sub : list) out.push_back(sub->name.toUTF8());
        return out;
    }
};

TEST_F(GeometryQueryTest, BoxesFollowPlacementsStepsAndVisibility)
{
    TLDFile* file = model({ref(4, "brick.dat"), "0 STEP", ref(4, "brick.dat", 100), "0 STEP", ref(4, "brick.dat", 0, -24),
                           "0 STEP", ref(4, "brick.dat", 0, 0, 300)});
    TLDSubFile* main = file->subFiles[0];
    TLDSubFile* brick = file->subFiles[1];
    ASSERT_TRUE(brick->isPartLevel);

    TBoundingBox box;
    EXPECT_TRUE(brick->calcBoundingBox(box, nullptr));
    EXPECT_EQ(extent(box), (std::vector<double>{-20, -24, -10, 20, 0, 10})) << "the control points stay outside";

    TMatrix turned;
    turned.setRotate(true, 90, 0, 1, 0);
    turned[12] = 5;
    brick->calcBoundingBox(box, &turned);
    ASSERT_TRUE(box.valid);
    EXPECT_NEAR(box.max.x - box.min.x, 20, 1e-9);
    EXPECT_NEAR(box.max.z - box.min.z, 40, 1e-9);
    EXPECT_NEAR(box.centre.x, 5, 1e-9);

    struct Case {
        const char* what;
        int maxStep;
        int hiddenMark;
        std::vector<double> expected;
    };
    nthRef(main, 3)->showFlags = 1;   // not shown in the edited view
    const Case cases[] = {
        {"everything", 0, -1, {-20, -48, -10, 120, 0, 310}},
        {"up to step 2", 2, -1, {-20, -24, -10, 120, 0, 10}},
        {"step 1", 1, -1, {-20, -24, -10, 20, 0, 10}},
        {"visible in the view only", 0, 0, {-20, -48, -10, 120, 0, 10}},
    };
    for (const Case& c : cases) {
        TBoundingBox walked;
        EXPECT_FALSE(main->calcBoundingBox(walked, nullptr, c.maxStep, c.hiddenMark));
        EXPECT_EQ(extent(walked), c.expected) << c.what;
    }
}

TEST_F(GeometryQueryTest, MissingAndFailedSubFilesHaveNoExtent)
{
    TLDFile* file = model({ref(4, "brick.dat"), ref(4, "nowhere.dat", 500)});
    TLDSubFile* main = file->subFiles[0];
    TBoundingBox box;
    main->calcBoundingBox(box, nullptr);
    EXPECT_EQ(extent(box), (std::vector<double>{-20, -24, -10, 20, 0, 10}));
    TLDSubFile* missing = nthRef(main, 1)->getRefSubFile();
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->calcBoundingBox(box, nullptr) && box.valid);
    EXPECT_FALSE(box.valid);
}

TEST_F(GeometryQueryTest, UsedPartsFollowStepsVisibilityAndDepth)
{
    TLDFile* file = model({ref(4, "sub.ldr"), ref(4, "brick.dat"), "0 STEP", ref(4, "gone.ldr"), ref(4, "brick.dat")},
                          {{"0 FILE sub.ldr", "0 Sub", ref(16, "brick.dat"), ref(16, "inner.ldr")},
                           {"0 FILE inner.ldr", "0 Inner", ref(16, "brick.dat")}});
    TLDSubFile* main = file->subFiles[0];
    struct Case {
        const char* what;
        bool recursive;
        int step;
        bool partsOnly;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"flat", false, 0, false, {"sub.ldr", "brick.dat", "gone.ldr"}},
        {"step 1", false, 1, false, {"sub.ldr", "brick.dat"}},
        {"step 2", false, 2, false, {"gone.ldr", "brick.dat"}},
        {"negative step", false, -1, false, {}},
        {"parts only leave out missing models", false, 0, true, {"sub.ldr", "brick.dat"}},
        {"deep", true, 0, false, {"sub.ldr", "brick.dat", "inner.ldr", "gone.ldr"}},
    };
    for (const Case& c : cases) {
        TGrowArray<TLDSubFile*> list;
        main->collectUsedParts(list, c.recursive, c.step, c.partsOnly, 0, true);
        EXPECT_EQ(names(list), c.expected) << c.what;
    }

    // Step visibility: bit 1 counts only for one step with currentStepBits 1.
    nthRef(main, 0)->showFlags = 1;
    TGrowArray<TLDSubFile*> list;
    main->collectUsedParts(list, false, 1, false, 1, true);
    EXPECT_EQ(names(list), (std::vector<std::string>{"brick.dat"}));
    list.clear();
    main->collectUsedParts(list, false, 1, false, 0, true);
    EXPECT_EQ(names(list), (std::vector<std::string>{"sub.ldr", "brick.dat"}));

    // Only what is in the list at the start is walked, each result once.
    TGrowArray<TLDSubFile*> seeds;
    seeds.add(file->subFiles[1]);
    seeds.add(file->subFiles[2]);
    collectUsedPartsOfAll(seeds);
    EXPECT_EQ(names(seeds), (std::vector<std::string>{"sub.ldr", "inner.ldr", "brick.dat"}));
}

TEST_F(GeometryQueryTest, CircularReferencesEndTheWalks)
{
    TLDFile* file = model({ref(4, "a.ldr")}, {{"0 FILE a.ldr", "0 A", ref(16, "b.ldr"), ref(16, "brick.dat")},
                                              {"0 FILE b.ldr", "0 B", ref(16, "brick.dat")}});
    TLDSubFile* main = file->subFiles[0];
    TLDSubFile* a = file->subFiles[1];
    // A loop made behind the back of the dependency check.
    nthRef(file->subFiles[2], 0)->setRefSubFile(a);
    TGrowArray<TLDSubFile*> list;
    main->collectUsedParts(list, true, 0, false, 0, true);
    EXPECT_EQ(names(list), (std::vector<std::string>{"a.ldr", "b.ldr", "brick.dat"}));
    TLDModelStats stats;
    main->getStatistics(stats, true, -1);
    EXPECT_EQ(stats.modelParts, 1);
    EXPECT_EQ(stats.modelSubModels, 3);   // the looping reference counts, but is not entered
}

TEST_F(GeometryQueryTest, APartsBoxTakesEveryUseOfWhatItUsesWhereItStands)
{
    const auto part = [](const char* name, std::vector<std::string> lines) {
        std::vector<std::string> block = {std::string("0 FILE ") + name, "0 Part", std::string("0 Name: ") + name,
                                          "0 !LDRAW_ORG Part"};
        block.insert(block.end(), lines.begin(), lines.end());
        return block;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> parts;   // the first is the one measured
        bool loop;                                     // the last part's reference turned to the second part
        std::vector<double> expected;
    } cases[] = {
        {"a sub-part used again, moved and turned",
         {part("pegs.dat", {ref(16, "peg.dat"), ref(16, "peg.dat", 100), "1 16 0 0 50 0 0 1 0 1 0 -1 0 0 peg.dat"}),
          part("peg.dat", {"2 24 0 0 0 0 -10 4"})},
         false,
         {0, -10, 0, 100, 0, 50}},
        // The walk into b.dat from a.dat stops at the loop back to a.dat;
        // from the part it goes on into a.dat.
        {"a loop made behind the back of the dependency check",
         {part("pair.dat", {ref(16, "a.dat"), ref(16, "b.dat", 1000)}),
          part("a.dat", {"2 24 0 0 0 5 0 0", ref(16, "b.dat")}),
          part("b.dat", {"2 24 0 0 0 0 -10 0", ref(16, "brick.dat")})},
         true,
         {0, -10, 0, 1005, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLDFile* file = model({ref(4, c.parts[0][0].substr(7).c_str())}, c.parts);
        TLDSubFile* measured = file->subFiles[1];
        if (c.loop) nthRef(file->subFiles[c.parts.size()], 0)->setRefSubFile(file->subFiles[2]);
        TBoundingBox box;
        EXPECT_TRUE(measured->calcBoundingBox(box, nullptr));
        expectNear(extent(box), c.expected);
        expectNear(boxWithoutKeeping(measured, nullptr), c.expected);
    }
}

TEST_F(GeometryQueryTest, KeptBoxesFollowChangesOfWhatTheyUse)
{
    // main uses sub.ldr as it is and turned; sub.ldr uses tall.dat, a part
    // made of two bricks.
    const std::vector<std::string> main = {ref(4, "sub.ldr"), "1 4 200 0 0 0 0 1 0 1 0 -1 0 0 sub.ldr"};
    const std::vector<std::vector<std::string>> extra = {
        {"0 FILE sub.ldr", "0 Sub", ref(16, "tall.dat", 0, 0, 30)},
        {"0 FILE tall.dat", "0 Tall", "0 !LDRAW_ORG Part", ref(16, "brick.dat"), ref(16, "brick.dat", 0, -24)}};
    struct Case {
        const char* name;
        int block;   // the sub-file changed
        int ref;     // its reference line moved, or -1: its first geometry line removed
    } cases[] = {
        {"a line of a part that a used part uses", 3, -1},
        {"a reference of a used part", 2, 1},
        {"a reference of a used sub-model", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* file = model(main, extra);
        // Open in the library for the walks; the fixture keeps owning it.
        vornik::test::addOpenFile(manager, std::unique_ptr<TLDFile>(file));
        TLDSubFile* top = file->subFiles[0];
        // The boxes as a walk without kept boxes finds them.
        TMatrix turned;
        turned.setRotate(true, 90, 0, 1, 0);
        const std::vector<double> before = keptBox(top, nullptr);
        expectNear(before, boxWithoutKeeping(top, nullptr));
        expectNear(keptBox(file->subFiles[2], &turned), boxWithoutKeeping(file->subFiles[2], &turned));
        TLDModelStats statsBefore;
        top->getStatistics(statsBefore, true, -1);

        TLDSubFile* changed = file->subFiles[c.block];
        if (c.ref >= 0) {
            TMatrix moved = *nthRef(changed, c.ref)->getPosOri();
            moved[12] -= 100;
            nthRef(changed, c.ref)->setPosOri(moved);
        } else {
            changed->getLine(changed->getHeaderEnd())->setRemoved(true, true, false);
        }

        const std::vector<double> after = keptBox(top, nullptr);
        EXPECT_NE(after, before);
        expectNear(after, boxWithoutKeeping(top, nullptr));
        expectNear(keptBox(file->subFiles[2], &turned), boxWithoutKeeping(file->subFiles[2], &turned));
        TLDModelStats stats;
        top->getStatistics(stats, true, -1);
        EXPECT_NE(std::make_tuple(stats.sizeMmX, stats.sizeMmY, stats.sizeMmZ),
                  std::make_tuple(statsBefore.sizeMmX, statsBefore.sizeMmY, statsBefore.sizeMmZ));
        (void)manager.openFiles.take(file).release();
    }
}

TEST_F(GeometryQueryTest, KeptPartBoxesFollowWhatLaterResultsChangeInTheirParts)
{
    // A part: a brick with a sub-part standing on it, whose far end lies at
    // x = reach; the model places the part as it is and turned.
    using vornik::test::crlfText;
    const auto subPart = [](const std::string& name, int reach) {
        const std::string x = std::to_string(reach);
        return crlfText({"0 Half", "0 Name: s\\" + name, "0 !LDRAW_ORG Subpart",
                         "4 16 -20 -48 -10 " + x + " -48 -10 " + x + " -24 10 -20 -24 10"});
    };
    enum class TChange { readAgainWider, preparationFails, preparedAfterFailing };
    struct Case {
        const char* what;
        const char* part;
        const char* subPart;
        TChange change;
    } cases[] = {
        {"the sub-part read again, wider", "talla.dat", "halfa.dat", TChange::readAgainWider},
        {"the sub-part's preparation failing", "tallb.dat", "halfb.dat", TChange::preparationFails},
        {"the sub-part prepared after failing", "tallc.dat", "halfc.dat", TChange::preparedAfterFailing},
    };
    vornik::test::TTestLibrary library;
    for (const Case& c : cases) {
        const std::string used = std::string("s/") + c.subPart;
        library.add(std::string("parts/") + c.part,
                    crlfText({"0 Tall", std::string("0 Name: ") + c.part, "0 !LDRAW_ORG Part",
                              "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10", ref(16, used.c_str())}));
        library.add(std::string("parts/s/") + c.subPart, subPart(c.subPart, 20));
    }
    library.install(manager);
    // Loads, then the preparations they ask for, as the idle loop drains them.
    const auto drain = [&] {
        for (int round = 0; round < 8 && manager.processJobResults(); round++) {
        }
    };
    TMatrix turned;
    turned.setRotate(true, 90, 0, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path modelPath = dir / (std::string(c.part) + ".ldr");
        vornik::test::writeBytes(modelPath,
                                 crlfText({ref(4, c.part), std::string("1 4 200 0 0 0 0 1 0 1 0 -1 0 0 ") + c.part}));
        TLDSubFile* top = openLoaded(modelPath);
        ASSERT_NE(top, nullptr);
        drain();
        TLDSubFile* part = nthRef(top, 0)->getRefSubFile();
        ASSERT_NE(part, nullptr);
        TLDSubFile* used = nthRef(part, 0)->getRefSubFile();
        ASSERT_NE(used, nullptr);
        if (c.change == TChange::preparedAfterFailing) {
            manager.postJobResult(used, jrPrepDone, 0);
            drain();
        }
        const std::vector<double> before = keptBox(part, &turned);
        expectNear(before, boxWithoutKeeping(part, &turned));
        const std::vector<double> modelBefore = keptBox(top, nullptr);

        switch (c.change) {
        case TChange::readAgainWider:
            library.add(std::string("parts/s/") + c.subPart, subPart(c.subPart, 300));
            ASSERT_TRUE(manager.closeFile(used->file));
            break;
        case TChange::preparationFails:
            manager.postJobResult(used, jrPrepDone, 0);
            break;
        case TChange::preparedAfterFailing:
            manager.postJobResult(used, jrPrepDone, 1);
            break;
        }
        drain();

        const std::vector<double> after = keptBox(part, &turned);
        EXPECT_NE(after, before);
        expectNear(after, boxWithoutKeeping(part, &turned));
        const std::vector<double> model = keptBox(top, nullptr);
        EXPECT_NE(model, modelBefore);
        expectNear(model, boxWithoutKeeping(top, nullptr));
    }
}

TEST_F(GeometryQueryTest, StatisticsCountSelectionStepAndModel)
{
    TLDFile* file = model({ref(4, "sub.ldr"), ref(1, "brick.dat", 40), "0 STEP", ref(16, "brick.dat", 0, -24),
                           ref(2, "sub.ldr", 0, 0, 60)},
                          {{"0 FILE sub.ldr", "0 Sub", ref(16, "brick.dat"), ref(14, "brick.dat", 0, -48)}});
    TLDSubFile* main = file->subFiles[0];
    TEditManagerSession session(main);
    main->session = &session;
    nthRef(main, 0)->setGroupStamp(session.selection.stamp);   // the red sub-model is selected

    TLDModelStats stats;
    main->getStatistics(stats, true, 2);
    main->session = nullptr;
    // Model: four parts in sub.ldr (two references), two in main.
    EXPECT_EQ(stats.modelParts, 6);
    EXPECT_EQ(stats.modelPartsDistinct, 1);
    EXPECT_EQ(stats.modelSubModels, 2);
    EXPECT_EQ(stats.modelSubModelsDistinct, 1);
    // Colours: red (16 inside the red sub-model), yellow, blue, green, 16 at the top.
    EXPECT_EQ(stats.modelColours, 5);
    // Selection: everything inside the selected sub-model, unmarked as it is.
    EXPECT_EQ(stats.selParts, 2);
    EXPECT_EQ(stats.selColours, 2);
    EXPECT_EQ(stats.selSubModels, 1);
    // Step 2: the brick at the top and the green sub-model with its two bricks.
    EXPECT_EQ(stats.stepParts, 3);
    EXPECT_EQ(stats.stepColours, 3);
    EXPECT_EQ(stats.stepSubModels, 1);
    // From x -20 to 60, y -72 to 0, z -10 to 70.
    EXPECT_EQ((std::vector<int>{stats.sizeBricksX, stats.sizeBricksY, stats.sizeBricksZ}), (std::vector<int>{4, 3, 4}));
    EXPECT_EQ((std::vector<int>{stats.sizeMmX, stats.sizeMmY, stats.sizeMmZ}), (std::vector<int>{32, 29, 32}));

    // Without a session nothing is selected; a flat count stays at the top.
    main->getStatistics(stats, false, 1);
    EXPECT_EQ(stats.selParts, 0);
    EXPECT_EQ(stats.modelParts, 2);
    EXPECT_EQ(stats.stepParts, 1);
    EXPECT_EQ(stats.stepSubModels, 1);
}

TEST(ModelSize, BricksAndMillimetresFollowTheirRounding)
{
    constexpr int largest = std::numeric_limits<int>::max();
    struct Case {
        double x, y, z;
        std::vector<int> bricks, mm;
    };
    const Case cases[] = {
        {40, 24, 20, {2, 1, 1}, {16, 10, 8}},
        {30, 32, 29, {2, 2, 1}, {12, 13, 12}},
        {29, 31, 10, {1, 1, 1}, {12, 13, 4}},
        {9.9, 7.8, 0, {0, 0, 0}, {4, 4, 0}},
        {40.00001, 24, 20, {2, 1, 1}, {16, 10, 8}},
        // Sizes beyond an int (from hostile files) show as the largest int.
        {5.4e9, 24, 20, {270000000, 1, 1}, {largest, 10, 8}},
        {5e306, 5e306, 5e306, {largest, largest, largest}, {largest, largest, largest}},
    };
    for (const Case& c : cases) {
        TBoundingBox box;
        box.addPoint({-5, -5, -5});
        box.addPoint({c.x - 5, c.y - 5, c.z - 5});
        TLDModelStats stats;
        setModelSize(stats, box);
        EXPECT_EQ((std::vector<int>{stats.sizeBricksX, stats.sizeBricksY, stats.sizeBricksZ}), c.bricks) << c.x;
        EXPECT_EQ((std::vector<int>{stats.sizeMmX, stats.sizeMmY, stats.sizeMmZ}), c.mm) << c.x;
    }
    // A box wider than the largest double.
    TBoundingBox endless;
    endless.addPoint({-1.7e308, 0, 0});
    endless.addPoint({1.7e308, 0, 0});
    TLDModelStats endlessStats;
    setModelSize(endlessStats, endless);
    EXPECT_EQ(endlessStats.sizeBricksX, largest);
    EXPECT_EQ(endlessStats.sizeMmX, largest);
    EXPECT_EQ(endlessStats.sizeMmY, 0);

    TLDModelStats empty;
    empty.sizeMmX = 7;
    setModelSize(empty, TBoundingBox());
    EXPECT_EQ(empty.sizeMmX, 0);
}

}  // namespace

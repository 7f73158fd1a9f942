// The generated LDraw block of a path part: what a save writes behind its
// GENERATED line from the path's layout, its caps and its skins' donors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flex/path.h"
#include "flex/path_ldraw_writer.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sample_lines.h"

namespace ldraw_writer_test {

using vornik::test::generated;
using vornik::test::generatedFor;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::savedLines;
using vornik::test::tri;

const char* const top = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]";
const char* const bottom = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]";
// A skin of ten segments of 10 along the 100 units from top to bottom.
const char* const tubeSkin =
    "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=refsStat] [segSize=10] [segSizeTol=0]";

// A donor 10 high along Y, certified, with its author and licence.
const Lines tubePart = {"0 FILE tube.ldr",
                        "0 Tube segment",
                        "0 Name: tube.ldr",
                        "0 Author: Jane Doe [jdoe]",
                        "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt",
                        "0 BFC CERTIFY CCW",
                        "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5"};
// A donor made of references only, the first inverted.
const Lines ribPart = {"0 FILE rib.ldr", "0 Rib", "0 Author: John Roe", "0 BFC CERTIFY CCW", "0 BFC INVERTNEXT",
                       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 b.dat"};
const Lines connPart = {"0 FILE conn.ldr", "0 Connector", tri};

class PathLDrawWriterTest : public GeneratedContentTest {
protected:
    // A hose.ldr of the metas (behind its CONTENT line) and the block, then
    // the donor parts.
    TLDFile* load(const Lines& metas, const Lines& block, const std::vector<Lines>& parts,
                  const char* fallBack = "always")
    {
        Lines lines = {"0 FILE hose.ldr", "0 Hose", "0 Author: Jane Doe [jdoe]",
                       std::string("0 !VORNIK CONTENT [type=path] [addFallBack=") + fallBack + "]"};
        lines.insert(lines.end(), metas.begin(), metas.end());
        lines.push_back("");
        lines.insert(lines.end(), block.begin(), block.end());
        for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
        TLDFile* file = loadCase("hose.ldr", lines);
        path = dynamic_cast<TPath*>(file->subFiles[0]->contentHandler.get());
        EXPECT_NE(path, nullptr);
        return file;
    }

    // The saved lines from the GENERATED line of the path to the end.
    Lines savedBlock(TLDFile* file)
    {
        file->mainChanged = true;
        EXPECT_TRUE(file->save(false, nullptr, nullptr));
        const Lines saved = savedLines(*file);
        const auto at = std::find(saved.begin(), saved.end(), generated);
        return Lines(at, saved.end());
    }

    // Writes the block of the hand-made output at the end of the path and
    // answers what a save writes from the GENERATED line on (the CONTENT
    // line must keep the block: addFallBack never).
    Lines written(TLDFile* file, const TPathOutput& output)
    {
        path->refreshMetas();
        path->writePos = path->getGeneratedLine()->index + 1;
        writePathLDraw(*path, output, nullptr);
        path->writePos = -1;
        return savedBlock(file);
    }

    // One skin of the path with a ready donor 10 high.
    TPathSkinOutput readySkin(int index, bool certified = true) const
    {
        TPathSkinOutput skin;
        skin.line = path->skins[index];
        skin.donorReady = true;
        skin.meshCertified = certified;
        skin.donorBox = {TVec3d(-5, 0, -5), TVec3d(5, 10, 5)};
        return skin;
    }

    // A straight segment down the Y axis.
    static TPathSegment segment(int skin, double from, double to)
    {
        TPathSegment out;
        out.skin = skin;
        out.startPos = from;
        out.endPos = to;
        out.startPoint = TVec3d(0, -from, 0);
        out.endPoint = TVec3d(0, -to, 0);
        out.chord = out.endPoint - out.startPoint;
        return out;
    }

    TPath* path = nullptr;
};

const Lines introduction = {"0 //This is the fall-back LDraw content for above PATH configuration.",
                            "0 // Do not edit, any changes will be lost upon regeneration."};
const Lines hints = {"", "0 //Some general hints about the document.", "0 !LDRAW_ORG Unofficial_Part"};

Lines concat(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST_F(PathLDrawWriterTest, SavingWritesTheIntroductionTheCapsAndOneReferencePerSegment)
{
    TLDFile* file = load({top, bottom, tubeSkin, "0 !VORNIK PATH_CAP [group=start] [part=conn.ldr]"},
                         {generated, tri}, {tubePart, connPart});
    // As an edit of its lines leaves it: the block read is stale.
    path->fallBackDirty = true;
    Lines segments = {"0 //Segments"};
    // Each donor copy stands on the middle of its segment, its centre there.
    for (int k = 1; k <= 10; k++) {
        segments.push_back("1 16 0 " + std::to_string(-10 * k) + " 0 1 0 0 0 1 0 0 0 1 tube.ldr");
    }
    const Lines expected =
        concat({{generated},
                introduction,
                {"0 // The path is approx 40.00 mm (100.00) and exists out of 10 segments."},
                hints,
                {"0 BFC CERTIFY CCW", "", "0 //Start cap reference(s)", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 conn.ldr", ""},
                segments,
                tubePart,
                connPart});
    EXPECT_EQ(savedBlock(file), expected);
}

TEST_F(PathLDrawWriterTest, ACopiedDonorKeepsItsOwnInversionsOnlyWhereBothAreCertified)
{
    struct Case {
        const char* name;
        bool meshCertified;
        const char* donOri;
        Lines refs;
    };
    const Case cases[] = {
        {"certified", true, "1 0 0 0 1 0 0 0 1",
         {"0 BFC INVERTNEXT", "1 16 0 -10 0 1 0 0 0 1 0 0 0 1 a.dat", "1 4 0 -10 0 1 0 0 0 1 0 0 0 1 b.dat"}},
        {"an uncertified mesh drops them", false, "1 0 0 0 1 0 0 0 1",
         {"1 16 0 -10 0 1 0 0 0 1 0 0 0 1 a.dat", "1 4 0 -10 0 1 0 0 0 1 0 0 0 1 b.dat"}},
        // The mirroring matrix turns the winding for the reader by itself.
        {"a mirrored donor adds none", true, "-1 0 0 0 1 0 0 0 1",
         {"0 BFC INVERTNEXT", "1 16 0 -10 0 -1 0 0 0 1 0 0 0 1 a.dat", "1 4 0 -10 0 -1 0 0 0 1 0 0 0 1 b.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLDFile* file = load({top, bottom,
                              std::string("0 !VORNIK PATH_SKIN [donOri=") + c.donOri +
                                  "] [donPart=rib.ldr] [donPlace=refsStat] [donInline=true]"},
                             {generated}, {ribPart}, "never");
        TPathOutput output;
        output.skins = {readySkin(0, c.meshCertified)};
        output.segments = {segment(0, 0, 10)};
        output.curveLength = output.drawnLength = 10;
        const Lines expected = concat({{generated},
                                       introduction,
                                       {"0 // The path is approx 4.00 mm (10.00) and exists out of 1 segments."},
                                       hints,
                                       {c.meshCertified ? "0 BFC CERTIFY CCW" : "0 BFC NOCERTIFY", "",
                                        "0 //Some of this content has been generated from other LDraw files, many "
                                        "thanks to all involved.",
                                        "0 // Credits for \"rib.ldr\":", "0 //  Author: John Roe",
                                        "0 //  License: Unknown", "", "0 //Segments"},
                                       c.refs,
                                       ribPart});
        EXPECT_EQ(written(file, output), expected);
    }
}

TEST_F(PathLDrawWriterTest, FixedColourSkinsGoIntoOneSubPartPerColour)
{
    TLDFile* file = load({top, bottom,
                          "0 !VORNIK PATH_SKIN [donCol=4] [donPart=tube.ldr] [donPlace=refsStat]",
                          "0 !VORNIK PATH_SKIN [donCol=1] [donPart=tube.ldr] [donPlace=refsStat]"},
                         {generated}, {tubePart}, "never");
    TPathOutput output;
    output.skins = {readySkin(0), readySkin(1)};
    output.segments = {segment(0, 0, 10), segment(1, 10, 20)};
    output.curveLength = 30;
    output.drawnLength = 20;
    const Lines lengths = {"0 // The path is approx 12.00 mm (30.00) and exists out of 2 segments.",
                           "0 // warning: the path could not be filled out completely resulting in 4.00 mm (10.00) "
                           "dead space due to configuration induced constrains."};
    const Lines tail = concat({hints, {"0 BFC CERTIFY CCW", ""}});
    auto subPart = [&](int k, const char* ref) {
        const std::string name = "hose_subPart" + std::to_string(k) + ".ldr";
        return concat({{"", "0 FILE " + name, "0 Hose_subPart" + std::to_string(k), "0 Name: " + name,
                        "0 Author: Jane Doe [jdoe]", "", generatedFor("hose.ldr"),
                        "0 //This is additional fallback LDraw content for the \"hose.ldr\" PATH configuration."},
                       {introduction[1]},
                       lengths,
                       tail,
                       {"0 //Segments", ref}});
    };
    const Lines expected =
        concat({{generated},
                introduction,
                lengths,
                tail,
                {"0 //Fixed colour segments", "0 //  Skin meta #1 and #2 is using a static colour.",
                 "0 //  To ensure correct edge colours those segments are placed in (a) subpart(s).",
                 "1 4 0 0 0 1 0 0 0 1 0 0 0 1 hose_subPart1.ldr", "1 1 0 0 0 1 0 0 0 1 0 0 0 1 hose_subPart2.ldr"},
                subPart(1, "1 16 0 -10 0 1 0 0 0 1 0 0 0 1 tube.ldr"),
                subPart(2, "1 16 0 -20 0 1 0 0 0 1 0 0 0 1 tube.ldr"),
                tubePart});
    EXPECT_EQ(written(file, output), expected);
}

TEST_F(PathLDrawWriterTest, TheColourListPutsTheInheritedColourFirstAndNamesTheFixedSkins)
{
    struct Case {
        std::vector<int> colours;
        std::vector<int> blocks;
        const char* list;  // the skins named as fixed, empty for none
    };
    const Case cases[] = {
        {{16}, {16}, ""},
        {{16, 4, 16}, {16, 4}, "#2"},
        {{4, 16, 4}, {16, 4}, "#1 and #3"},
        {{4, 1, 16}, {16, 4, 1}, "#1, #2"},
    };
    for (const Case& c : cases) {
        Lines metas = {top, bottom};
        for (int colour : c.colours) {
            metas.push_back("0 !VORNIK PATH_SKIN [donCol=" + std::to_string(colour) +
                            "] [donPart=tube.ldr] [donPlace=refsStat]");
        }
        TLDFile* file = load(metas, {generated}, {tubePart}, "never");
        SCOPED_TRACE(c.list);
        TPathOutput output;
        for (int i = 0; i < static_cast<int>(c.colours.size()); i++) output.skins.push_back(readySkin(i));
        EXPECT_EQ(pathBlockColours(output.skins), c.blocks);
        const Lines block = written(file, output);
        const std::string listed = std::string("0 //  Skin meta ") + c.list + " is using a static colour.";
        EXPECT_EQ(std::count(block.begin(), block.end(), listed), *c.list ? 1 : 0);
    }
}

TEST_F(PathLDrawWriterTest, EveryPlacementWritesTheDonorAsTheViewPlacesIt)
{
    struct Case {
        int placement;
        const char* ref;
    };
    // The segment turns a quarter about Z from its start to its end joint:
    // a dynamic copy stands on its middle turned half of that.
    const Case cases[] = {
        {spRefsStat, "1 16 0 -10 0 1 0 0 0 1 0 0 0 1 tube.ldr"},
        {spRefsDyn, "1 16 3.53553385 -8.53553397 0 0.70710679 -0.70710677 0 0.70710677 0.70710679 0 0 0 1 tube.ldr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        TLDFile* file = load({top, bottom, "0 !VORNIK PATH_SKIN [donPart=tube.ldr] [donPlace=refsStat]"}, {generated},
                             {tubePart}, "never");
        // The dynamic placement is chosen in the property dialog only.
        path->skins[0]->props.donPlace = c.placement;
        TPathOutput output;
        output.skins = {readySkin(0)};
        output.segments = {segment(0, 0, 10)};
        output.segments[0].endFrame.setRotate(true, 90, 0, 0, 1);
        output.curveLength = output.drawnLength = 10;
        const Lines block = written(file, output);
        EXPECT_EQ(std::count(block.begin(), block.end(), c.ref), 1) << ::testing::PrintToString(block);
    }
}

TEST_F(PathLDrawWriterTest, ABentDonorIsWrittenAsItsGeometryPerSegmentWithTheCreditsOfAllItUses)
{
    // A donor 10 high with a side, the outlines of its end (y = 0) and start
    // (y = 10) faces, and a ring part of its own with a line across its middle.
    const Lines bendPart = {"0 FILE bend.ldr",          "0 Bend",
                            "0 Author: Jane Doe [jdoe]", "0 BFC CERTIFY CCW",
                            "4 16 -5 0 -5 5 0 -5 5 10 5 -5 10 5", "2 24 -5 0 -5 5 0 -5",
                            "2 24 -5 10 5 5 10 5",       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 ring.ldr"};
    const Lines ringPart = {"0 FILE ring.ldr", "0 Ring", "0 Author: John Roe", "0 BFC CERTIFY CCW",
                            "2 24 -5 5 0 5 5 0"};
    TLDFile* file = load({top, bottom,
                          "0 !VORNIK PATH_SKIN [donPart=bend.ldr] [donPlace=deform] [segSize=10] [segSizeTol=0]"},
                         {generated}, {bendPart, ringPart});
    path->fallBackDirty = true;
    const Lines block = savedBlock(file);

    // Segment k runs from y = 10 - 10 k down to y = -10 k on the straight
    // path; only the first keeps its start face's outline.
    Lines segments = {"0 //Segments"};
    auto y = [](int value) { return std::to_string(value); };
    for (int k = 1; k <= 10; k++) {
        const std::string end = y(-10 * k);
        const std::string start = k == 1 ? "0" : y(10 - 10 * k);
        const std::string middle = y(5 - 10 * k);
        segments.push_back("0 // Segment " + y(k) + ", this block is (recursively) generated from \"bend.ldr\"");
        segments.push_back("4 16 -5 " + end + " -5 5 " + end + " -5 5 " + start + " 5 -5 " + start + " 5");
        segments.push_back("2 24 -5 " + end + " -5 5 " + end + " -5");
        if (k == 1) segments.push_back("2 24 -5 " + start + " 5 5 " + start + " 5");
        segments.push_back("2 24 -5 " + middle + " 0 5 " + middle + " 0");
        segments.push_back("");
    }
    const Lines credits = {"0 //Some of this content has been generated from other LDraw files, many thanks to all "
                           "involved.",
                           "0 // Credits for \"bend.ldr\":",
                           "0 //  Author: Jane Doe",
                           "0 //  License: Unknown",
                           "0 // Credits for \"ring.ldr\":",
                           "0 //  Author: John Roe",
                           "0 //  License: Unknown",
                           ""};
    const Lines expected = concat({{generated},
                                   introduction,
                                   {"0 // The path is approx 40.00 mm (100.00) and exists out of 10 segments."},
                                   hints,
                                   {"0 BFC CERTIFY CCW", ""},
                                   credits,
                                   segments,
                                   bendPart,
                                   ringPart});
    EXPECT_EQ(block, expected);
}

TEST_F(PathLDrawWriterTest, EmptySegmentsAreCountedAndWriteNothing)
{
    TLDFile* file = load({top, bottom, tubeSkin}, {generated}, {tubePart}, "never");
    TPathOutput output;
    output.skins = {readySkin(0)};
    output.skins[0].donorReady = false;
    output.segments = {segment(0, 0, 10), segment(0, 10, 20)};
    output.curveLength = output.drawnLength = 20;
    const Lines expected =
        concat({{generated},
                introduction,
                {"0 // The path is approx 8.00 mm (20.00) and exists out of 2 segments.",
                 "0 // warning: 2 of 2 segments are 'empty' please check your (path_skin) configuration."},
                hints,
                {"0 BFC CERTIFY CCW", "", "0 //Segments"},
                tubePart});
    EXPECT_EQ(written(file, output), expected);
}

TEST_F(PathLDrawWriterTest, APathThatCannotBeGeneratedKeepsItsBlockAndSaysSo)
{
    TLDFile* file = load({top, tubeSkin}, {generated, tri}, {tubePart});
    path->fallBackDirty = true;
    const size_t before = logText().size();
    EXPECT_EQ(savedBlock(file), concat({{generated, tri}, tubePart}));
    EXPECT_NE(logText().find("The path can not be generated, its generated LDraw lines are kept as they were.", before),
              std::string::npos);
}

TEST_F(PathLDrawWriterTest, SavingReplacesAStaleBlockAndWritesAMissingOne)
{
    for (const bool withBlock : {true, false}) {
        SCOPED_TRACE(withBlock ? "stale" : "missing");
        TLDFile* file = load({top, bottom, tubeSkin}, withBlock ? Lines{generated, tri} : Lines{}, {tubePart});
        path->fallBackDirty = withBlock;
        const Lines block = savedBlock(file);
        ASSERT_GE(block.size(), 3u);
        EXPECT_EQ(block[1], introduction[0]);
        EXPECT_EQ(std::find(block.begin(), block.end(), tri), block.end()) << "the stale lines are gone";
        EXPECT_EQ(std::count_if(block.begin(), block.end(),
                                [](const std::string& line) { return line.find("tube.ldr") != std::string::npos &&
                                                                     line.rfind("1 ", 0) == 0; }),
                  10);

        // Read back and saved again, the block comes out the same.
        TLDFile* again = GeneratedContentTest::load(dir / "hose.ldr");
        EXPECT_EQ(savedBlock(again), block);
    }
}

TEST_F(PathLDrawWriterTest, AMovedPointMakesTheNextSaveWriteTheBlockAnewAndOtherwiseItIsKept)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "a point moved" : "nothing changed");
        TLDFile* file = load({top, bottom, tubeSkin}, {generated, tri}, {tubePart});
        ASSERT_NE(path, nullptr);
        path->refreshMetas();
        if (moved) {
            TMatrix placement = path->points[1]->posOri;
            placement.m[12] = 40;
            path->points[1]->setPosOri(placement);
        }
        const Lines block = savedBlock(file);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(std::find(block.begin(), block.end(), tri) == block.end(), moved)
            << "the block is written anew exactly when the point moved";
        EXPECT_EQ(std::find(block.begin(), block.end(), introduction[0]) != block.end(), moved);
    }
}

}  // namespace ldraw_writer_test

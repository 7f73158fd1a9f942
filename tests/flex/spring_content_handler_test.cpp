// The spring content handler over a loaded spring part: its CONTENT line's
// coil and wire settings, its lists of metas, the point and anchor rules
// applied after loading, the coil it builds as one mesh per section (or the
// straight line from point to point when the settings make no coil), its end
// groups, and its state text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flex/spring.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_cap_meta_line.h"
#include "flex/vnk_spring_content_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_model_stats.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/info_line_sink.h"
#include "ldraw/documents/dependency_sink.h"
#include "library/ldraw_color.h"
#include "meta_line_parsing.h"
#include "spring_test_lines.h"

namespace {

using vornik::test::generated;
using vornik::test::springEnd;
using vornik::test::springStart;
using vornik::test::springTenWindings;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::springContent;


// Loads small spring parts from text lines and checks what the TSpring handler makes of them, from
// the settings it reads to the meshes, texts and export keys it gives out. Tests pass their meta
// lines to loadSpring, which wraps them into a part, loads it and returns the handler. Tests of
// the coil then call prepRenderData, which leaves its result in the geometry, the placeholder and
// the sections' meshes. The fixture keeps the last loaded file and its first sub-file, for tests
// that create or place further lines. A test that loads in a loop therefore works on a new spring
// in each round.
class SpringHandlerTest : public GeneratedContentTest {
protected:
    TSpring* loadSpring(const Lines& metas, const char* content = springContent)
    {
        Lines lines = {"0 Spring", content};
        lines.insert(lines.end(), metas.begin(), metas.end());
        lines.push_back("");
        lines.push_back(generated);
        file = loadCase("spring.ldr", lines);
        sf = file->subFiles[0];
        auto* spring = dynamic_cast<TSpring*>(sf->contentHandler.get());
        // A function that returns a value can't use ASSERT_NE, so a wrong handler type is only
        // recorded here and null is returned; callers have to check the pointer before using it.
        EXPECT_NE(spring, nullptr);
        return spring;
    }
    // Both pointers are replaced by each loadSpring call, and neither is deleted by this fixture.
    TLDFile* file = nullptr;
    TLDSubFile* sf = nullptr;
};

// Each case is loaded, marked as changed and written again, and the written line has to contain
// the expected keys in this order. An empty key list shows the defaults.
TEST_F(SpringHandlerTest, TheContentLineReadsTheSettingsFixesThemAndWritesThemBack)
{
    struct Case {
        const char* keys;
        const char* written;
    };
    // In the second case values below their minimum are raised: cRes 2 to 4, wResLD 3 to 4, cDia 0
    // to 1 and wDia 0.2mm to 0.4mm, which keeps its unit. Values in range, such as cRoll 12.5,
    // stay, and keys not given, such as cResLD, get their defaults.
    const Case cases[] = {
        {"", "[cRes=16] [cResLD=16] [cDia=8] [cRoll=0] [wRes=8] [wResLD=8] [wDia=2] [wCol=16] [sepMesh=false]"},
        {"[cRes=2] [wResLD=3] [cDia=0] [wDia=0.2mm] [cRoll=12.5] [wCol=4] [sepMesh=true]",
         "[cRes=4] [cResLD=16] [cDia=1] [cRoll=12.5] [wRes=8] [wResLD=4] [wDia=0.4mm] [wCol=4] [sepMesh=true]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const std::string content = std::string("0 !VORNIK CONTENT [type=spring] ") + c.keys;
        TSpring* spring = loadSpring({springStart, springEnd, springTenWindings}, content.c_str());
        ASSERT_NE(spring, nullptr);
        TVNKSpringContentMetaLine* line = spring->getContentMeta();
        ASSERT_NE(line, nullptr);
        line->markChanged();
        const std::string text = vornik::test::writtenText(*line);
        EXPECT_NE(text.find(c.written), std::string::npos) << text;
    }
}

// The result tells whether the spring's own settings changed. With the settings just read back it
// is false, yet the fallback and quality passed along are in the content line afterwards.
TEST_F(SpringHandlerTest, SettingTheContentParamsReportsOnlyARealChange)
{
    TSpring* spring = loadSpring({springStart, springEnd, springTenWindings});
    ASSERT_NE(spring, nullptr);
    TSpringContentProps props = spring->getSettings();
    EXPECT_FALSE(spring->setContentParams(cfbAlways, cqHigh, props));
    EXPECT_EQ(spring->getContentMeta()->addFallBack, cfbAlways);
    EXPECT_EQ(spring->getContentMeta()->quality, cqHigh);
    // A cRes of 2 is below the minimum, so it is stored as 4. That still differs from the value
    // held before, so the call reports a change.
    props.cRes = 2;
    EXPECT_TRUE(spring->setContentParams(cfbAlways, cqHigh, props));
    EXPECT_EQ(spring->getSettings().cRes, 4);
}

// The info lines of a section, collected.
class TCollectedLines : public TInfoLineSink {
public:
    void addLine(const TWideString& text) override { lines.push_back(text.toUTF8()); }
    void addVectorLines(int, const TVec3d&) override { lines.push_back("vector"); }
    std::vector<std::string> lines;
};

// The number is the section's place in the list plus one, so sections[1] writes NR=2. A proportion
// of 0 is written like any other value, and a fractional winding count keeps its fraction.
TEST_F(SpringHandlerTest, ASectionsInfoTextGivesItsNumberShareAndWindings)
{
    TSpring* spring = loadSpring({springStart, springEnd, springTenWindings,
                                  "0 !VORNIK SPRING_SECTION [windingCnt=2.5] [proportion=0]"});
    ASSERT_NE(spring, nullptr);
    // Nothing has prepared the spring at this point, so the meta lists are refreshed before
    // sections are taken from them by index.
    spring->refreshMetas();
    EXPECT_FALSE(spring->sections[1]->infoTextNeedsPlacement());
    TCollectedLines first;
    spring->sections[0]->writeInfoText(first);
    EXPECT_EQ(first.lines, (std::vector<std::string>{"  NR=1", "PROP=1", " WND=10"}));
    TCollectedLines last;
    spring->sections[1]->writeInfoText(last);
    EXPECT_EQ(last.lines, (std::vector<std::string>{"  NR=2", "PROP=0", " WND=2.5"}));
}

// The wire colour is kept in the spring's settings, not in a section: setting it through
// sections[1] shows up in sections[0]. While it is the inherited colour 16, getColour gives null
// and the spring has no mixed colours.
TEST_F(SpringHandlerTest, EverySectionShowsAndSetsTheOneWireColour)
{
    TSpring* spring = loadSpring({springStart, springEnd, springTenWindings, springTenWindings});
    ASSERT_NE(spring, nullptr);
    spring->refreshMetas();
    EXPECT_EQ(spring->sections[0]->getColour(), nullptr);
    EXPECT_FALSE(spring->hasMixedColours());
    TLDrawColor red;
    red.code = 4;
    spring->sections[1]->setColour(&red, false);
    EXPECT_EQ(spring->getSettings().wCol.code, 4);
    EXPECT_TRUE(spring->hasMixedColours());
    ASSERT_NE(spring->sections[0]->getColour(), nullptr);
    EXPECT_EQ(spring->sections[0]->getColour()->code, 4u);
    // Null stands for no colour of its own, so the setting goes back to 16 and does not stay at 4.
    spring->sections[0]->setColour(nullptr, false);
    EXPECT_EQ(spring->getSettings().wCol.code, 16);
}

// Two equal sections of ten windings share the 100 units between the points, so each gets a mesh
// of its own that covers half of the coil.
TEST_F(SpringHandlerTest, APreparedSpringIsDrawnAsItsCoilOneMeshPerSection)
{
    TSpring* spring = loadSpring({springStart, springEnd, springTenWindings, springTenWindings});
    ASSERT_NE(spring, nullptr);
    ASSERT_TRUE(spring->prepRenderData(nullptr));
    EXPECT_TRUE(spring->geometry.valid);
    EXPECT_EQ(spring->placeholder, nullptr);
    ASSERT_EQ(spring->sections.count, 2);
    for (int i = 0; i < 2; i++) {
        const TRenderData* mesh = spring->sections[i]->mesh.get();
        ASSERT_NE(mesh, nullptr);
        // 160 steps of rings of 8, one cap each.
        EXPECT_EQ(mesh->quadCount, 160 * 8);
        // Eight triangles and eight edges make one closed wire end per mesh. The first section
        // closes the start and the second the end; where they meet there is no cap, or each count
        // would be 16.
        EXPECT_EQ(mesh->triangleCount, 8);
        EXPECT_EQ(mesh->edgeCount, 8);
        EXPECT_TRUE(mesh->boundingBox.valid);
    }
    // The coil spans the used length between the points, 5 + 1 from the axis.
    const TBoundingBox& low = spring->sections[0]->mesh->boundingBox;
    // Together the boxes have to reach from y = 0 at the start point to y = -100 at the end point,
    // which also shows that the sections follow each other in list order.
    const TBoundingBox& high = spring->sections[1]->mesh->boundingBox;
    EXPECT_NEAR(low.max.y, 0, 0.3);
    EXPECT_NEAR(high.min.y, -100, 0.3);
    EXPECT_NEAR(high.max.x, 6, 0.01);
}

// The problem code tells why there is no coil: both points in one place, no section line, or a
// wire of 10 around a coil of only 4.
TEST_F(SpringHandlerTest, SettingsThatMakeNoCoilShowAStraightLineFromPointToPoint)
{
    const char* const samePlace = "0 !VORNIK SPRING_POINT [group=end] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]";
    struct Case {
        Lines metas;
        const char* content;
        int problem;
    };
    const Case cases[] = {
        {{springStart, samePlace, springTenWindings}, springContent, spZeroLength},
        {{springStart, springEnd}, springContent, spNoSections},
        {{springStart, springEnd, springTenWindings}, "0 !VORNIK CONTENT [type=spring] [wDia=10] [cDia=4]", spWireTooThick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        TSpring* spring = loadSpring(c.metas, c.content);
        ASSERT_NE(spring, nullptr);
        // True means that there is something to draw, not that the coil came out: here it is the
        // placeholder with its single edge. Whether a coil exists is told by geometry.valid.
        ASSERT_TRUE(spring->prepRenderData(nullptr));
        EXPECT_FALSE(spring->geometry.valid);
        EXPECT_EQ(spring->geometry.problem, c.problem);
        ASSERT_NE(spring->placeholder, nullptr);
        EXPECT_EQ(spring->placeholder->edgeCount, 1);
        for (const TVNKSpringSectionMetaLine* section : spring->sections) EXPECT_EQ(section->mesh, nullptr);
    }
    // One point is not a spring: nothing is built, the block stands.
    TSpring* lone = loadSpring({springStart, springTenWindings});
    EXPECT_FALSE(lone->prepRenderData(nullptr));
    EXPECT_EQ(lone->placeholder, nullptr);
    EXPECT_EQ(lone->geometry.problem, spTooFewPoints);
}

// The first two points and anchors in file order stay and later ones are removed. Of the two that
// stay, the second gives way when both name the same group, so here the first remains the end and
// the second becomes the start.
TEST_F(SpringHandlerTest, LoadingKeepsTwoPointsAndTwoAnchorsInDifferentGroups)
{
    const char* const thirdPoint = "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -50 0 1 0 0 0 1 0 0 0 1]";
    const char* const anchor = "0 !VORNIK SPRING_ANCHOR [group=end] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]";
    TSpring* spring = loadSpring({springEnd, springEnd, thirdPoint, anchor, anchor, anchor, springTenWindings});
    ASSERT_NE(spring, nullptr);
    // The messages come in the order of the steps, not of the lines: first the removals at 5 and
    // 8, then the group corrections at 4 and 7.
    EXPECT_EQ(problems(), (std::vector<std::string>{
                              "warning@5: Only 2 points are allowed, This line will be removed.",
                              "warning@8: Only 2 anchors are allowed, This line will be removed.",
                              "warning@4: Group \"End\" already used in preceding point, will correct this one "
                              "to \"Start\".",
                              "warning@7: Group \"End\" already used in preceding anchor, will correct this one "
                              "to \"Start\".",
                          }));
    spring->refreshMetas();
    ASSERT_EQ(spring->points.count, 2);
    EXPECT_EQ(spring->points[1]->group, fegStart);
    EXPECT_EQ(spring->anchors.count, 2);
    // The first listed point is the end point: the coil still runs from the start.
    ASSERT_TRUE(spring->prepRenderData(nullptr));
    // The start frame is taken from the point whose group is start, which is points[1] here and
    // lies at y = -100.
    EXPECT_DOUBLE_EQ(spring->geometry.startFrame.m[13], -100);
    // A third point is refused.
    TWideString rest;
    // The line is created and parsed but not placed in the sub-file, so the unique_ptr keeps it
    // and deletes it at the end of the test.
    std::unique_ptr<TLDLine> extra(createLineFromText(file, sf, TWideString(springStart), rest));
    extra->parseText(rest, false, nullptr);
    TWideString message;
    EXPECT_FALSE(extra->checkAllowedIn(sf, &message));
    EXPECT_EQ(message.toUTF8(), "Maximum number of spring points present.");
}

// The lines come as anchor, caps, point, whatever their order in the file: here the point stands
// first in the file and is still last in the list. Caps keep their file order among themselves.
TEST_F(SpringHandlerTest, EndGroupsHoldTheAnchorTheCapsAndThePointOfTheEnd)
{
    TSpring* spring = loadSpring({springStart, springEnd, "0 !VORNIK SPRING_CAP [group=end] [part=3001.dat]",
                                  "0 !VORNIK SPRING_ANCHOR [group=end]", springTenWindings,
                                  "0 !VORNIK SPRING_CAP [group=end] [part=3001.dat]"});
    ASSERT_NE(spring, nullptr);
    TGrowArray<TLDLine*> lines;
    spring->collectEndGroupLines(fegEnd, lines);
    ASSERT_EQ(lines.count, 4);
    EXPECT_EQ(lines[0], spring->anchors[0]);
    EXPECT_EQ(lines[1], spring->caps[0]);
    EXPECT_EQ(lines[2], spring->caps[1]);
    EXPECT_EQ(lines[3], spring->points[1]);
    // The array still holds the four lines of the other end; the count of 1 afterwards shows that
    // the call empties it before filling it.
    spring->collectEndGroupLines(fegStart, lines);
    ASSERT_EQ(lines.count, 1);
    EXPECT_EQ(lines[0], spring->points[0]);
}

// A start point placed beside a start point becomes the end point, while an end point keeps its
// group because that end is free. Points and anchors are counted apart, so a start anchor beside a
// start point stays at the start.
TEST_F(SpringHandlerTest, APastedOrCopiedPointOrAnchorOfATakenEndTakesTheOtherEnd)
{
    const char* const startAnchor = "0 !VORNIK SPRING_ANCHOR [group=start]";
    struct Case {
        const char* held;
        const char* placed;
        bool copy;
        int group;
    } cases[] = {
        {springStart, springStart, false, fegEnd},
        {springStart, springStart, true, fegEnd},
        {springStart, springEnd, false, fegEnd},
        {startAnchor, startAnchor, false, fegEnd},
        {startAnchor, startAnchor, true, fegEnd},
        {springStart, startAnchor, false, fegStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placed) + (c.copy ? " copied" : " pasted"));
        TSpring* spring = loadSpring({c.held, springTenWindings});
        ASSERT_NE(spring, nullptr);
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(file, sf, TWideString(c.placed), rest));
        line->parseText(rest, false, nullptr);
        int position = 2;
        int steps = 0;
        TGrowArray<TLDLine*> output;
        bool colourKept = false;
        TMatrix identity;
        // A copy is asked for with a matrix and the last argument, and output then holds a new
        // line. A paste places the given line itself, so its group may be changed.
        ASSERT_TRUE(sf->placeLine(line.get(), c.copy ? &identity : nullptr, nullptr, position, true, steps, output,
                                  false, colourKept, c.copy));
        // Without the release the line would be deleted twice, once by the unique_ptr and once by
        // the sub-file.
        if (!c.copy) line.release();   // the sub-file owns it now
        ASSERT_EQ(output.count, 1);
        EXPECT_EQ(static_cast<TVNKPointMetaLine*>(output[0])->group, c.group);
        if (c.copy) EXPECT_EQ(static_cast<TVNKPointMetaLine*>(line.get())->group, fegStart);   // the source stays
    }
}

// The reference in the model has colour 1. A drawn wire of colour 4 adds a second colour, while a
// wire of colour 1 or the inherited 16 adds none.
TEST_F(SpringHandlerTest, TheModelCountsAFixedWireColourOfADrawnCoilBesideTheSpringsOwn)
{
    struct Case {
        const char* wire;
        bool prepare;
        int colours;
    } cases[] = {
        {"[wCol=4]", true, 2},
        {"[wCol=1]", true, 1},    // the reference's own colour
        {"[wCol=16]", true, 1},   // inherited
        {"[wCol=4]", false, 1},   // no coil drawn yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire);
        const std::string content = std::string(springContent) + " " + c.wire;
        // The spring is loaded as the second sub-file of a model, because the statistics are taken
        // from the sub-file that refers to it.
        TLDFile* model = loadCase("model.mpd", {"0 FILE model.ldr", "1 1 0 0 0 1 0 0 0 1 0 0 0 1 spring.ldr",
                                                 "0 FILE spring.ldr", "0 Spring", content, springStart, springEnd,
                                                 springTenWindings, "", generated});
        ASSERT_EQ(model->subFiles.count, 2);
        auto* spring = dynamic_cast<TSpring*>(model->subFiles[1]->contentHandler.get());
        ASSERT_NE(spring, nullptr);
        if (c.prepare) {
            ASSERT_TRUE(spring->prepRenderData(nullptr));
            model->subFiles[1]->state = sfReady;   // as the preparation job leaves it
        }
        TLDModelStats stats;
        model->subFiles[0]->getStatistics(stats, true, -1);
        EXPECT_EQ(stats.modelParts, 1);
        EXPECT_EQ(stats.modelColours, c.colours);
    }
}

// One unit is 0.4 mm, so the 100 units between the points give 40 mm. In the second case the
// points are only 15 apart, but ten windings of a wire 2 thick need 20 and the wire's own
// thickness adds 2: 22 units, or 8.8 mm. The test asks for the text without calling prepRenderData
// first.
TEST_F(SpringHandlerTest, TheStateTextGivesTheUsedLengthInMillimetres)
{
    struct Case {
        const char* end;
        const char* text;
    };
    const Case cases[] = {
        {springEnd, "Spring length=40 mm"},
        // Too short for ten windings: drawn solid, 20 + 2 long.
        {"0 !VORNIK SPRING_POINT [group=end] [posOri=0 -15 0 1 0 0 0 1 0 0 0 1]", "Spring length=8.8 mm"},
    };
    for (const Case& c : cases) {
        TSpring* spring = loadSpring({springStart, c.end, springTenWindings});
        ASSERT_NE(spring, nullptr);
        TWideString state;
        spring->appendStateText(state);
        EXPECT_EQ(state.toUTF8(), c.text);
    }
}

// An export's sink that keeps the shape key each section's mesh comes with.
class ShapeKeySink : public TDependencySink {
public:
    bool addSubfile(TLDSubFile*, TLDSubFile*) override { return false; }
    void addRenderData(TRenderData*, TLDSubFile*) override {}
    void addRefState(TLDLine*, bool) override {}
    void addGenMeshState(TLDLine* line, TRenderData*, const std::string& key, bool) override
    {
        keys.emplace_back(line, key);
    }
    void addSkinRefsState(TLDLine*, TLDSubFile*, const std::string&, const std::vector<TMatrix>&, bool) override {}

    // One entry for each mesh reported, in the order of the calls; the lines are only pointed to
    // and belong to the spring.
    std::vector<std::pair<TLDLine*, std::string>> keys;
};

// In an animated export, frames whose sections have the same key share one
// mesh: a stretched spring or other windings give a new key, the shape it
// had before its old key again.
TEST_F(SpringHandlerTest, AnExportedSectionsKeyFollowsTheShapeOfItsCoil)
{
    TSpring* spring = loadSpring({springStart, springEnd, springTenWindings});
    ASSERT_NE(spring, nullptr);
    // Prepares the spring anew before each export, so that changes made directly to points or
    // sections reach the coil and its key. The lambda returns a string, which rules out ASSERT
    // macros, hence the early return when no key came.
    const auto exportedKey = [&] {
        EXPECT_TRUE(spring->prepRenderData(nullptr));
        ShapeKeySink sink;
        sink.animation = true;
        spring->exportMesh(&sink);
        EXPECT_EQ(sink.keys.size(), 1u);
        if (sink.keys.empty()) return std::string();
        EXPECT_EQ(sink.keys[0].first, spring->sections[0]);
        return sink.keys[0].second;
    };
    const std::string first = exportedKey();
    TVNKPointMetaLine* end = spring->points[1];
    // A copy of the whole matrix, so that the later assignment restores the exact placement and
    // with it the first key.
    const TMatrix rest = end->posOri;
    end->posOri = TMatrix::translation(TVec3d(0, -80, 0));
    const std::string stretched = exportedKey();
    EXPECT_NE(stretched, first);
    end->posOri = rest;
    EXPECT_EQ(exportedKey(), first);
    // The points are back in place here, so the new key can only come from the winding count, 12
    // where it was 10.
    spring->sections[0]->props.windingCnt = 12;
    EXPECT_NE(exportedKey(), first);
}

}  // namespace

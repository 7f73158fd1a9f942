// The layout a path part makes of its lines: the curve through its points,
// the length constraint chosen, the skins fitted to the target and their
// segments along the curve, and the messages of a part that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flex/path.h"
#include "flex/path_fall_back_line.h"
#include "flex/path_layout.h"
#include "flex/vnk_path_length_meta_line.h"
#include "ldraw/documents/generated_content_fixture.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sample_lines.h"
#include "ldraw/lines/parse_log_capture.h"

namespace {

using vornik::test::generated;
using vornik::test::GeneratedContentTest;
using vornik::test::Lines;
using vornik::test::pathContent;

// A straight path of 100 units down -Y.
const char* const top = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]";
const char* const bottom = "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -100 0 1 0 0 0 1 0 0 0 1]";

// Each call of prepared loads a new document and replaces the result in made. The path it returns
// belongs to the content handler of the loaded subfile, so tests only borrow it.
class PathLayoutTest : public GeneratedContentTest {
protected:
    // The path of the lines between its CONTENT and its GENERATED line, prepared.
    TPath* prepared(const Lines& metas, const char* content = pathContent)
    {
        Lines lines = {"0 Hose", content};
        lines.insert(lines.end(), metas.begin(), metas.end());
        lines.push_back(generated);
        // The first subfile is the model itself, built from the lines above. The cast gives null
        // when its CONTENT line produced a handler of another type.
        auto* path = dynamic_cast<TPath*>(loadCase("hose.ldr", lines)->subFiles[0]->contentHandler.get());
        EXPECT_NE(path, nullptr);
        // EXPECT_NE does not stop the function, so a null path has to be guarded here. In that
        // case made keeps its earlier value, which is why tests also assert that the path is not
        // null.
        if (path) made = path->prepare(&log);
        return path;
    }
    vornik::test::TRecordingLog log;
    bool made = false;
};

TEST_F(PathLayoutTest, SkinsFillTheCurveOrTheChosenTargetWithTheirSegments)
{
    struct Case {
        const char* name;
        Lines metas;
        double target;
        double drawn;
        std::vector<int> segmentsPerSkin;
        int code;  // a message the layout must give
    };
    const char* const tens = "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0]";
    // The counts follow from the lengths: 100 / 10 gives 10 segments, 100 / 2 gives 50 and a
    // target of 150 gives 15. The target 102 misses the curve by 2, inside its margin of 5, so 100
    // stays. Three rigid segments of 10 reach only 30, while nine stretch to about 11.11 each,
    // within the 20% allowed. In the shared group one round takes 10 + 15 = 25, so four rounds
    // fill 100 with four segments of each skin.
    const Case cases[] = {
        {"fills the curve", {top, bottom, tens}, 100, 100, {10}, pscNoLengthMetas},
        {"an unknown donor makes segments of 2", {top, bottom, "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat]"}, 100, 100, {50},
         pscNativeLength},
        {"nearest constraint sets the target",
         {top, bottom, tens, "0 !VORNIK PATH_LENGTH [lenTarget=150] [lenMargin=0]"}, 150, 150, {15},
         pscNearestLength},
        {"a fitting constraint keeps the curve",
         {top, bottom, tens, "0 !VORNIK PATH_LENGTH [lenTarget=102] [lenMargin=5]"}, 100, 100, {10}, pscLengthFits},
        {"a fixed count that cannot stretch is cut short",
         {top, bottom, "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0] [segsCnt=3]"}, 100, 30, {3}, pscTruncated},
        {"a fixed count with a tolerance is scaled",
         {top, bottom, "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=20%] [segsCnt=9]"}, 100, 100, {9},
         pscScaled},
        {"skins of one group take turns",
         {top, bottom, "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0] [segsGrp=1]",
          "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=15] [segSizeTol=0] [segsGrp=1]"},
         100, 100, {4, 4}, pscSegmentCount},
        {"without skins there are no segments", {top, bottom}, 100, 0, {}, pscNoSkins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPath* path = prepared(c.metas);
        ASSERT_NE(path, nullptr);
        // A path that is cut short or has no skins still counts as made; its message only informs.
        EXPECT_TRUE(made);
        const TPathLayout& layout = path->layout;
        // The curve measures 100 in every case, because a length constraint moves the target and
        // never the curve.
        EXPECT_NEAR(layout.curve.curveLength, 100, 0.01);
        EXPECT_NEAR(layout.fit.targetLength, c.target, 0.01);
        EXPECT_NEAR(layout.fit.drawnLength, c.drawn, 0.01);
        std::vector<int> counts;
        // Counting over the skins of the path gives an empty list when there are none, which
        // matches the empty expectation of the last case.
        for (int skin = 0; skin < path->skins.count; ++skin) counts.push_back(layout.segmentCount(skin));
        EXPECT_EQ(counts, c.segmentsPerSkin);
        EXPECT_TRUE(layout.status.has(c.code));
        // Only the cases drawing 30 and 0 leave curve uncovered. Drawing 150 overshoots the curve
        // and does not count.
        EXPECT_EQ(layout.leavesCurveUncovered(), c.drawn < 99.9);
        // The segments follow each other without gaps from the start on.
        double position = 0;
        for (const TPathSegment& segment : layout.segments) {
            EXPECT_NEAR(segment.startPos, position, 1e-9);
            EXPECT_FALSE(std::isnan(segment.startPoint.y) || std::isnan(segment.endPoint.y));
            position = segment.endPos;
        }
        EXPECT_NEAR(position, c.drawn, 0.01);
    }
}

TEST_F(PathLayoutTest, TheChosenConstraintIsTheLineOfTheNearestTarget)
{
    // The targets lie 200 and 20 away from the curve's 100. The nearer one stands second, so
    // taking simply the first line would fail.
    TPath* path = prepared({top, bottom, "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10]",
                            "0 !VORNIK PATH_LENGTH [lenTarget=300] [lenMargin=0]",
                            "0 !VORNIK PATH_LENGTH [lenTarget=120] [lenMargin=0]"});
    ASSERT_NE(path, nullptr);
    ASSERT_NE(path->lengthMeta, nullptr);
    EXPECT_EQ(path->lengthMeta, path->lengthMetas[1]);
    EXPECT_EQ(path->layout.lengthIndex, 1);
}

TEST_F(PathLayoutTest, NearlyStraightRunsOfOneSkinMerge)
{
    // The same skin without segsMaxMerge keeps its ten segments in the table of the first test;
    // with it set to 0 the straight run becomes one.
    TPath* path = prepared({top, bottom, "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10] [segSizeTol=0] [segsMaxMerge=0]"});
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->layout.counts.beforeMerging, 10);
    EXPECT_EQ(path->layout.counts.afterMerging, 1);
    EXPECT_EQ(path->layout.status.textOf(pscSegmentCount),
              "Curve has 1 segments (Some of the original 10 have been merged).");
}

TEST_F(PathLayoutTest, APathThatMakesNoCurveSaysWhyAndLeavesTheLayoutEmpty)
{
    const char* const looped = "0 !VORNIK CONTENT [type=path] [looped=true]";
    struct Case {
        const char* content;
        Lines metas;
        int code;
    };
    const Case cases[] = {
        {pathContent, {top}, pscTooFewPoints},
        {looped, {}, pscNoLoopPoint},
        {looped, {top}, pscLoneBezierLoop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Lines metas = c.metas;
        // With a skin present in every case, the empty segment list can only come from the missing
        // curve.
        metas.push_back("0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=10]");
        TPath* path = prepared(metas, c.content);
        ASSERT_NE(path, nullptr);
        EXPECT_FALSE(made);
        const TPathLayout& layout = path->layout;
        EXPECT_FALSE(layout.status.ok());
        EXPECT_TRUE(layout.status.has(c.code));
        EXPECT_EQ(layout.curve.curveLength, 0);
        EXPECT_TRUE(layout.curve.samples.empty());
        EXPECT_TRUE(layout.segments.empty());
        EXPECT_EQ(path->lengthMeta, nullptr);
        EXPECT_FALSE(vornik::test::messages(log).empty()) << "the reason is logged";
    }
}

TEST_F(PathLayoutTest, PointsOnTopOfEachOtherAreWarnedOfAndTheLoopTheirHandlesMakeIsDrawn)
{
    // Both points share one position, so the length comes from their handles alone. The
    // coincidence is a warning and the path is still made.
    TPath* path = prepared({top, top, "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat] [segSize=4]"});
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(made);
    EXPECT_TRUE(path->layout.status.has(pscCoincidentPoints));
    EXPECT_GT(path->layout.curve.curveLength, 1);
    EXPECT_FALSE(path->layout.segments.empty());
}

TEST(PathFallBackLineTest, DashesEndAtWholeArcPositions)
{
    struct Case {
        double a, b;
        std::vector<double> positions;
    };
    // 12.4 to 15.2 passes 13, 14 and 15 and keeps both ends. A start of 12.05 is drawn back to 12,
    // an end already whole is listed once, and 3.5 to 3.9 holds no whole position between its
    // ends.
    const Case cases[] = {
        {12.4, 15.2, {12.4, 13, 14, 15, 15.2}},
        {12.05, 14, {12, 13, 14}},
        {3.5, 3.9, {3.5, 3.9}},
        {0, 2.5, {0, 1, 2, 2.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        // The vectors are compared exactly, so the ends must come back unrounded.
        EXPECT_EQ(pathDashPositions(c.a, c.b), c.positions);
    }
}

}  // namespace

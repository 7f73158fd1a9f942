// The segments of a path's skins: their order along the path, the merging of
// nearly straight runs, the frames at their joints, and where a referenced
// donor part lands on a segment.
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "flex/path_length_fit.h"
#include "flex/path_sampling.h"
#include "flex/path_segments.h"
#include "path_test_points.h"

namespace {

using namespace path_test;

constexpr double degree = pi / 180;

// The angle is in radians, unlike the degrees given to pathRoll below. A quarter turn takes a
// frame that suits a path heading along -Y to one that suits a path heading along +X.
TMatrix turnAboutZ(double angle)
{
    return pathRotation({0, 0, 1}, angle);
}

// A curve through the points (one piece) from startFrame to endFrame.
TPathCurve polylineCurve(const std::vector<TVec3d>& points, const TMatrix& endFrame,
                         const TMatrix& startFrame = TMatrix())
{
    TPathCurve curve;
    curve.reset(TPathCurve::minStep);
    // The start frame has to be in place at position 0 before the piece is appended, because
    // appendPiece is given only the frame at the piece's end. The tests read the two back as the
    // first and last of keyFrames.
    curve.addKeyFrame(startFrame, 0);
    curve.appendPiece(points, endFrame);
    return curve;
}

// The identity frame fits this direction: row 1 of a frame points against the path's heading, so a
// path down -Y has its frames' Y axis at +Y.
TPathCurve straightCurve(double length)
{
    return polylineCurve({{0, 0, 0}, {0, -length, 0}}, TMatrix());
}

// A quarter circle of radius 50 in the XY plane, from the origin along -Y
// turning towards +X, followed by a straight run of 20 along +X.
TPathCurve bentCurve()
{
    // The arc is cut into 360 chords of a quarter degree each, fine enough that its length is
    // close to 50 * pi / 2, about 78.5. With the straight run the curve is about 98.5 long, and
    // the tests' segment positions rely on where the bend ends.
    std::vector<TVec3d> points;
    const int steps = 360;
    for (int i = 0; i <= steps; ++i) {
        const double angle = pi / 2 * i / steps;
        points.push_back({50 - 50 * std::cos(angle), -50 * std::sin(angle), 0});
    }
    points.push_back({70, -50, 0});
    return polylineCurve(points, turnAboutZ(pi / 2));
}

TPathSkinSpec skinSpec(double segSize, int count, int group)
{
    TPathSkinSpec spec;
    spec.segSize = segSize;
    // Equal minimum and maximum leave the segment no room to differ from its nominal size, so the
    // expected positions are plain sums of the sizes.
    spec.segMin = spec.segMax = segSize;
    spec.segsCnt = count;
    spec.segsGrp = group;
    return spec;
}

// Segments of the skins (by index) with the given lengths, one after the other.
std::vector<TPathSegment> segmentsOf(const std::vector<int>& skins, double length)
{
    // Only the skin and the positions are set here; buildSegmentList fills in the points, chords
    // and frames from the curve. With a length of 10, the third entry runs from 20 to 30.
    std::vector<TPathSegment> segments;
    for (size_t i = 0; i < skins.size(); ++i) {
        TPathSegment segment;
        segment.skin = skins[i];
        segment.startPos = static_cast<double>(i) * length;
        segment.endPos = segment.startPos + length;
        segments.push_back(segment);
    }
    return segments;
}

// A maxMerge of 0 means no limit on the run and 1 means no merging at all. A mergeAngle of 0
// doesn't forbid merging, since the angle limit has a lower bound of one degree.
TPathSkinProps mergingSkin(int maxMerge, double mergeAngle = 0)
{
    TPathSkinProps props;
    props.segsMaxMerge = maxMerge;
    props.segsMrgAng = mergeAngle;
    return props;
}

void expectSameFrame(const TMatrix& actual, const TMatrix& expected, const char* what, double tolerance = 1e-9)
{
    EXPECT_TRUE(actual.isNear(&expected, false, true, tolerance)) << what;
}

TEST(PathSegments, SkinsOfAGroupTakeTurnsUntilEachUsedItsCount)
{
    TPathSkinGroup pair;
    pair.addSkin(0, skinSpec(10, 3, 1));
    pair.addSkin(1, skinSpec(4, 1, 1));
    TPathSkinGroup single;
    single.addSkin(2, skinSpec(5, 2, 0));

    const std::vector<TPathSegment> segments = placeSegments({pair, single});

    struct Expected {
        int skin;
        double start;
        double end;
    };
    // Skin 0 has three uses and skin 1 has one, so the first round gives 0, 1 and the later rounds
    // only 0: 10 + 4 + 10 + 10 = 34. The second group starts at 34, where the first one stopped,
    // and adds two segments of 5.
    const Expected expected[] = {{0, 0, 10}, {1, 10, 14}, {0, 14, 24}, {0, 24, 34}, {2, 34, 39}, {2, 39, 44}};
    // This must stop the test on a mismatch, because the loop indexes the expected array by the
    // segment count.
    ASSERT_EQ(segments.size(), std::size(expected));
    for (size_t i = 0; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].skin, expected[i].skin) << i;
        EXPECT_DOUBLE_EQ(segments[i].startPos, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(segments[i].endPos, expected[i].end) << i;
    }
}

TEST(PathSegments, StraightRunsOfOneSkinMergeUpToTheMergeLimit)
{
    struct Case {
        const char* what;
        std::vector<int> skins;
        int maxMerge;
        std::vector<double> ends;  // where the segments end after merging
    };
    const std::vector<int> tenOfOne(10, 0);
    // Every case starts from ten segments of 10. With a limit of 3 they group as 3 + 3 + 3 + 1, so
    // the last segment is a lone one from 90 to 100.
    const Case cases[] = {
        {"1 merges nothing", tenOfOne, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"0 makes one segment", tenOfOne, 0, {100}},
        {"3 merges threes", tenOfOne, 3, {30, 60, 90, 100}},
        {"alternating skins never merge", {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 0,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"each skin's run merges", {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, 0, {40, 100}},
    };
    const TPathCurve curve = straightCurve(100);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both skins get the same limit, so in the cases with two skins it is the change of skin
        // alone that ends a run.
        const std::vector<TPathSkinProps> skins = {mergingSkin(k.maxMerge), mergingSkin(k.maxMerge)};
        std::vector<TPathSegment> segments = segmentsOf(k.skins, 10);
        // The list is merged in place: afterwards it holds the merged segments, and the returned
        // counts keep the number from before.
        const TPathSegmentCounts counts = buildSegmentList(curve, skins, 100, segments, nullptr);
        EXPECT_EQ(counts.beforeMerging, 10);
        EXPECT_EQ(counts.afterMerging, static_cast<int>(k.ends.size()));
        ASSERT_EQ(segments.size(), k.ends.size());
        // Carrying the previous end forward checks that merging leaves neither gaps nor overlaps.
        // For the run from 30 to 60 the expected chord is {0, -30, 0}, spanning the whole run and
        // not just its last member.
        double start = 0;
        for (size_t i = 0; i < segments.size(); ++i) {
            EXPECT_DOUBLE_EQ(segments[i].startPos, start) << i;
            EXPECT_DOUBLE_EQ(segments[i].endPos, k.ends[i]) << i;
            expectNear(segments[i].endPoint, {0, -k.ends[i], 0}, 1e-9, "end point");
            expectNear(segments[i].chord, {0, start - k.ends[i], 0}, 1e-9, "chord");
            start = k.ends[i];
        }
    }
}

TEST(PathSegments, AKinkMergesBelowTheMergeAngleWhichIsAtLeastOneDegree)
{
    struct Case {
        double kinkDegrees;
        double segsMrgAng;
        size_t segments;
    };
    // The effective limit is the larger of segsMrgAng and 1 degree. So 0.5 merges under a limit of
    // 0 and 2 does not, while a limit of 3 lets 2 merge and still keeps 4 apart.
    const Case cases[] = {{0.5, 0, 1}, {2, 0, 2}, {2, 3, 1}, {4, 3, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kinkDegrees << " degrees, limit " << k.segsMrgAng);
        const double kink = k.kinkDegrees * degree;
        const TPathCurve curve = polylineCurve(
            {{0, 0, 0}, {0, -50, 0}, {50 * std::sin(kink), -50 - 50 * std::cos(kink), 0}}, turnAboutZ(kink));
        // Two segments of 50 put their joint exactly on the kink, so each chord is straight and
        // the angle between the chords is the kink itself.
        std::vector<TPathSegment> segments = segmentsOf({0, 0}, 50);
        buildSegmentList(curve, {mergingSkin(0, k.segsMrgAng)}, 100, segments, nullptr);
        EXPECT_EQ(segments.size(), k.segments);
    }
}

TEST(PathSegments, ARollingRunMergesBelowTheRollAngleWhichIsAtLeastFiveDegrees)
{
    // Along +X the frames roll by 30 degrees about the path, about 3 per segment.
    const TMatrix alongX = turnAboutZ(pi / 2);
    TMatrix rolled;
    // The roll comes first, while the frame's Y axis is still the path's direction, and the turn
    // onto +X follows. In the other order the frame would not roll about the path.
    rolled.setMul(pathRoll(30), alongX);
    const TPathCurve curve = polylineCurve({{0, 0, 0}, {100, 0, 0}}, rolled, alongX);
    struct Case {
        double segsMrgRollAng;
        std::vector<double> ends;
    };
    // The roll is measured from the first segment of a run to the candidate. At about 3 degrees a
    // segment, the lower bound of 5 admits a second segment (3) but not a third (6), giving runs
    // of 20. A limit of 10 admits a fourth (9) but not a fifth (12), giving runs of 40 and a
    // remainder of 20.
    const Case cases[] = {{0, {20, 40, 60, 80, 100}}, {10, {40, 80, 100}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.segsMrgRollAng);
        TPathSkinProps skin = mergingSkin(0);
        skin.segsMrgRollAng = k.segsMrgRollAng;
        std::vector<TPathSegment> segments = segmentsOf(std::vector<int>(10, 0), 10);
        buildSegmentList(curve, {skin}, 100, segments, nullptr);
        ASSERT_EQ(segments.size(), k.ends.size());
        for (size_t i = 0; i < segments.size(); ++i) EXPECT_DOUBLE_EQ(segments[i].endPos, k.ends[i]) << i;
    }
}

TEST(PathSegments, FramesAreContinuousAlongABentPath)
{
    const TPathCurve curve = bentCurve();
    std::vector<TPathSegment> segments = segmentsOf(std::vector<int>(9, 0), 10);
    // Passing the full curve length makes the last end frame the curve's own final key frame,
    // although the nine segments stop at 90.
    buildSegmentList(curve, {mergingSkin(1)}, curve.curveLength, segments, nullptr);
    ASSERT_EQ(segments.size(), 9u);

    expectSameFrame(segments.front().startFrame, curve.keyFrames.front(), "first start frame");
    expectSameFrame(segments.back().endFrame, curve.keyFrames.back(), "last end frame");
    for (size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        const TPathSegment& s = segments[i];
        expectNear(row(s.ownFrame, 1), (-s.chord).normalized(), 1e-9, "own frame against the chord");
        // The last segment has no successor, so the joint checks below, which read segments[i +
        // 1], must be skipped for it.
        if (i + 1 == segments.size()) continue;
        expectSameFrame(segments[i + 1].startFrame, s.endFrame, "joint");
        // A joint frame is half the turn between the own frames of its two neighbours, and both
        // sides use that same frame, so nothing jumps at the joint.
        expectSameFrame(s.endFrame, pathSlerp(s.ownFrame, segments[i + 1].ownFrame, 0.5), "halfway");
    }
    // The joints turn with the bend: the path heads along +X after it.
    expectNear(row(segments.back().ownFrame, 1), {-1, 0, 0}, 1e-4, "past the bend");
    // The fourth segment ends at arc length 40, which is 40 / 50 = 0.8 radians into the bend. The
    // tolerance is wide because the joint frame is derived from the chords on either side, not
    // from the exact tangent.
    expectNear(row(segments[3].endFrame, 1), {-std::sin(0.8), std::cos(0.8), 0}, 0.02, "in the bend");
}

TEST(PathSegments, APathCutShortEndsItsLastFrameAtTheDrawnLength)
{
    const TPathCurve curve = bentCurve();
    std::vector<TPathSegment> segments = segmentsOf(std::vector<int>(5, 0), 10);
    // The drawn length of 50 is well short of the curve's 98.5, so the final key frame, which
    // faces along +X, must not be used for the last end frame.
    buildSegmentList(curve, {mergingSkin(1)}, 50, segments, nullptr);
    ASSERT_EQ(segments.size(), 5u);

    // At arc length 50 the quarter circle of radius 50 has turned by 1 radian.
    const TVec3d heading = {std::sin(1.0), -std::cos(1.0), 0};
    expectNear(row(segments.back().endFrame, 1), -heading, 0.01, "last end frame");
    // The exact expectation is the curve's frame at 50 for the chord of one curve step onwards.
    // The tangent above is only approximate, hence its looser tolerance of 0.01.
    const TPathCurve::TSegmentEnds next = curve.segmentEnds(50, 50 + curve.step);
    expectSameFrame(segments.back().endFrame, curve.segmentFrame(50, next.chord, nullptr), "frame at 50");
}

// A donor box whose centre lies off every axis, 24 high.
TPathDonorBox donorBox()
{
    // The centre is (2, 8, 2), and the coordinates differ enough that mixing up the part's origin
    // with the box's centre on an axis shows in the results.
    return {{-8, -4, -2}, {12, 20, 6}};
}

// A segment of length 20 along +X from (5, 5, 5), its own frame square to the
// chord; its start and end frames lean a quarter turn either way.
TPathSegment segmentAlongX()
{
    TPathSegment segment;
    segment.startPos = 30;
    segment.endPos = 50;
    segment.startPoint = {5, 5, 5};
    segment.chord = {20, 0, 0};
    segment.endPoint = segment.startPoint + segment.chord;
    // This frame's Y axis is -X, against the chord. The start and end frames stand 45 degrees to
    // either side, so the own frame is exactly halfway between them.
    segment.ownFrame = turnAboutZ(pi / 2);
    segment.startFrame = turnAboutZ(pi / 4);
    segment.endFrame = turnAboutZ(3 * pi / 4);
    return segment;
}

TVec3d transformed(const TVec3d& p, const TMatrix& m)
{
    return pathToModel(p, m);
}

TEST(PathSegments, DonorYAlignPutsTheCentringPointOnTheStartMiddleOrEnd)
{
    struct Case {
        int donCen;
        TLength yOffset;
        TVec3d centringPoint;  // in the box, before the offset
    };
    // The donor is scaled to the segment: 20 / 24 along Y.
    const double scale = 20.0 / 24;
    // Offsets are lengths after scaling, so dividing by the scale brings them back into the box: 3
    // becomes 3.6 and the point is at y = 11.6. A percentage is taken of the donor's unscaled
    // height: 50 % of 24 is 12, not half of the segment's 20.
    const Case cases[] = {
        {sdcPartCen, {TLength::ldu, 0}, {0, 0, 0}},
        {sdcAbsCen, {TLength::ldu, 0}, {2, 8, 2}},
        {sdcAbsYCen, {TLength::ldu, 0}, {0, 8, 0}},
        {sdcAbsXZCen, {TLength::ldu, 0}, {2, 0, 2}},
        {sdcAbsCen, {TLength::ldu, 3}, {2, 8 + 3 / scale, 2}},
        {sdcAbsCen, {TLength::percent, 50}, {2, 8 + 12 / scale, 2}},
    };
    const TPathSegment segment = segmentAlongX();
    TPathSkinProps skin;
    skin.donOri = turnAboutZ(pi);
    TMatrix undo = skin.donOri;
    undo.invert();
    for (const Case& k : cases) {
        skin.donCen = k.donCen;
        skin.donCenYOfs = k.yOffset;
        const TMatrix d = pathDonorTransform(skin, donorBox(), segment.length());
        // The centring point is found in the box under donOri; the donor holds it turned back.
        const TVec3d inDonor = transformed(k.centringPoint, undo);
        for (const double align : {-1.0, 0.0, 1.0}) {
            SCOPED_TRACE(testing::Message() << "donCen " << k.donCen << ", donYAlign " << align);
            skin.donYAlign = align;
            const TMatrix m = pathReferencePlacement(skin, d, segment);
            // The factor (align + 1) / 2 maps -1, 0 and 1 to the fractions 0, 0.5 and 1 of the
            // chord. An align of 0 therefore expects (15, 5, 5).
            expectNear(transformed(inDonor, m), segment.startPoint + segment.chord * ((align + 1) / 2), 1e-9,
                       "centring point");
        }
    }
}

TEST(PathSegments, AFittedDonorSpansItsSegmentFromItsTopDown)
{
    TPathSkinProps skin;
    skin.donCen = sdcAbsCen;
    const TPathSegment segment = segmentAlongX();
    const TMatrix m = pathReferencePlacement(skin, pathDonorTransform(skin, donorBox(), segment.length()), segment);
    // The points at x = 2 and z = 2 lie on the box's centre line, which sdcAbsCen puts on the
    // chord. Up in the donor is against the path, so its top at y = 20 meets the segment's start
    // and its bottom at y = -4 the end.
    expectNear(transformed({2, 20, 2}, m), segment.startPoint, 1e-9, "top");
    expectNear(transformed({2, -4, 2}, m), segment.endPoint, 1e-9, "bottom");
}

TEST(PathSegments, FinalScaleSetsTheDonorsStretchAlongY)
{
    struct Case {
        int donFinScale;
        TLength donYSize;
        TPathDonorBox box;
        double stretch;
    };
    // This box has no height, so there is nothing to divide the segment's length by; the stretch
    // must fall back to 1 and keep the matrix finite.
    const TPathDonorBox flat = {{-1, 2, -1}, {1, 2, 1}};
    const Case cases[] = {
        {sfsFitDon2Seg, {TLength::percent, 100}, donorBox(), 20.0 / 24},
        // segSize 50 % of the donor size 24 is 12: the donor grows by what the segment outgrew its size.
        {sfsSegMerge, {TLength::percent, 100}, donorBox(), (24 - 12 + 20) / 24.0},
        {sfsNone, {TLength::percent, 200}, donorBox(), 2},
        {sfsNone, {TLength::ldu, 6}, donorBox(), 0.25},
        {sfsFitDon2Seg, {TLength::percent, 100}, flat, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.donFinScale);
        TPathSkinProps skin;
        skin.donCen = sdcPartCen;
        skin.donFinScale = k.donFinScale;
        skin.donYSize = k.donYSize;
        skin.segSize = {TLength::percent, 50};
        const TMatrix d = pathDonorTransform(skin, k.box, 20);
        // With donOri left at identity, element 5 is the Y scale alone. For sfsSegMerge it is 32 /
        // 24, for a donYSize of 6 units it is 6 / 24.
        EXPECT_NEAR(d.m[5], k.stretch, 1e-12);
        EXPECT_TRUE(std::isfinite(d.determinant()));
    }
}

TEST(PathSegments, DynamicReferencesTurnFromTheStartToTheEndFrame)
{
    struct Case {
        int donPlace;
        double align;
        TMatrix frame;
    };
    const TPathSegment segment = segmentAlongX();
    // A static reference keeps the own frame whatever the alignment. A dynamic one turns with it,
    // from 45 degrees at -1 to 135 at 1, and at 0 reaches 90, which is the own frame again.
    const Case cases[] = {
        {spRefsStat, -1, segment.ownFrame},
        {spRefsStat, 1, segment.ownFrame},
        {spRefsDyn, -1, segment.startFrame},
        {spRefsDyn, 0, segment.ownFrame},
        {spRefsDyn, 1, segment.endFrame},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "donPlace " << k.donPlace << ", donYAlign " << k.align);
        TPathSkinProps skin;
        skin.donPlace = k.donPlace;
        skin.donYAlign = k.align;
        const TMatrix d = pathDonorTransform(skin, donorBox(), segment.length());
        TMatrix expected;
        // The donor's transform applies first and the frame second, so the donor is scaled along
        // its own Y axis before it is turned onto the path.
        expected.setMul(d, k.frame);
        // The turn between two frames is taken through single-precision quaternions.
        expectSameFrame(pathReferencePlacement(skin, d, segment), expected, "orientation", 1e-6);
    }
}

TEST(PathSegments, OnlyACertifiedMeshKnowsItsCopiesAreMirrored)
{
    TMatrix mirror;
    // A negative scale on one axis flips the handedness. The expectations show that this alone is
    // not enough: the first argument, whether the mesh is certified, must be true as well, and a
    // certified mesh under the identity is not mirrored.
    mirror.setScale(-1, 1, 1);
    EXPECT_TRUE(pathDonorMirrored(true, mirror));
    EXPECT_FALSE(pathDonorMirrored(false, mirror));
    EXPECT_FALSE(pathDonorMirrored(true, TMatrix()));
}

}  // namespace

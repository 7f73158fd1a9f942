// How long a path part is made: the choice of its length constraint, the
// caps' extras, the skins' groups and segment counts, and their scaling to
// the target or the cut where they cannot reach it.
#include <gtest/gtest.h>

#include "base/logger.h"
#include "flex/path_length_fit.h"

namespace {

// The target is read in the given unit, LDraw units by default, while the margin brings its own
// unit, so one constraint can mix them, such as 80 mm with a margin in percent.
TPathLengthSpec lengthSpec(double target, TLength margin, const char* label, int unit = TLength::ldu)
{
    TPathLengthSpec spec;
    spec.lenTarget = TLength(unit, target);
    spec.lenMargin = margin;
    spec.label = label;
    return spec;
}

// Builds a skin whose sizes are already resolved. The tolerance is an absolute amount on either
// side of the segment size: skin(10, 4, 0, 0.5) is four segments of 9.5 to 10.5 each. With a
// tolerance of 0, hasTolerance is false and segMin equals segMax. A count of 0 leaves the number
// of segments free, so the skin fills whatever length it is given.
TPathSkinSpec skin(double segSize, int count = 0, int group = 0, double tolerance = 0)
{
    TPathSkinSpec s;
    s.segSize = segSize;
    s.segsCnt = count;
    s.segsGrp = group;
    s.hasTolerance = tolerance > 0;
    s.segMin = segSize - tolerance;
    s.segMax = segSize + tolerance;
    return s;
}

TEST(PathLengthFit, ConstraintFitsWithinItsMarginBothEndsIncluded)
{
    struct Case {
        TPathLengthSpec spec;
        double length;
        bool fits;
        double distance;
        bool any;
    };
    // 5 % of 200 is 10, so 190 and 210 lie exactly on the edges and still fit, while 189.9 misses
    // by 10.1. In the millimetre case 80 mm is 200 units and 2 mm is 5, so 205 is again on the
    // edge. A target of 0 reports anyLength and leaves fits false, so a caller has to look at both
    // flags.
    const Case cases[] = {
        {lengthSpec(200, {TLength::percent, 5}, ""), 190, true, 10, false},
        {lengthSpec(200, {TLength::percent, 5}, ""), 210, true, 10, false},
        {lengthSpec(200, {TLength::percent, 5}, ""), 189.9, false, 10.1, false},
        {lengthSpec(80, {TLength::mm, 2}, "", TLength::mm), 205, true, 5, false},
        {lengthSpec(0, {TLength::percent, 5}, ""), 0, false, 0, true},
    };
    for (const Case& k : cases) {
        const TPathLengthSpec::TFit fit = k.spec.fitTest(k.length);
        EXPECT_EQ(fit.fits, k.fits) << k.length;
        EXPECT_NEAR(fit.distance, k.distance, 1e-9) << k.length;
        EXPECT_EQ(fit.anyLength, k.any) << k.length;
    }
}

TEST(PathLengthFit, ChoosesTheBestFitTheAnyLengthOrTheNearestConstraint)
{
    // The margins of fits200 and wide200 cover the same range, 190 to 210, one given as a share
    // and the other in units. At a curve of 195 the first three constraints are off by 5, 105 and
    // 1.
    const TPathLengthSpec fits200 = lengthSpec(200, {TLength::percent, 5}, "200");
    const TPathLengthSpec far300 = lengthSpec(300, {TLength::ldu, 10}, "300 (far.dat)");
    const TPathLengthSpec fits196 = lengthSpec(196, {TLength::ldu, 10}, "196");
    const TPathLengthSpec wide200 = lengthSpec(200, {TLength::ldu, 10}, "wide 200");
    const TPathLengthSpec any = lengthSpec(0, {TLength::percent, 5}, "All lengths");
    struct Case {
        const char* name;
        std::vector<TPathLengthSpec> specs;
        double curve;
        double extras;
        int index;
        double target;
        int code;
        const char* text;
    };
    // Each index refers to the list of that case. In "closer fit wins" both constraints accept
    // 195, and the one at 196 is chosen because it is 1 away instead of 5. In "a fit beats any
    // length" the any-length entry stands first, which shows that list order does not decide. An
    // empty list gives index -1 and keeps the curve's own length as target. In the last case the
    // extras make the tested length 350.005, which does not fit, yet the target stays at 300.005.
    const Case cases[] = {
        {"fits", {fits200}, 195, 0, 0, 195, pscLengthFits,
         "Length fits the \"200\" path_length constrain, full length will be used."},
        {"nearest", {far300}, 195, 0, 0, 310, pscNearestLength,
         "No suitable path_length meta found for given length, using nearest one (\"300 (far.dat)\") instead, "
         "resulting part will be not be optimal and or flawed."},
        {"closer fit wins", {wide200, fits196}, 195, 0, 1, 195, pscLengthFits,
         "Length fits the \"196\" path_length constrain, full length will be used."},
        {"any length", {any}, 195, 0, 0, 195, pscLengthFits,
         "Length fits the \"All lengths\" path_length constrain, full length will be used."},
        {"a fit beats any length", {any, fits200}, 195, 0, 1, 195, pscLengthFits,
         "Length fits the \"200\" path_length constrain, full length will be used."},
        {"none", {}, 195, 0, -1, 195, pscNoLengthMetas,
         "No path_length meta's available, no length constrains will be applied."},
        // The extras count for the test only: 185 + 10 fits 200 +- 5 %.
        {"extras", {fits200}, 185, 10, 0, 185, pscLengthFits,
         "Length fits the \"200\" path_length constrain, full length will be used."},
        {"nearest is the curve already", {lengthSpec(300, {TLength::ldu, 0}, "300")}, 300.005, 50, 0, 300.005,
         pscNearestLength, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TPathStatus status;
        const TPathLengthChoice choice = selectLengthConstraint(k.specs, k.curve, k.extras, status);
        EXPECT_EQ(choice.index, k.index);
        EXPECT_NEAR(choice.targetLength, k.target, 1e-9);
        ASSERT_TRUE(status.has(k.code));
        // A case without a text checks the code alone and leaves the wording open.
        if (k.text) EXPECT_EQ(status.textOf(k.code), k.text);
        // Falling back to the nearest constraint, or having none at all, is reported but does not
        // count as a failure.
        EXPECT_TRUE(status.ok());
    }
}

TEST(PathLengthFit, CapsAndTheDisplayCorrectionAddToTheLength)
{
    // 4 mm is 10 units, and the expected start stays at 10: the 2 unit cap of the same group is
    // not added on top. The end cap of -3 gives 0 instead of shortening the path, and the cap in
    // group 7 counts for neither end.
    const std::vector<TPathCapSpec> caps = {
        {pcgStart, {TLength::mm, 4}}, {pcgStart, {TLength::ldu, 2}}, {pcgEnd, {TLength::ldu, -3}}, {7, {TLength::ldu, 50}}};
    struct Case {
        int kind;
        int correction;
        double expected;
    };
    // Corrections in segments or links are taken as plain numbers, while a pldL correction of 1
    // becomes 2.5 units. The unknown kind 9 gives 0, so the total is then the caps' 10 alone.
    const Case cases[] = {{pldMm, 2, 5}, {pldLdu, 2, 5}, {pldL, 1, 2.5}, {pldSegs, 2, 2}, {pldLinks, 3, 3}, {9, 2, 0}};
    for (const Case& k : cases) {
        const TPathLengthExtras extras = pathLengthExtras(caps, k.kind, k.correction);
        EXPECT_EQ(extras.start, 10) << k.kind;
        EXPECT_EQ(extras.end, 0) << k.kind;
        EXPECT_EQ(extras.correction, k.expected) << k.kind;
        EXPECT_EQ(extras.total(), 10 + k.expected) << k.kind;
    }
}

TEST(PathLengthFit, SkinSizesResolveFromTheDonorHeight)
{
    TPathSkinProps props;
    props.donYSize = {TLength::percent, 100};
    props.segSize = {TLength::percent, 50};
    props.segSizeTol = {TLength::percent, 5};
    props.segsCnt = 3;
    props.segsGrp = 2;
    // The percentages build on each other: 100 % of the donor height 40 is 40, 50 % of that is a
    // segment of 20, and 5 % of the segment is 1, which gives the range 19 to 21.
    TPathSkinSpec s = TPathSkinSpec::resolve(props, 40);
    EXPECT_EQ(s.segSize, 20);
    EXPECT_TRUE(s.hasTolerance);
    EXPECT_EQ(s.segMin, 19);
    EXPECT_EQ(s.segMax, 21);
    EXPECT_EQ(s.segsCnt, 3);
    EXPECT_EQ(s.segsGrp, 2);
    // Too small a segment is taken as 2; no tolerance keeps it exactly.
    props.segSize = {TLength::ldu, 0.3};
    // With no tolerance both limits follow the replaced size, so they are 2 as well and not the
    // 0.3 asked for.
    props.segSizeTol = {TLength::percent, 0};
    s = TPathSkinSpec::resolve(props, 40);
    EXPECT_EQ(s.segSize, 2);
    EXPECT_FALSE(s.hasTolerance);
    EXPECT_EQ(s.segMin, 2);
    EXPECT_EQ(s.segMax, 2);
    // An unknown donor leaves a size of 2 rather than nothing.
    props.segSize = {TLength::percent, 100};
    EXPECT_EQ(TPathSkinSpec::resolve(props, 0).segSize, 2);
}

TEST(PathLengthFit, SkinsGroupByNumberAndByFixedOrFreeCount)
{
    struct Case {
        const char* name;
        std::vector<TPathSkinSpec> skins;
        std::vector<size_t> groupSizes;
    };
    // Skins share a group if they carry the same positive number, are neighbours, and both have a
    // fixed count or both a free one. In the last case the numbers run 1, 2, 1, and the third skin
    // starts a new group instead of going back to the first.
    const Case cases[] = {
        {"equal positive numbers", {skin(10, 0, 2), skin(5, 0, 2)}, {2}},
        {"fixed and free count", {skin(10, 0, 2), skin(5, 3, 2)}, {1, 1}},
        {"number 0 stands alone", {skin(10, 0, 0), skin(5, 0, 0)}, {1, 1}},
        {"only neighbours join", {skin(10, 0, 1), skin(5, 0, 2), skin(5, 0, 1)}, {1, 1, 1}},
    };
    for (const Case& k : cases) {
        TPathLengthFit fit;
        fit.groupSkins(k.skins);
        ASSERT_EQ(fit.skinGroups.size(), k.groupSizes.size()) << k.name;
        for (size_t g = 0; g < k.groupSizes.size(); ++g) {
            EXPECT_EQ(fit.skinGroups[g].skins.size(), k.groupSizes[g]) << k.name;
        }
    }
}

TEST(PathLengthFit, FillingEarnsASegmentForMoreThanHalfOfIt)
{
    struct Case {
        std::vector<double> segs;
        double share;
        std::vector<int> counts;
        double used;
    };
    // The skins of a group take turns. For a share of 37, two rounds of 10 and 5 use 30, and the 7
    // left earns another 10, so the counts are 3 and 2 and the 40 used runs past the share. For 44
    // the same steps leave 4, enough for a third 5, which makes 45. A negative share gives a count
    // of 0, not a negative one.
    const Case cases[] = {
        {{10}, 45.6, {5}, 50},
        {{10}, 45.4, {4}, 40},
        {{10, 5}, 37, {3, 2}, 40},
        {{10, 5}, 44, {3, 3}, 45},
        {{10}, -20, {0}, 0},
    };
    for (const Case& k : cases) {
        TPathSkinGroup group;
        // segCounts follows the order in which the skins are added, so the expected counts line up
        // with the segment sizes of the case.
        for (size_t i = 0; i < k.segs.size(); ++i) group.addSkin(static_cast<int>(i), skin(k.segs[i]));
        EXPECT_NEAR(group.fillLength(k.share), k.used, 1e-9) << k.share;
        EXPECT_EQ(group.segCounts, k.counts) << k.share;
    }
}

TEST(PathLengthFit, FillGroupsShareWhatTheFixedGroupsLeave)
{
    TPathLengthFit fit;
    fit.targetLength = 100;
    // All three skins have number 0, so each is a group of its own: fill, fixed, fill. The fixed
    // one stands in the middle, yet its 3 x 10 is taken off the target before either fill group
    // gets its share.
    fit.groupSkins({skin(7), skin(10, 3, 0), skin(9)});
    fit.calcNativeLength();
    EXPECT_EQ(fit.fixedLength, 30);
    // The first fill group gets half of 70; the second what the first left.
    EXPECT_EQ(fit.skinGroups[0].segCounts[0], 5);
    // The first group used 5 x 7 = 35 and leaves 35. Three nines make 27, and the remaining 8
    // earns a fourth, so this group uses 36. The fill length is then 71 and the native length 101,
    // one more than the target.
    EXPECT_EQ(fit.skinGroups[2].segCounts[0], 4);
    EXPECT_EQ(fit.fillLength, 71);
    EXPECT_EQ(fit.nativeLength, 101);
}

TEST(PathLengthFit, SegmentsScaleWithinTheirToleranceOrThePathIsCutShort)
{
    struct Case {
        const char* name;
        std::vector<TPathSkinSpec> skins;
        double target;
        double drawn;
        double scaledLength;
        bool scaled;
        bool truncated;
        int code;
        const char* text;
    };
    // In "scaled" 41 / 40 is 102.5 %, so segments of 10.25 stay below their limit of 10.5. For a
    // target of 50 they stop at that limit, 4 x 10.5 = 42, so the path is both scaled and
    // truncated. Without a tolerance the segments keep their 50 and only the drawn length is cut
    // to 45. The fill case takes five tens for 47 and brings them to 9.4 each, inside 9 to 11.
    const Case cases[] = {
        {"native within 0.1", {skin(10, 4, 0, 0.5)}, 40.05, 40.05, 40.05, false, false, 0, nullptr},
        {"scaled", {skin(10, 4, 0, 0.5)}, 41, 41, 41, true, false, pscScaled, "Segments scaled to 41.000000 (102.500000%)"},
        {"beyond the tolerance", {skin(10, 4, 0, 0.5)}, 50, 42, 42, true, true, pscTruncated,
         "Could not scale segments to target length, path truncated to 42.000000"},
        {"no tolerance, too long", {skin(10, 5)}, 45, 45, 50, false, true, pscTruncated,
         "Could not scale segments to target length, path truncated to 45.000000"},
        {"fill, stretched", {skin(10, 0, 0, 1)}, 47, 47, 47, true, false, pscScaled, nullptr},
        {"two groups share the scaling", {skin(10, 2, 0, 1), skin(5, 0, 0, 0.5)}, 43, 43, 43, true, false, pscScaled,
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TPathLengthFit fit;
        const TPathStatus status = fit.layout(k.skins, k.target);
        EXPECT_TRUE(status.has(pscNativeLength));
        EXPECT_NEAR(fit.drawnLength, k.drawn, 1e-9);
        EXPECT_NEAR(fit.scaledLength, k.scaledLength, 1e-9);
        EXPECT_EQ(fit.scaled, k.scaled);
        EXPECT_EQ(fit.truncated, k.truncated);
        // A code of 0 stands for a layout that needed no adjustment, so neither scaling nor
        // truncation may be reported.
        if (k.code) {
            ASSERT_TRUE(status.has(k.code));
            if (k.text) EXPECT_EQ(status.textOf(k.code), k.text);
        } else {
            EXPECT_FALSE(status.has(pscScaled) || status.has(pscTruncated));
        }
        // What the segments add up to: the native length when it was near enough.
        double sum = 0;
        for (const TPathSkinGroup& g : fit.skinGroups) sum += g.length();
        EXPECT_NEAR(sum, k.scaled || k.truncated ? k.scaledLength : fit.nativeLength, 1e-9);
    }
}

TEST(PathLengthFit, PathWithoutSkinsSaysSoAndHasNoGroups)
{
    TPathLengthFit fit;
    const TPathStatus status = fit.layout({}, 100);
    EXPECT_TRUE(fit.skinGroups.empty());
    EXPECT_EQ(status.textOf(pscNoSkins), "Path has no skin, only the raw form for this part will be rendered.");
    // A path without skins is still laid out; the message is the first in the status and is only a
    // warning.
    EXPECT_EQ(status.messages.front().level, logLevelWarning);
}

}  // namespace

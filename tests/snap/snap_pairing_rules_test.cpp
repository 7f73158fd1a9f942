// The pairing rules of cylinder, clip and finger snap items: which section
// shapes fit, the offsets along the axis a pair allows, where the moving
// item goes among them and the rotation steps of axles in axle holes. The
// items are made from snap meta lines as the parts' files write them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ldraw/lines/vornik_meta_fixture.h"
#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_kinds.h"
#include "snap/snap_match_context.h"
#include "snap/snap_pairing_rules.h"
#include "snap/vnk_snap_clp_meta_line.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_fgr_meta_line.h"

namespace {

using namespace vornik::test;

using TIntervals = std::vector<std::pair<int, int>>;

TIntervals intervalsOf(const TSnapMatchContext& context)
{
    TIntervals out;
    for (const TSnapInterval& interval : context.allowedOffsets) out.emplace_back(interval.low, interval.high);
    return out;
}

class SnapPairingRules : public VornikMetaTest {
protected:
    template <class TItem, class TMeta>
    std::unique_ptr<TItem> item(const std::string& text)
    {
        lines.push_back(load(text.c_str(), &log));
        auto* meta = dynamic_cast<TMeta*>(lines.back().get());
        EXPECT_NE(meta, nullptr) << text;
        return meta ? std::make_unique<TItem>(*meta, TMatrix()) : nullptr;
    }
    std::unique_ptr<TSnapInfoCyl> cyl(const std::string& keys)
    {
        return item<TSnapInfoCyl, TVNKSnapCylMetaLine>("0 !VORNIK SNAP_CYL " + keys);
    }
    std::unique_ptr<TSnapInfoClp> clp(const std::string& keys)
    {
        return item<TSnapInfoClp, TVNKSnapClpMetaLine>("0 !VORNIK SNAP_CLP " + keys);
    }
    std::unique_ptr<TSnapInfoFgr> fgr(const std::string& keys)
    {
        return item<TSnapInfoFgr, TVNKSnapFgrMetaLine>("0 !VORNIK SNAP_FGR " + keys);
    }
    // The rule of the pair, not flipped, wishing the moving item at offset 0.
    bool pairs(const TSnapInfo& moving, const TSnapInfo& candidate, TSnapMatchContext& context, int direction = 0)
    {
        context.allowedOffsets.clear();
        return applyPairingRule(moving, candidate, context, direction);
    }

    std::vector<std::unique_ptr<TLDLine>> lines;
};

TEST_F(SnapPairingRules, SectionShapesFitByTheirFactorAndRadius)
{
    struct Case {
        int maleShape;
        int maleRadius;
        int femaleShape;
        int femaleRadius;
        bool integer;
        bool strict;
        bool passes;
    };
    const Case cases[] = {
        // an axle in a round hole and in an axle hole of its radius
        {ssAxle, 400, ssRound, 400, true, true, true},
        {ssAxle, 400, ssAxle, 400, true, true, true},
        // a round pin of radius 4 in an axle hole of radius 6: 600 x 0.6666
        // is 399.96, 399 after truncation
        {ssRound, 400, ssAxle, 600, true, true, true},
        {ssRound, 500, ssAxle, 600, false, false, false},
        // a square never enters a round or an axle hole
        {ssSquare, 400, ssRound, 400, false, false, false},
        {ssSquare, 400, ssAxle, 400, false, false, false},
        {ssSquare, 400, ssSquare, 400, true, true, true},
        // factor 1: the whole numbers must be equal, the strict test takes any
        {ssRound, 400, ssRound, 500, false, true, true},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.maleShape) + " in " + std::to_string(c.femaleShape) + " radius " +
                               std::to_string(c.maleRadius);
        EXPECT_EQ(sectionsFitInteger(c.maleShape, c.maleRadius, c.femaleShape, c.femaleRadius), c.integer) << at;
        EXPECT_EQ(sectionsFitStrict(c.maleShape, c.maleRadius, c.femaleShape, c.femaleRadius), c.strict) << at;
        EXPECT_EQ(sectionsPass(c.maleShape, c.maleRadius, c.femaleShape, c.femaleRadius), c.passes) << at;
    }
}

TEST_F(SnapPairingRules, AxlesPinsAndSquaresGoIntoTheHolesTheirSectionsFit)
{
    struct Case {
        std::string moving;
        std::string candidate;
        bool pairs;
        double rotationStep;   // 0: turns freely
    };
    const Case cases[] = {
        {"[gender=M] [caps=none] [secs=A 4 20]", "[gender=F] [caps=none] [secs=R 4 20]", true, 0.0},
        {"[gender=M] [caps=none] [secs=A 4 20]", "[gender=F] [caps=none] [secs=A 4 20]", true, 90.0},
        // the hole moving onto the axle turns in the same steps
        {"[gender=F] [caps=none] [secs=A 4 20]", "[gender=M] [caps=none] [secs=A 4 20]", true, 90.0},
        {"[gender=M] [caps=none] [secs=R 4 20]", "[gender=F] [caps=none] [secs=A 6 20]", true, 0.0},
        // the same pin as two sections goes by the multi-section rule
        {"[gender=M] [caps=none] [secs=R 4 10 R 4 10]", "[gender=F] [caps=none] [secs=A 6 20]", true, 0.0},
        {"[gender=M] [caps=none] [secs=S 4 20]", "[gender=F] [caps=none] [secs=R 4 20]", false, 0.0},
        {"[gender=M] [caps=none] [secs=S 4 10 S 4 10]", "[gender=F] [caps=none] [secs=A 4 20]", false, 0.0},
    };
    for (const Case& c : cases) {
        auto moving = cyl(c.moving);
        auto candidate = cyl(c.candidate);
        TSnapMatchContext context;
        context.candidateItem = candidate.get();
        EXPECT_EQ(pairs(*moving, *candidate, context), c.pairs) << c.moving << " into " << c.candidate;
        if (!c.pairs) continue;
        double step = 0.0;
        EXPECT_EQ(moving->getRotationStep(context, step), c.rotationStep > 0.0) << c.moving << " into " << c.candidate;
        if (c.rotationStep > 0.0) EXPECT_EQ(step, c.rotationStep) << c.moving;
    }
}

TEST_F(SnapPairingRules, CapsKeepTheMovingCylinderOnItsSide)
{
    struct Case {
        std::string moving;
        std::string candidate;
        TIntervals allowed;   // empty: no pair
    };
    const Case cases[] = {
        // open at both ends: from fully before the hole to fully behind it
        {"[gender=M] [caps=none] [secs=R 4 10]", "[gender=F] [caps=none] [secs=R 4 20]", {{-1000, 2000}}},
        // a stud (capped at its start) in an anti-stud (capped at its end)
        {"[gender=M] [caps=one] [secs=R 6 4]", "[gender=F] [caps=one] [secs=R 6 4]", {{-400, 0}}},
        // the anti-stud moving onto the stud
        {"[gender=F] [caps=one] [secs=R 6 4]", "[gender=M] [caps=one] [secs=R 6 4]", {{0, 400}}},
        // a pin capped at its start in a hole closed at its end
        {"[gender=M] [caps=A] [secs=R 4 10]", "[gender=F] [caps=B] [secs=R 4 20]", {{-1000, 0}}},
        // both ends capped: nothing enters from either side
        {"[gender=M] [caps=two] [secs=R 4 30]", "[gender=F] [caps=none] [secs=R 4 20]", {}},
    };
    for (const Case& c : cases) {
        auto moving = cyl(c.moving);
        auto candidate = cyl(c.candidate);
        TSnapMatchContext context;
        const bool paired = pairs(*moving, *candidate, context);
        EXPECT_EQ(paired, !c.allowed.empty()) << c.moving << " on " << c.candidate;
        if (paired) EXPECT_EQ(intervalsOf(context), c.allowed) << c.moving << " on " << c.candidate;
    }
}

TEST_F(SnapPairingRules, ACylinderCappedAtBothEndsSpansTheCandidateOrNothing)
{
    auto shorter = cyl("[gender=F] [caps=two] [secs=R 4 10]");
    auto longer = cyl("[gender=F] [caps=two] [secs=R 4 30]");
    int low = 0;
    int high = 0;
    for (bool flipped : {false, true}) {
        EXPECT_FALSE(cylCapRange(*shorter, flipped, 2000, low, high)) << flipped;
        ASSERT_TRUE(cylCapRange(*longer, flipped, 2000, low, high)) << flipped;
        EXPECT_EQ(low, -1000);
        EXPECT_EQ(high, 0);
    }
    // one cap: the capped end stays out of the candidate, flipped or not
    auto endCapped = cyl("[gender=M] [caps=B] [secs=R 4 10]");
    ASSERT_TRUE(cylCapRange(*endCapped, false, 2000, low, high));
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(1000, 2000));
    ASSERT_TRUE(cylCapRange(*endCapped, true, 2000, low, high));
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(-1000, 0));
}

TEST_F(SnapPairingRules, AClipStaysWithinABarWhoseFarEndIsCapped)
{
    auto clip = clp("[radius=4] [length=8]");
    struct Case {
        std::string bar;
        TIntervals allowed;
    };
    const Case cases[] = {
        {"[gender=M] [caps=B] [secs=R 4 40]", {{-800, 3200}}},
        {"[gender=M] [caps=two] [secs=R 4 40]", {{0, 3200}}},
        {"[gender=M] [caps=none] [secs=R 4 40]", {{-800, 4000}}},
        // only the section of the clip's radius holds it
        // (the clip may reach over the neighbours as long as it touches the section)
        {"[gender=M] [caps=two] [secs=R 6 10 R 4 20 R 6 10]", {{200, 3000}}},
        {"[gender=M] [caps=none] [secs=R 6 40]", {}},
    };
    for (const Case& c : cases) {
        auto bar = cyl(c.bar);
        TSnapMatchContext context;
        const bool paired = pairs(*clip, *bar, context);
        EXPECT_EQ(paired, !c.allowed.empty()) << c.bar;
        if (!paired) continue;
        EXPECT_EQ(intervalsOf(context), c.allowed) << c.bar;
        // pulled far along the bar, the clip stops at the bar's end
        context.desiredOffset = 100000;
        EXPECT_EQ(context.chooseOffset(clip->canSlide(), 0, 0, clip->getLength(), bar->getLength()),
                  c.allowed.back().second)
            << c.bar;
    }
    // the bar moving into the clip
    auto bar = cyl("[gender=M] [caps=B] [secs=R 4 40]");
    TSnapMatchContext context;
    ASSERT_TRUE(pairs(*bar, *clip, context));
    EXPECT_EQ(intervalsOf(context), (TIntervals{{-3200, 800}}));
}

TEST_F(SnapPairingRules, ASlidingItemMovesInSlideStepsFromTheReferenceOffsets)
{
    struct Case {
        int slideStep;   // hundredths; 0 while the grid does not snap
        int desired;
        int movingRef;
        int candidateRef;
        int chosen;
    };
    const Case cases[] = {
        // grid "Relative" with a slide step of 10
        {1000, 1234, 0, 0, 1000},
        {1000, 1600, 0, 0, 2000},
        {1000, -2600, 0, 0, -3000},
        // counted from the reference offsets: a centred clip of 8 on a bar
        {1000, 1234, 400, 0, 1600},
        // grid snapping off: the pointer's wish within the range
        {0, 1234, 0, 0, 1234},
        {0, 9000, 0, 0, 4000},
    };
    for (const Case& c : cases) {
        TSnapMatchContext context;
        context.slideStep = c.slideStep;
        context.desiredOffset = c.desired;
        context.addInterval(-4000, 4000);
        EXPECT_EQ(context.chooseOffset(true, c.movingRef, c.candidateRef, 800, 4000), c.chosen)
            << c.slideStep << " " << c.desired;
    }
}

TEST_F(SnapPairingRules, ANonSlidingItemGoesFlushWithTheNearerEndOfItsCandidate)
{
    // a pin of 10 in a hole of 20; on equal distance the end wins
    struct Case {
        int desired;
        int chosen;
    };
    for (const Case& c : {Case{300, 0}, Case{-200, 0}, Case{700, 1000}, Case{500, 1000}, Case{2500, 1000}}) {
        TSnapMatchContext context;
        context.desiredOffset = c.desired;
        context.addInterval(-1000, 2000);
        EXPECT_EQ(context.chooseOffset(false, 0, 0, 1000, 2000), c.chosen) << c.desired;
    }
    // outside every interval: the nearest end point, the upper one on equal
    // distance, a later interval's only when strictly nearer
    TSnapMatchContext context;
    context.desiredOffset = 0;
    context.addInterval(100, 200);
    context.addInterval(-300, -100);
    EXPECT_EQ(context.chooseOffset(true, 0, 0, 0, 0), 100);
    context.extraOffset = 5;
    EXPECT_EQ(context.chooseOffset(true, 0, 0, 0, 0), 105) << "the extra offset comes on top";
    context.allowedOffsets.clear();
    EXPECT_EQ(context.chooseOffset(true, 0, 0, 0, 0), 5) << "no interval: the extra offset alone";
}

TEST_F(SnapPairingRules, IntervalsAreCutAndSplitKeepingTheirEndPoints)
{
    struct Case {
        TIntervals before;
        std::pair<int, int> subtract;
        TIntervals after;
    };
    const Case cases[] = {
        {{{0, 100}}, {20, 40}, {{0, 20}, {40, 100}}},
        {{{0, 100}}, {-10, 40}, {{40, 100}}},
        {{{0, 100}}, {60, 200}, {{0, 60}}},
        {{{0, 100}}, {-10, 200}, {}},
        {{{0, 100}}, {100, 200}, {{0, 100}}},
        {{{0, 10}, {20, 30}}, {5, 25}, {{0, 5}, {25, 30}}},
    };
    for (const Case& c : cases) {
        TSnapMatchContext context;
        for (const auto& [low, high] : c.before) context.addInterval(low, high);
        context.subtractInterval(c.subtract.first, c.subtract.second);
        TIntervals after = intervalsOf(context);
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, c.after) << c.subtract.first << ".." << c.subtract.second;
    }
    TSnapMatchContext context;
    context.addInterval(0, 100);
    context.addInterval(200, 300);
    context.addInterval(50, 40);
    EXPECT_EQ(intervalsOf(context).size(), 2u) << "an empty interval is never added";
    EXPECT_TRUE(context.clampIntervals(90, 250));
    EXPECT_EQ(intervalsOf(context), (TIntervals{{90, 100}, {200, 250}}));
    EXPECT_FALSE(context.clampIntervals(400, 500));
    EXPECT_TRUE(context.allowedOffsets.isEmpty());
}

TEST_F(SnapPairingRules, FingerSetsMeshOneBetweenTheOthersOrSideBySide)
{
    struct Case {
        std::string moving;
        std::string candidate;
        bool compatible;
        int direction;
        bool pairs;
        int extraOffset;
    };
    const Case cases[] = {
        // three fingers take the single one between their outer two
        {"[genderOfs=M] [seq=4 4 4]", "[genderOfs=M] [seq=4]", true, 1, true, -400},
        {"[genderOfs=M] [seq=4]", "[genderOfs=M] [seq=4 4 4]", true, -1, true, 400},
        {"[genderOfs=M] [seq=3 4 5]", "[genderOfs=M] [seq=4]", true, 1, true, -300},
        // the single finger must be as wide as the gap
        {"[genderOfs=M] [seq=4 4 4]", "[genderOfs=M] [seq=5]", false, 0, false, 0},
        {"[genderOfs=M] [seq=4 4]", "[genderOfs=M] [seq=4]", false, 0, false, 0},
        // other first genders: side by side when the totals are equal
        {"[genderOfs=M] [seq=4 4]", "[genderOfs=F] [seq=4 4]", true, 0, true, 0},
        {"[genderOfs=M] [seq=4 4]", "[genderOfs=F] [seq=6 2]", true, 0, true, 0},
        // a male cell of the candidate lies where the moving set has a male finger
        {"[genderOfs=M] [seq=4 4]", "[genderOfs=F] [seq=2 2 4]", true, 0, false, 0},
        {"[genderOfs=M] [seq=4 4]", "[genderOfs=F] [seq=4 4 4]", false, 0, false, 0},
        {"[genderOfs=M] [seq=4 4] [radius=6]", "[genderOfs=F] [seq=4 4] [radius=5]", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        auto moving = fgr(c.moving);
        auto candidate = fgr(c.candidate);
        int direction = 7;
        EXPECT_EQ(fingersCompatible(*moving, *candidate, direction), c.compatible) << c.moving << " / " << c.candidate;
        if (!c.compatible) continue;
        EXPECT_EQ(direction, c.direction) << c.moving << " / " << c.candidate;
        TSnapMatchContext context;
        EXPECT_EQ(pairs(*moving, *candidate, context, direction), c.pairs) << c.moving << " / " << c.candidate;
        if (!c.pairs) continue;
        EXPECT_EQ(context.extraOffset, c.extraOffset) << c.moving << " / " << c.candidate;
        EXPECT_TRUE(context.allowedOffsets.isEmpty());
        EXPECT_EQ(context.chooseOffset(false, 0, 0, moving->getLength(), candidate->getLength()), c.extraOffset);
    }
    // flipped, the extra offset is the width of the last finger
    auto moving = fgr("[genderOfs=M] [seq=3 4 5]");
    auto candidate = fgr("[genderOfs=M] [seq=4]");
    TSnapMatchContext context;
    context.flipped = true;
    ASSERT_TRUE(pairs(*moving, *candidate, context, 1));
    EXPECT_EQ(context.extraOffset, -500);
}

}  // namespace

/*
 * Decides whether two snap items fit along their common axis and where the moving one may then
 * sit. applyPairingRule picks the rule by the kinds of the pair. The cylinder and clip rules walk
 * the sections and put intervals of allowed offsets, held within the caps, into the context; the
 * finger rule compares the two sets cell by cell and gives only a fixed extra offset. The context
 * must carry the flip before a rule runs, and the desired offset before cylRotationStep reads it.
 */
#include "snap/snap_pairing_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_kinds.h"
#include "snap/snap_match_context.h"

namespace {

// Male section shape down, female across.
constexpr double fitFactors[ssCount][ssCount] = {
    {1.0, 0.6666, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0},
    {0.0, 0.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1.0, 1.0, 1.0, 1.0},
};

// Axles and squares in axle or square holes turn in quarter steps.
constexpr int quarterTurn = 90;
// How far two radii may differ in the fit tests: in hundredths after
// truncation, and as real hundredths.
constexpr int integerFitSlack = 4;
constexpr double realFitSlack = 0.1;

bool validShape(int shape) { return shape >= 0 && shape < ssCount; }

bool isLock(int shape) { return shape == ssLockNext || shape == ssLockPrev; }

// A section as the passing walk sees it: a lock takes the radius of the
// neighbour it samples.
int passingRadius(const TSnapInfoCyl& cyl, int section)
{
    // A lock that points past the end of the item has no neighbour to sample and keeps its own
    // radius.
    const int shape = cyl.sectionShapes[section];
    if (shape == ssLockNext && section + 1 < cyl.sectionCount) return cyl.sectionRadii[section + 1];
    if (shape == ssLockPrev && section > 0) return cyl.sectionRadii[section - 1];
    return cyl.sectionRadii[section];
}

// The section at the walk position counted from the moving item's low end
// along the candidate's axis: its start, or its end when flipped.
int fromLowEnd(const TSnapInfoCyl& cyl, int position, bool flipped)
{
    // With three sections and a flip, position 0 is section 2 and position 2 is section 0. The
    // walks add up lengths in this order, so their running sums are distances from the low end.
    return flipped ? cyl.sectionCount - 1 - position : position;
}

// The fit of a moving section with a candidate section, each in its gender's role.
bool pairFitsInteger(const TSnapInfoCyl& moving, int m, const TSnapInfoCyl& candidate, int c)
{
    // The fit factors are not symmetric, so the male section has to come first whichever item
    // moves.
    if (moving.male) {
        return sectionsFitInteger(moving.sectionShapes[m], moving.sectionRadii[m], candidate.sectionShapes[c],
                                  candidate.sectionRadii[c]);
    }
    return sectionsFitInteger(candidate.sectionShapes[c], candidate.sectionRadii[c], moving.sectionShapes[m],
                              moving.sectionRadii[m]);
}

// Whether the moving section passes through the candidate's sections from
// one end; when it does not, depth is how far it gets (the lengths of the
// candidate sections before the one that stops it).
bool passesThrough(const TSnapInfoCyl& moving, int m, const TSnapInfoCyl& candidate, bool fromStart, int& depth)
{
    // Depth grows only by sections already passed. A stop at the very first one leaves 0, which
    // walkInto reads as no entry from this side.
    depth = 0;
    for (int w = 0; w < candidate.sectionCount; w++) {
        const int c = fromStart ? w : candidate.sectionCount - 1 - w;
        const TSnapInfoCyl& male = moving.male ? moving : candidate;
        const TSnapInfoCyl& female = moving.male ? candidate : moving;
        const int maleSection = moving.male ? m : c;
        const int femaleSection = moving.male ? c : m;
        const int maleRadius = passingRadius(male, maleSection);
        const int femaleRadius = passingRadius(female, femaleSection);
        // The radii are compared first because sectionsPass accepts a pair of factor 1 without
        // looking at them. The sampled radii are used, so a lock is judged here by its neighbour's
        // width.
        if (maleRadius > femaleRadius || !sectionsPass(male.sectionShapes[maleSection], maleRadius,
                                                       female.sectionShapes[femaleSection], femaleRadius)) {
            return false;
        }
        depth += candidate.sectionLengths[c];
    }
    return true;
}

// The moving sections from their leading end (the high end when they enter
// at the candidate's start) against the candidate from that side; each one
// that gets stuck limits the offsets through limit(depth, lengths walked
// before it). False when the very first one cannot enter at all.
template <class TLimit>
bool walkInto(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, bool flipped, bool fromStart, TLimit limit)
{
    // The lengths of the moving sections ahead of the current one. A later section that stops at
    // depth 0 does not fail the walk: the item still enters by this much.
    int before = 0;
    for (int w = 0; w < moving.sectionCount; w++) {
        const int position = fromStart ? moving.sectionCount - 1 - w : w;
        const int m = fromLowEnd(moving, position, flipped);
        int depth = 0;
        if (!passesThrough(moving, m, candidate, fromStart, depth)) {
            if (w == 0 && depth == 0) return false;
            limit(depth, before);
        }
        before += moving.sectionLengths[m];
    }
    return true;
}

// For every pair of sections that fit, the offsets at which they overlap,
// within [low, high].
void addOverlaps(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, bool flipped, int low, int high,
                 TSnapMatchContext& context)
{
    int c = 0;
    for (int j = 0; j < candidate.sectionCount; j++) {
        const int e = candidate.sectionLengths[j];
        int p = 0;
        for (int position = 0; position < moving.sectionCount; position++) {
            const int m = fromLowEnd(moving, position, flipped);
            const int f = moving.sectionLengths[m];
            if (pairFitsInteger(moving, m, candidate, j)) {
                // The moving section covers offset + p to offset + p + f, the candidate's c to c +
                // e. With c 400, e 400, p 100 and f 200 they overlap at offsets from 100 to 700.
                context.addInterval(std::max(low, c - p - f), std::min(high, c + e - p));
            }
            p += f;
        }
        c += e;
    }
}

// A lock section may not overlap a section of the other item that is
// narrower than it (when the lock is male) or wider (female).
bool blocksLock(int lockRadius, bool lockMale, int otherRadius)
{
    return lockMale ? otherRadius < lockRadius : otherRadius > lockRadius;
}

// Takes out the offsets at which a lock of either item would lie over a section it may not
// overlap: first the moving item's locks, then the candidate's. It only narrows what addOverlaps
// has put in, so it must run after it, and gives false when nothing is left.
bool subtractLocks(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, bool flipped, TSnapMatchContext& context)
{
    int p = 0;
    for (int position = 0; position < moving.sectionCount; position++) {
        const int m = fromLowEnd(moving, position, flipped);
        const int d = moving.sectionLengths[m];
        if (isLock(moving.sectionShapes[m])) {
            int c = 0;
            for (int j = 0; j < candidate.sectionCount; j++) {
                const int e = candidate.sectionLengths[j];
                if (blocksLock(moving.sectionRadii[m], moving.male, candidate.sectionRadii[j])) {
                    // The same overlap span as in addOverlaps, but chosen by the bare radii:
                    // shapes play no part, and the lock counts with its own radius, not its
                    // neighbour's.
                    context.subtractInterval(c - p - d, c + e - p);
                }
                c += e;
            }
        }
        p += d;
    }
    if (context.allowedOffsets.isEmpty()) return false;
    int c = 0;
    for (int j = 0; j < candidate.sectionCount; j++) {
        const int d = candidate.sectionLengths[j];
        if (isLock(candidate.sectionShapes[j])) {
            int q = 0;
            for (int position = 0; position < moving.sectionCount; position++) {
                const int m = fromLowEnd(moving, position, flipped);
                const int f = moving.sectionLengths[m];
                if (blocksLock(candidate.sectionRadii[j], candidate.male, moving.sectionRadii[m])) {
                    // The roles are swapped here: c and d belong to the candidate's lock, q and f
                    // to the moving section, and the span is still an offset of the moving item.
                    context.subtractInterval(c - q - f, c + d - q);
                }
                q += f;
            }
        }
        c += d;
    }
    return !context.allowedOffsets.isEmpty();
}

// The caps on the side of the moving item that enters at the candidate's
// start (first) and at its end (second).
void enteringCaps(const TSnapInfoCyl& moving, bool flipped, bool& fromStart, bool& fromEnd)
{
    // Unflipped, the moving item's high end is its own end, and that is the one that goes in at
    // the candidate's start. A flip exchanges the two.
    fromStart = flipped ? moving.startCapped : moving.endCapped;
    fromEnd = flipped ? moving.endCapped : moving.startCapped;
}

// Lays the fingers from the first cell on, each over width / cell cells,
// the male flag toggling from finger to finger; false when a width is no
// whole number of cells or the fingers run past the cells.
bool layFingers(const TGrowArray<int>& widths, int first, int last, bool male, int cell, std::vector<char>& cells)
{
    // Widths 200, 100, 200 with a cell of 100 and a male first finger give the cells 1, 1, 0, 1,
    // 1. Cells beyond the last finger keep the value they came with. The cell must not be 0, which
    // fingerRule tests before it calls.
    size_t at = 0;
    for (int i = first; i <= last; i++) {
        if (widths[i] % cell != 0) return false;
        const size_t count = size_t(widths[i] / cell);
        if (at + count > cells.size()) return false;
        for (size_t k = 0; k < count; k++) cells[at + k] = male ? 1 : 0;
        at += count;
        male = !male;
    }
    return true;
}

}  // namespace

double secsFitFactor(int maleShape, int femaleShape)
{
    // A shape outside the table counts as no fit, so it never becomes an index.
    if (!validShape(maleShape) || !validShape(femaleShape)) return 0.0;
    return fitFactors[maleShape][femaleShape];
}

int secsRotStep(int maleShape, int femaleShape)
{
    // The order of the arguments matters: an axle in a square hole turns in quarters, while a
    // square male with an axle female gives 0.
    const bool quarter = (maleShape == ssAxle && (femaleShape == ssAxle || femaleShape == ssSquare)) ||
                         (maleShape == ssSquare && femaleShape == ssSquare);
    return quarter ? quarterTurn : 0;
}

bool sectionsFitInteger(int maleShape, int maleRadius, int femaleShape, int femaleRadius)
{
    const double f = secsFitFactor(maleShape, femaleShape);
    if (f == 0.0) return false;
    if (f == 1.0) return maleRadius == femaleRadius;
    // A female radius of 600 times 0.6666 is 399.96, cut to 399, so males from 395 to 403 fit.
    return std::abs(int(femaleRadius * f) - maleRadius) <= integerFitSlack;
}

bool sectionsFitStrict(int maleShape, int maleRadius, int femaleShape, int femaleRadius)
{
    const double f = secsFitFactor(maleShape, femaleShape);
    if (f <= 0.0) return false;
    if (f == 1.0) return true;
    // No truncation here, so the test is much tighter: for a female radius of 600 the target is
    // 399.96, which takes a male of 400 but not one of 399.
    return std::fabs(femaleRadius * f - maleRadius) < realFitSlack;
}

bool sectionsPass(int maleShape, int maleRadius, int femaleShape, int femaleRadius)
{
    const double f = secsFitFactor(maleShape, femaleShape);
    if (f <= 0.0) return false;
    if (f == 1.0) return true;
    // One-sided, unlike the fit tests: a male of any smaller radius passes too. A female radius of
    // 900 gives 599.94, and the slack lets a male of 600 through.
    return maleRadius <= femaleRadius * f + realFitSlack;
}

// Works out the range from the moving item's caps alone; the candidate's caps are the business of
// the rules. Without caps the range stays at plus and minus openOffset. Both bounds are written
// even when the result is false.
bool cylCapRange(const TSnapInfoCyl& moving, bool flipped, int candidateLength, int& low, int& high)
{
    const int L = moving.totalLength;
    const int Mc = candidateLength;
    low = -TSnapMatchContext::openOffset;
    high = TSnapMatchContext::openOffset;
    if (moving.startCapped && moving.endCapped) {
        // The candidate has to lie between the two caps: a length of 1000 on a candidate of 800
        // allows -200 to 0, and a moving item shorter than the candidate has no place.
        low = Mc - L;
        high = 0;
        return L >= Mc;
    }
    // The capped end stays outside the candidate on its side.
    const bool capAtLowEnd = flipped ? moving.endCapped : moving.startCapped;
    const bool capAtHighEnd = flipped ? moving.startCapped : moving.endCapped;
    // A cap at the high end must not come before the candidate's end, so offset + L is at least
    // Mc. A cap at the low end must not go past the candidate's start, so the offset is at most 0.
    if (capAtHighEnd) {
        low = Mc - L;
        high = Mc;
    } else if (capAtLowEnd) {
        low = -L;
        high = 0;
    }
    return true;
}

// With one section each, the strict fit settles the shapes and only the caps shape the interval.
// The male and female roles follow from the moving item's gender alone, so the candidate has to be
// of the other gender.
bool singleSectionRule(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, TSnapMatchContext& context)
{
    const TSnapInfoCyl& male = moving.male ? moving : candidate;
    const TSnapInfoCyl& female = moving.male ? candidate : moving;
    if (!sectionsFitStrict(male.sectionShapes[0], male.sectionRadii[0], female.sectionShapes[0],
                           female.sectionRadii[0])) {
        return false;
    }
    const int L = moving.totalLength;
    const int Mc = candidate.totalLength;
    bool capFromStart = false;
    bool capFromEnd = false;
    enteringCaps(moving, context.flipped, capFromStart, capFromEnd);
    // Entry from the start is tried first. A capped candidate end stops the moving item's high end
    // at Mc: a length of 400 in a candidate of 1000 gives -400 to 600. If the start is barred, the
    // item has to enter from the end, so one capped at both ends always fails.
    if (!capFromStart && !candidate.startCapped) {
        context.addInterval(-L, candidate.endCapped ? Mc - L : Mc);
    } else if (capFromEnd || candidate.endCapped) {
        return false;
    } else {
        context.addInterval(candidate.startCapped ? 0 : -L, Mc);
    }
    int low = 0;
    int high = 0;
    if (!cylCapRange(moving, context.flipped, Mc, low, high)) return false;
    return context.clampIntervals(low, high);
}

// Works from cheap to costly: any fitting pair at all, then entry from each side, then the locks,
// then the moving item's own caps. Each stage narrows what the one before left, and an empty set
// ends the rule.
bool multiSectionRule(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, TSnapMatchContext& context)
{
    bool anyFit = false;
    for (int m = 0; m < moving.sectionCount && !anyFit; m++) {
        for (int c = 0; c < candidate.sectionCount && !anyFit; c++) anyFit = pairFitsInteger(moving, m, candidate, c);
    }
    if (!anyFit) return false;
    // The test for an empty set further down decides whether the items fit, so intervals left from
    // an earlier pair would pass for a fit.
    context.allowedOffsets.clear();
    bool capFromStart = false;
    bool capFromEnd = false;
    enteringCaps(moving, context.flipped, capFromStart, capFromEnd);
    if (capFromStart && capFromEnd) return false;
    const bool flipped = context.flipped;
    const int L = moving.totalLength;
    const int Mc = candidate.totalLength;
    if (!capFromStart && !candidate.startCapped) {
        const int low = -L;
        int high = candidate.endCapped ? Mc - L : Mc;
        // Each stuck section lowers the highest offset. Take a thin leading section of 400 and a
        // wide one of 1000 on a candidate of 800 that the wide one cannot enter: depth 0 and
        // before 400 give 0 + 400 - 1400 = -1000, where the wide section ends right at the
        // candidate's start.
        const bool usable = walkInto(moving, candidate, flipped, true,
                                     [&](int depth, int before) { high = std::min(high, depth + before - L); });
        if (usable && high >= low) addOverlaps(moving, candidate, flipped, low, high, context);
    }
    // This side is walked as well, since the sections then meet in another order and may get stuck
    // elsewhere; the intervals of both sides add up. The limits mirror the first walk: the same
    // thin section leading into the 800 candidate gives 800 - 0 - 400 = 400 as the lowest offset.
    if (!capFromEnd && !candidate.endCapped) {
        int low = candidate.startCapped ? 0 : -L;
        const bool usable = walkInto(moving, candidate, flipped, false,
                                     [&](int depth, int before) { low = std::max(low, Mc - depth - before); });
        if (usable && Mc >= low) addOverlaps(moving, candidate, flipped, low, Mc, context);
    }
    if (context.allowedOffsets.isEmpty()) return false;
    if (!subtractLocks(moving, candidate, flipped, context)) return false;
    int low = 0;
    int high = 0;
    if (!cylCapRange(moving, flipped, Mc, low, high)) return false;
    return context.clampIntervals(low, high);
}

// The clip acts as a round female on the cylinder as male, and some section must have exactly its
// radius. Offsets are those of whichever item moves, so the bounds change places when the cylinder
// is the moving one.
bool clipRule(const TSnapInfoClp& clip, const TSnapInfoCyl& cylinder, bool clipMoving, TSnapMatchContext& context)
{
    const int r = clip.radius;
    bool radiusFound = false;
    for (int i = 0; i < cylinder.sectionCount && !radiusFound; i++) radiusFound = cylinder.sectionRadii[i] == r;
    if (!radiusFound) return false;
    const int Lk = clip.length;
    const int Yl = cylinder.totalLength;
    const bool flipped = context.flipped;
    int low = 0;
    int high = 0;
    if (clipMoving) {
        low = cylinder.startCapped ? 0 : -Lk;
        high = cylinder.endCapped ? Yl - Lk : Yl;
    } else {
        const bool farCapped = flipped ? cylinder.startCapped : cylinder.endCapped;
        const bool nearCapped = flipped ? cylinder.endCapped : cylinder.startCapped;
        // The clip may not slide past a cap. With a clip of 800 on a moving cylinder of 2000, a
        // cap at the cylinder's high end raises the lowest offset from -2000 to -1200, and a cap
        // at its low end cuts the highest from 800 to 0.
        low = farCapped ? Lk - Yl : -Yl;
        high = nearCapped ? 0 : Lk;
    }
    // A lock section never holds a clip.
    auto holdsClip = [&](int section) {
        const int shape = cylinder.sectionShapes[section];
        if (isLock(shape)) return false;
        const double f = secsFitFactor(shape, ssRound);
        return f > 0.0 && (f == 1.0 || std::fabs(f * r - cylinder.sectionRadii[section]) < realFitSlack);
    };
    // One section that holds the clip makes the whole range usable. When the caps leave no width
    // between low and high, the loop below decides instead.
    if (low < high && cylinder.sectionCount == 1 && holdsClip(0)) {
        context.addInterval(low, high);
        return true;
    }
    int a = 0;
    bool added = false;
    for (int i = 0; i < cylinder.sectionCount; i++) {
        const int length = cylinder.sectionLengths[i];
        const int b = a + length;
        if (cylinder.sectionRadii[i] == r && holdsClip(i)) {
            const int before = context.allowedOffsets.count;
            if (clipMoving) {
                // The clip has to overlap the section: on one from 500 to 900, a clip of 800 may
                // start anywhere from -300 to 900, as far as the caps allow.
                context.addInterval(std::max(low, a - Lk), std::min(high, b));
            } else if (flipped) {
                context.addInterval(std::max(low, -b), std::min(high, length + Lk + a - Yl));
            } else {
                // The same section seen from a moving cylinder that is not flipped: for 500 to 900
                // and a clip of 800 the offsets run from -900 to 300.
                context.addInterval(std::max(low, -b), std::min(high, Lk - a));
            }
            added = added || context.allowedOffsets.count > before;
        }
        a = b;
    }
    return added;
}

// Sets that begin with opposite genders lie side by side and need equal total lengths. Sets that
// begin with the same gender mesh only when one has exactly two fingers more and the other fills
// its inner length, as with 5 fingers round 3.
bool fingersCompatible(const TSnapInfoFgr& moving, const TSnapInfoFgr& candidate, int& direction)
{
    direction = 0;
    if (moving.radius != candidate.radius) return false;
    if (moving.male != candidate.male) return moving.totalLength == candidate.totalLength;
    const int movingCount = moving.fingerWidths.count;
    const int candidateCount = candidate.fingerWidths.count;
    if (std::abs(movingCount - candidateCount) != 2) return false;
    const bool movingHasMore = movingCount > candidateCount;
    const TSnapInfoFgr& fewer = movingHasMore ? candidate : moving;
    const TSnapInfoFgr& more = movingHasMore ? moving : candidate;
    if (fewer.totalLength != more.innerLength) return false;
    direction = movingHasMore ? 1 : -1;
    return true;
}

// Cuts the shared span into cells of the smaller step and lays both sets over them. It needs the
// direction from fingersCompatible for this same pair, and it leaves the allowed offsets alone.
bool fingerRule(const TSnapInfoFgr& moving, const TSnapInfoFgr& candidate, int direction, TSnapMatchContext& context)
{
    const int cell = std::min(moving.step, candidate.step);
    const TSnapInfoFgr& fewer = moving.fingerWidths.count < candidate.fingerWidths.count ? moving : candidate;
    const int span = direction == 0 ? moving.totalLength : fewer.totalLength;
    if (span <= 0 || cell <= 0 || span % cell != 0) return false;
    const int movingLast = moving.fingerWidths.count - 1;
    const int candidateLast = candidate.fingerWidths.count - 1;
    std::vector<char> movingCells(size_t(span / cell), 0);
    std::vector<char> candidateCells(size_t(span / cell), 0);
    bool laid = false;
    // Side by side, both sets are laid whole. Otherwise the set with more fingers is laid without
    // its two outer ones, so that both rows cover the same span.
    if (direction == 0) {
        laid = layFingers(moving.fingerWidths, 0, movingLast, moving.male, cell, movingCells) &&
               layFingers(candidate.fingerWidths, 0, candidateLast, candidate.male, cell, candidateCells);
    } else if (direction == 1) {
        laid = layFingers(moving.fingerWidths, 1, movingLast - 1, moving.male, cell, movingCells) &&
               layFingers(candidate.fingerWidths, 0, candidateLast, !candidate.male, cell, candidateCells);
    } else {
        laid = layFingers(moving.fingerWidths, 0, movingLast, !moving.male, cell, movingCells) &&
               layFingers(candidate.fingerWidths, 1, candidateLast - 1, candidate.male, cell, candidateCells);
    }
    if (!laid) return false;
    // A cell marked in both rows is a clash. Side by side with a cell of 100, male 200, 200 gives
    // 1, 1, 0, 0 and female 200, 200 gives 0, 0, 1, 1, which mesh; female 100, 300 gives 0, 1, 1,
    // 1 and clashes in the second cell.
    for (size_t i = 0; i < movingCells.size(); i++) {
        if (movingCells[i] && candidateCells[i]) return false;
    }
    const bool flipped = context.flipped;
    // The shift is the width of one outer finger. With a first finger of 200 and no flip, a moving
    // set between the candidate's fingers gets 200, and one that encloses the candidate gets -200.
    if (direction == -1) {
        context.extraOffset = candidate.fingerWidths[flipped ? candidateLast : 0];
    } else if (direction == 1) {
        context.extraOffset = -moving.fingerWidths[flipped ? movingLast : 0];
    } else {
        context.extraOffset = 0;
    }
    return true;
}

bool applyPairingRule(const TSnapInfo& moving, const TSnapInfo& candidate, TSnapMatchContext& context,
                      int fingerDirection)
{
    // Reset for every pair, because only the finger rule sets it and an old value would shift the
    // next cylinder or clip.
    context.extraOffset = 0;
    // The casts rely on the kind field matching the class of the item. Fingers go only with
    // fingers; a moving finger set on another kind, or two clips, drop through to the refusal
    // below.
    if (candidate.kind == sikFgr) {
        if (moving.kind != sikFgr) return false;
        return fingerRule(static_cast<const TSnapInfoFgr&>(moving), static_cast<const TSnapInfoFgr&>(candidate),
                          fingerDirection, context);
    }
    if (moving.kind == sikClp && candidate.kind == sikCyl) {
        return clipRule(static_cast<const TSnapInfoClp&>(moving), static_cast<const TSnapInfoCyl&>(candidate), true,
                        context);
    }
    if (moving.kind == sikCyl && candidate.kind == sikClp) {
        return clipRule(static_cast<const TSnapInfoClp&>(candidate), static_cast<const TSnapInfoCyl&>(moving), false,
                        context);
    }
    if (moving.kind != sikCyl || candidate.kind != sikCyl) return false;
    const auto& movingCyl = static_cast<const TSnapInfoCyl&>(moving);
    const auto& candidateCyl = static_cast<const TSnapInfoCyl&>(candidate);
    // singleSectionRule reads section 0 untested, and a cylinder without sections has nothing to
    // fit.
    if (movingCyl.sectionCount <= 0 || candidateCyl.sectionCount <= 0) return false;
    if (movingCyl.sectionCount == 1 && candidateCyl.sectionCount == 1) {
        return singleSectionRule(movingCyl, candidateCyl, context);
    }
    return multiSectionRule(movingCyl, candidateCyl, context);
}

// Lays the moving sections at the desired offset and keeps the pair whose overlap starts lowest
// among those with a step. When every overlapping pair turns freely, step is left as it was.
bool cylRotationStep(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, const TSnapMatchContext& context,
                     double& step)
{
    bool found = false;
    int foundAt = 0;
    int p = context.desiredOffset;
    for (int position = 0; position < moving.sectionCount; position++) {
        const int m = fromLowEnd(moving, position, context.flipped);
        const int mEnd = p + moving.sectionLengths[m];
        int c = 0;
        for (int j = 0; j < candidate.sectionCount; j++) {
            const int cEnd = c + candidate.sectionLengths[j];
            const int overlapStart = std::max(p, c);
            // Sections that only touch do not overlap. With a round section of 400 and an axle of
            // 800 at offset -400 on an axle hole, the round one ends at 0 and is passed over, and
            // the axle gives 90. On equal starts the pair found first stays.
            if (overlapStart < std::min(mEnd, cEnd) && (!found || overlapStart < foundAt)) {
                const int rot = moving.male ? secsRotStep(moving.sectionShapes[m], candidate.sectionShapes[j])
                                            : secsRotStep(candidate.sectionShapes[j], moving.sectionShapes[m]);
                if (rot != 0) {
                    found = true;
                    foundAt = overlapStart;
                    step = rot;
                }
            }
            c = cEnd;
        }
        p = mEnd;
    }
    return found;
}

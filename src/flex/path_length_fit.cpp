/*
 * Chooses the length a path's skins must fill and works out how many segments of what length each
 * skin gets. selectLengthConstraint weighs the length specs against the curve, and its target then
 * goes to TPathLengthFit::layout. That groups the skins, counts segments at their native size and
 * only then stretches or shrinks them within their tolerances, so scaling works on settled counts.
 * TPathSkinGroup keeps lengths, counts and specs in parallel lists, which must stay in step.
 */
#include "flex/path_length_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/logger.h"

namespace {

// Lengths closer than this meet a target.
constexpr double targetReached = 0.1;
// Smaller changes of a segment's length are not made.
constexpr double scaleChange = 0.01;
// The part of a segment that must still fit to earn it.
constexpr double extraSegmentShare = 0.55;

double inLdu(const TLength& length, double reference)
{
    return length.getAsVal(TLength::ldu, reference);
}

std::string lengthText(const char* format, const std::string& text)
{
    char out[512];
    std::snprintf(out, sizeof(out), format, text.c_str());
    return out;
}

std::string numberText(const char* format, double a, double b = 0)
{
    char out[256];
    std::snprintf(out, sizeof(out), format, a, b);
    return out;
}

}  // namespace

TPathLengthSpec::TFit TPathLengthSpec::fitTest(double length) const
{
    TFit out;
    // A target of 0 accepts any length and gets no distance, so it cannot compete as nearest.
    if (lenTarget.value == 0) {
        out.anyLength = true;
        return out;
    }
    const double target = inLdu(lenTarget, 0);
    // The margin is resolved against the target, and both ends of the range still fit: 100 with a
    // margin of 5 takes 95 to 105.
    const double margin = inLdu(lenMargin, target);
    out.distance = std::fabs(target - length);
    out.fits = target - margin <= length && length <= target + margin;
    return out;
}

TPathLengthExtras pathLengthExtras(const std::vector<TPathCapSpec>& caps, int displayKind, int displayLenCor)
{
    TPathLengthExtras out;
    for (const TPathCapSpec& cap : caps) {
        const double extra = inLdu(cap.extraLen, 0);
        // Caps of one group do not add up, the largest extra counts: start caps of 4 and 10 give
        // 10.
        if (cap.group == pcgStart) out.start = std::max(out.start, extra);
        if (cap.group == pcgEnd) out.end = std::max(out.end, extra);
    }
    switch (displayKind) {
    case pldMm:
    case pldLdu:
    case pldL: out.correction = displayLenCor * TLength::factor(TLength::mm, TLength::ldu); break;
    case pldSegs:
    case pldLinks: out.correction = displayLenCor; break;
    default: break;
    }
    return out;
}

TPathLengthChoice selectLengthConstraint(const std::vector<TPathLengthSpec>& specs, double curveLength,
                                         double extras, TPathStatus& status)
{
    const double length = curveLength + extras;
    int best = -1;
    int any = -1;
    int nearest = -1;
    double bestDistance = 0;
    double nearestDistance = 0;
    for (int i = 0; i < static_cast<int>(specs.size()); ++i) {
        const TPathLengthSpec::TFit fit = specs[i].fitTest(length);
        if (fit.anyLength) {
            // Kept only as a fallback: a spec whose range holds the length wins over it, wherever
            // it stands in the list.
            if (any < 0) any = i;
            continue;
        }
        // The strict comparison lets the earlier of two equally distant specs win. At length 104,
        // a target of 100 with margin 5 (distance 4) beats 110 with margin 20 (distance 6).
        if (fit.fits && (best < 0 || fit.distance < bestDistance)) {
            best = i;
            bestDistance = fit.distance;
        }
        if (nearest < 0 || fit.distance < nearestDistance) {
            nearest = i;
            nearestDistance = fit.distance;
        }
    }
    TPathLengthChoice out;
    out.targetLength = curveLength;
    if (best >= 0 || any >= 0) {
        out.index = best >= 0 ? best : any;
        status.add(logLevelInfo, pscLengthFits,
                   lengthText("Length fits the \"%s\" path_length constrain, full length will be used.",
                              specs[out.index].label));
    } else if (specs.empty()) {
        status.add(logLevelInfo, pscNoLengthMetas,
                   "No path_length meta's available, no length constrains will be applied.");
    } else {
        // No spec fits and none is open here, so each one went through the distance test and
        // nearest is set.
        out.index = nearest;
        const TPathLengthSpec& spec = specs[nearest];
        const double target = inLdu(spec.lenTarget, 0);
        const double t = target + inLdu(spec.lenMargin, target);
        if (t >= scaleChange && std::fabs(curveLength - t) >= scaleChange) out.targetLength = t;
        status.add(logLevelWarning, pscNearestLength,
                   lengthText("No suitable path_length meta found for given length, using nearest one (\"%s\") "
                              "instead, resulting part will be not be optimal and or flawed.",
                              spec.label));
    }
    return out;
}

TPathSkinSpec TPathSkinSpec::resolve(const TPathSkinProps& props, double donorHeight)
{
    TPathSkinSpec out;
    out.segsCnt = props.segsCnt;
    out.segsGrp = props.segsGrp;
    const double donorSize = inLdu(props.donYSize, donorHeight);
    out.segSize = inLdu(props.segSize, donorSize);
    // Keeps the size positive: fillLength divides by the sum of these sizes, and one near 0 would
    // ask for a huge number of segments.
    if (out.segSize < 0.5) out.segSize = 2;
    const double tolerance = inLdu(props.segSizeTol, out.segSize);
    out.hasTolerance = std::fabs(tolerance) >= 0.001;
    out.segMin = out.hasTolerance ? out.segSize - tolerance : out.segSize;
    out.segMax = out.hasTolerance ? out.segSize + tolerance : out.segSize;
    return out;
}

void TPathSkinGroup::addSkin(int skin, const TPathSkinSpec& spec)
{
    if (skins.empty()) fill = spec.segsCnt == 0;
    skins.push_back(skin);
    segLengths.push_back(spec.segSize);
    segCounts.push_back(spec.segsCnt);
    specs.push_back(spec);
}

double TPathSkinGroup::length() const
{
    double sum = 0;
    for (size_t i = 0; i < segLengths.size(); ++i) sum += segCounts[i] * segLengths[i];
    return sum;
}

// Gives whole rounds of all skins first, then single segments in skin order up to the first that
// does not fit. For lengths 10 and 20 and a share of 96, three rounds use 90; 96 is not below 90 +
// 5.5, so the first skin gets a fourth segment and 100 is returned. A share of 95 stays at 90. The
// result may thus exceed the share.
double TPathSkinGroup::fillLength(double share)
{
    double cycle = 0;
    for (double l : segLengths) cycle += l;
    // A share the fixed groups have used up gives no segments.
    const int rounds = cycle > 0 && share > 0 ? static_cast<int>(share / cycle) : 0;
    std::fill(segCounts.begin(), segCounts.end(), rounds);
    double used = rounds * cycle;
    for (size_t j = 0; j < segLengths.size(); ++j) {
        if (share < used + extraSegmentShare * segLengths[j]) break;
        ++segCounts[j];
        used += segLengths[j];
    }
    return used;
}

bool TPathSkinGroup::scaleTo(double share)
{
    double total = length();
    bool changed = false;
    for (size_t i = 0; i < segLengths.size(); ++i) {
        const TPathSkinSpec& spec = specs[i];
        const int count = segCounts[i];
        if (!spec.hasTolerance || count == 0) continue;
        const double e = segLengths[i] * count;
        const double f = total > 0 ? e / total * share : 0;
        double g = f;
        if (g < spec.segMin * count) {
            g = spec.segMin * count;
        } else if (g > spec.segMax * count) {
            g = spec.segMax * count;
        }
        if (std::fabs(e - g) < scaleChange) continue;
        segLengths[i] = g / count;
        // What a changed skin took leaves both sums, so a later one can make up for a limit hit
        // here. With two skins of 2 segments at length 10 and a share of 50, a first skin limited
        // to 11 takes 22; the second is then offered 28, or 14 a segment.
        total -= e;
        share -= g;
        changed = true;
    }
    return changed;
}

void TPathLengthFit::groupSkins(const std::vector<TPathSkinSpec>& skins)
{
    skinGroups.clear();
    for (int i = 0; i < static_cast<int>(skins.size()); ++i) {
        const TPathSkinSpec& skin = skins[i];
        // Only the skin directly before is compared, so group numbers 1, 1, 2, 1 on skins of the
        // same kind make three groups.
        const bool joins = i > 0 && skin.segsGrp > 0 && skin.segsGrp == skins[i - 1].segsGrp &&
                           (skin.segsCnt < 1) == (skins[i - 1].segsCnt < 1);
        if (!joins) skinGroups.emplace_back();
        skinGroups.back().addSkin(i, skin);
    }
}

void TPathLengthFit::calcNativeLength()
{
    fixedLength = 0;
    int fillGroups = 0;
    for (const TPathSkinGroup& group : skinGroups) {
        if (group.fill) {
            ++fillGroups;
        } else {
            fixedLength += group.length();
        }
    }
    // Each fill group is offered an equal part of what is still open, so later groups absorb the
    // rounding of earlier ones. With target 100, fixed 20 and two groups of one skin of length 15,
    // the first is offered 40 and takes 45, the second is offered 35 and takes 30, for a native
    // length of 95.
    double given = 0;
    for (TPathSkinGroup& group : skinGroups) {
        if (!group.fill) continue;
        given += group.fillLength((targetLength - fixedLength - given) / fillGroups);
        --fillGroups;
    }
    fillLength = given;
    nativeLength = given + fixedLength;
}

void TPathLengthFit::scaleToTarget()
{
    scaled = false;
    truncated = false;
    if (std::fabs(targetLength - nativeLength) < targetReached) {
        drawnLength = scaledLength = targetLength;
        return;
    }
    double toGive = targetLength;
    double nativeLeft = nativeLength;
    double sum = 0;
    for (TPathSkinGroup& group : skinGroups) {
        const double before = group.length();
        const double share = nativeLeft > 0 ? before / nativeLeft * toGive : 0;
        const bool changed = group.scaleTo(share);
        const double after = changed ? group.length() : before;
        scaled = scaled || changed;
        toGive -= after;
        sum += after;
        nativeLeft -= before;
    }
    if (std::fabs(targetLength - sum) < targetReached) {
        drawnLength = scaledLength = targetLength;
        return;
    }
    // The sum misses the target in either direction here. With a target of 100, a sum of 104 is
    // drawn up to 100, a sum of 96 only up to 96.
    scaledLength = sum;
    drawnLength = std::min(sum, targetLength);
    truncated = true;
}

TPathStatus TPathLengthFit::layout(const std::vector<TPathSkinSpec>& skins, double target)
{
    TPathStatus status;
    targetLength = target;
    fixedLength = fillLength = nativeLength = drawnLength = scaledLength = 0;
    scaled = truncated = false;
    skinGroups.clear();
    // The groups are already empty here, which tells TPathLayout::layoutSkins to place nothing.
    if (skins.empty()) {
        status.add(logLevelWarning, pscNoSkins, "Path has no skin, only the raw form for this part will be rendered.");
        return status;
    }
    groupSkins(skins);
    calcNativeLength();
    status.add(logLevelInfo, pscNativeLength,
               numberText("Skin parameters resolved into a native length of %f", nativeLength));
    scaleToTarget();
    if (truncated) {
        status.add(logLevelWarning, pscTruncated,
                   numberText("Could not scale segments to target length, path truncated to %f", drawnLength));
    } else if (scaled && nativeLength > 0) {
        status.add(logLevelInfo, pscScaled,
                   numberText("Segments scaled to %f (%f%%)", drawnLength, 100 * drawnLength / nativeLength));
    }
    return status;
}

/*
 * Turns a finger meta's widths into hundredths and derives the total length, the inner length and
 * the common step from them. Those three are set once, in the constructor, and hold as long as the
 * widths are unchanged.
 */
#include "snap/snap_info_fgr.h"

#include "snap/snap_info_axial.h"
#include "snap/vnk_snap_fgr_meta_line.h"

namespace {

// The coarsest step the fingers' widths are laid out on: halvings of 8
// LDraw units down to one hundredth.
constexpr int coarsestFingerStep = 800;

// Tries 800, 400, 200 and so on with integer halving, stopping at the first step that divides the
// widths. For 450 and 900 that is 50. No widths give 800; step 1 needs no test.
int fingerStep(const TGrowArray<int>& widths)
{
    int step = coarsestFingerStep;
    for (; step > 1; step /= 2) {
        bool divides = true;
        for (int width : widths) divides = divides && width % step == 0;
        if (divides) break;
    }
    return step;
}

}  // namespace

TSnapInfoFgr::TSnapInfoFgr(const TVNKSnapFgrMetaLine& meta, const TMatrix& placement)
    : TSnapInfoAxial(sikFgr, meta.idIndex, meta.groupIndex, placement, meta.center),
      male(meta.genderOffset == sgMale),
      radius(toSnapHundredths(meta.radius))
{
    for (double width : meta.seq) {
        const int hundredths = toSnapHundredths(width);
        fingerWidths.add(hundredths);
        totalLength += hundredths;
    }
    const int count = fingerWidths.count;
    innerLength = totalLength;
    // Widths 400, 800, 400 give a total of 1600 and an inner length of 800; two fingers leave 0, a
    // single finger keeps its full width.
    if (count > 1) innerLength -= fingerWidths[0] + fingerWidths[count - 1];
    step = fingerStep(fingerWidths);
}

std::unique_ptr<TSnapInfo> TSnapInfoFgr::clone(const TMatrix& newPlacement) const
{
    return cloneAt(*this, newPlacement);
}


void TSnapInfoFgr::applyScale(bool, bool radiusScaled, double, double radiusFactor)
{
    if (radiusScaled) radius = snapScaled(radius, radiusFactor);
}

int TSnapInfoFgr::getMinRadius() const { return radius; }
int TSnapInfoFgr::getMaxRadius() const { return radius; }
int TSnapInfoFgr::getLength() const { return totalLength; }
bool TSnapInfoFgr::isMale() const { return male; }

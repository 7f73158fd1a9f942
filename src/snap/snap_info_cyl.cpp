/*
 * Builds a cylinder item from its meta's sections and keeps the totals that the axial code reads
 * through the getters. The constructor fills the section arrays first and then derives the radii
 * from them; scaling later changes arrays and totals together, so they stay in step.
 */
#include "snap/snap_info_cyl.h"

#include <algorithm>

#include "snap/snap_info_axial.h"
#include "snap/vnk_snap_cyl_meta_line.h"

namespace {

// How far in a female section of each cross-section reaches, as a part of
// its radius: an axle hole's cross reaches in to two thirds.
constexpr double femaleSpan[ssCount] = {1.0, 0.6666, 1.0, 1.0, 1.0};

// A single cap depends on gender: it closes the start of a male shape and the end of a female one.
bool capsStart(int caps, bool male)
{
    switch (caps) {
    case scOne: return male;
    case scTwo:
    case scA: return true;
    default: return false;
    }
}

bool capsEnd(int caps, bool male)
{
    switch (caps) {
    case scOne: return !male;
    case scTwo:
    case scB: return true;
    default: return false;
    }
}

}  // namespace


// The cap flags read the member male, which works because the class declares male before them.
TSnapInfoCyl::TSnapInfoCyl(const TVNKSnapCylMetaLine& meta, const TMatrix& placement)
    : TSnapInfoAxial(sikCyl, meta.idIndex, meta.groupIndex, placement, meta.center),
      male(meta.gender == sgMale),
      startCapped(capsStart(meta.caps, male)),
      endCapped(capsEnd(meta.caps, male)),
      slide(meta.slide),
      sectionCount(static_cast<int>(meta.sections.size()))
{
    for (const TSnapCylSection& section : meta.sections) {
        sectionShapes.add(section.shape);
        sectionRadii.add(toSnapHundredths(section.radius));
        const int length = toSnapHundredths(section.length);
        sectionLengths.add(length);
        totalLength += length;
    }
    computeRadii();
}

// Looks one section away at most: a lock section at the outer edge, or beside another lock
// section, still yields a lock shape.
int TSnapInfoCyl::sampledShape(int section) const
{
    const int shape = sectionShapes[section];
    if (shape == ssLockNext && section + 1 < sectionCount) return sectionShapes[section + 1];
    if (shape == ssLockPrev && section > 0) return sectionShapes[section - 1];
    return shape;
}

void TSnapInfoCyl::computeRadii()
{
    // Without sections both radii stay 0, and sectionRadii[0] must not be read.
    if (sectionCount == 0) return;
    minRadius = maxRadius = sectionRadii[0];
    for (int i = 0; i < sectionCount; i++) {
        const int radius = sectionRadii[i];
        int inner = radius;
        if (!male) {
            const int shape = sampledShape(i);
            // A female section of radius 600 with span 0.6666 reaches in to 399, as the cast
            // truncates 399.96.
            if (shape >= 0 && shape < ssCount) inner = static_cast<int>(radius * femaleSpan[shape]);
        }
        minRadius = std::min({minRadius, radius, inner});
        maxRadius = std::max({maxRadius, radius, inner});
    }
}

std::unique_ptr<TSnapInfo> TSnapInfoCyl::clone(const TMatrix& newPlacement) const
{
    return cloneAt(*this, newPlacement);
}


void TSnapInfoCyl::applyScale(bool yScaled, bool radiusScaled, double yFactor, double radiusFactor)
{
    if (yScaled) {
        // The total is summed again from the truncated lengths: two sections of 333 at 0.5 give
        // 166 + 166 = 332, whereas scaling 666 directly would give 333.
        totalLength = 0;
        for (int& length : sectionLengths) {
            length = snapScaled(length, yFactor);
            totalLength += length;
        }
    }
    if (radiusScaled) {
        for (int& radius : sectionRadii) radius = snapScaled(radius, radiusFactor);
        // The stored extremes are scaled directly: 399 and 600 at 0.5 become 199 and 300.
        minRadius = snapScaled(minRadius, radiusFactor);
        maxRadius = snapScaled(maxRadius, radiusFactor);
    }
}

int TSnapInfoCyl::getMinRadius() const { return minRadius; }
int TSnapInfoCyl::getMaxRadius() const { return maxRadius; }
int TSnapInfoCyl::getLength() const { return totalLength; }
bool TSnapInfoCyl::isMale() const { return male; }
bool TSnapInfoCyl::canSlide() const { return slide; }

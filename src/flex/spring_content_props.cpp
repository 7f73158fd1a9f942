/*
 * Keeps a spring's settings in a usable range and tells whether two sets of them differ. The
 * minimum for a diameter is tested in LDraw units through springLengthInLdu(), the conversion the
 * diameter getters also use, so a corrected value reads back as the minimum whatever its unit.
 */
#include "flex/spring_content_props.h"

#include <algorithm>

namespace {

void fixResolution(int& value) { value = std::max(value, TSpringContentProps::minResolution); }

void fixDiameter(TLength& length)
{
    // A value that is not a number fails this test too and so gets the minimum.
    if (springLengthInLdu(length) >= TSpringContentProps::minDiameterLdu) return;
    length.value = TSpringContentProps::minDiameterLdu * TLength::factor(TLength::ldu, length.unit);
}

}  // namespace

double springLengthInLdu(const TLength& length)
{
    return length.value * TLength::factor(length.unit, TLength::ldu);
}

void TSpringContentProps::fixValues()
{
    fixResolution(wRes);
    fixResolution(wResLD);
    fixResolution(cRes);
    fixResolution(cResLD);
    fixDiameter(wDia);
    fixDiameter(cDia);
}

bool TSpringContentProps::differs(const TSpringContentProps& other) const
{
    return wCol.code != other.wCol.code || wRes != other.wRes || wResLD != other.wResLD || !(wDia == other.wDia) ||
           cRes != other.cRes || cResLD != other.cResLD || !(cDia == other.cDia) || cRoll != other.cRoll ||
           sepMesh != other.sepMesh;
}

bool TSpringContentProps::assign(const TSpringContentProps& other)
{
    // When just the resolved colour differs, this object keeps its own.
    if (!differs(other)) return false;
    *this = other;
    return true;
}

double TSpringContentProps::getWireDiameter() const { return springLengthInLdu(wDia); }
double TSpringContentProps::getCoilDiameter() const { return springLengthInLdu(cDia); }

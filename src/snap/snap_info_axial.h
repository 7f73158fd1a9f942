#pragma once
// The axial extent that the cylinder, clip and finger items share: a shape
// of a length along the item's axis that starts at the origin or is centred
// on it. Hundredths; integer halving truncates towards zero.
class TBoundingBox;
class TSnapInfo;

inline int snapAxialStart(bool centred, int length) { return centred ? length / 2 : 0; }
inline int snapAxialEnd(bool centred, int length) { return centred ? length / -2 : -length; }
inline int snapAxialRef(bool centred, bool flipped, int length)
{
    if (centred) return length / 2;
    return flipped ? length : 0;
}
// The extent of an axial item: X and Z across its max radius, Y from its end
// to its start, in LDraw units.
void setSnapAxialBox(TBoundingBox& box, const TSnapInfo& item);
// A length or radius times a scale factor, truncated.
inline int snapScaled(int value, double factor) { return static_cast<int>(value * factor); }

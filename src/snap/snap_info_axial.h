#pragma once
// The axial extent that the cylinder, clip and finger items share: a shape
// of a length along the item's axis that starts at the origin or is centred
// on it. Hundredths; integer halving truncates towards zero.
class TBoundingBox;

inline int snapAxialStart(bool centred, int length) { return centred ? length / 2 : 0; }
inline int snapAxialEnd(bool centred, int length) { return centred ? length / -2 : -length; }
inline int snapAxialRef(bool centred, bool flipped, int length)
{
    if (centred) return length / 2;
    return flipped ? length : 0;
}
// X and Z across the radius, Y from the end to the start, in LDraw units.
void setSnapAxialBox(TBoundingBox& box, int maxRadius, int startOffset, int endOffset);
// A length or radius times a scale factor, truncated.
inline int snapScaled(int value, double factor) { return static_cast<int>(value * factor); }

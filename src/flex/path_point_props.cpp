/*
 * Holds a path point's editable values to their ranges, compares two sets of them and finds the
 * opposite winding of a circle direction.
 */
#include "flex/path_point_props.h"

#include <algorithm>

// Leaves type and cirDir as they are.
void TPathPointProps::clamp()
{
    prevCPDist = std::clamp(prevCPDist, minCPDist, maxCPDist);
    nextCPDist = std::clamp(nextCPDist, minCPDist, maxCPDist);
    cirR = std::clamp(cirR, minRadius, maxRadius);
    prevYRoll = std::clamp(prevYRoll, -maxRoll, maxRoll);
    nextYRoll = std::clamp(nextYRoll, -maxRoll, maxRoll);
}

// Exact comparison with no tolerance: a distance of 25 and one of 25.0001 differ.
bool TPathPointProps::equals(const TPathPointProps& other) const
{
    return type == other.type && prevCPDist == other.prevCPDist && nextCPDist == other.nextCPDist &&
           cirR == other.cirR && cirDir == other.cirDir && prevYRoll == other.prevYRoll &&
           nextYRoll == other.nextYRoll;
}

int TPathPointProps::mirroredDir(int dir)
{
    switch (dir) {
    case pcdXyCW: return pcdXyCCW;
    case pcdXyCCW: return pcdXyCW;
    case pcdZyCW: return pcdZyCCW;
    case pcdZyCCW: return pcdZyCW;
    default: return dir;
    }
}

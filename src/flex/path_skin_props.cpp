/*
 * Brings skin settings into range; zero is valid everywhere and stays.
 */
#include "flex/path_skin_props.h"

namespace {

// Sets the value to the replacement when it is below 0; whether it did.
template <typename T>
bool replaceNegative(T& value, const T& replacement)
{
    if (value >= 0) return false;
    value = replacement;
    return true;
}

bool replaceNegative(TLength& length, const TLength& replacement)
{
    if (length.value >= 0) return false;
    length = replacement;
    return true;
}

}  // namespace

bool TPathSkinProps::autoCorrect()
{
    bool corrected = false;
    // The calls stand on the right of |=, which does not short-circuit, so later settings are
    // still corrected after an earlier one was.
    corrected |= replaceNegative(donYSize, TLength(TLength::percent, 100));
    corrected |= replaceNegative(segSize, TLength(TLength::percent, 100));
    // A negative tolerance becomes 0 percent, not the 5 a new record starts with.
    corrected |= replaceNegative(segSizeTol, TLength(TLength::percent, 0));
    corrected |= replaceNegative(segsCnt, 0);
    corrected |= replaceNegative(segsGrp, 0);
    corrected |= replaceNegative(segsMaxMerge, 1);
    replaceNegative(segsMrgAng, 0.0);
    replaceNegative(segsMrgRollAng, 0.0);
    return !corrected;
}

/*
 * Ties each enum value of the path metas to two strings, one for files and one for dialogs, by
 * position in a pair of parallel arrays. The helper table() joins a pair with its length into a
 * TPathNameTable, and the constants at the end publish the results. The lookups then only check
 * the range and index. The order of the strings is therefore part of the contract: moving one
 * gives saved values another meaning.
 */
#include "flex/path_vocabulary.h"

#include <iterator>

#include "flex/flex_end_group.h"

namespace {

// Both parameters share N, so a pair of arrays with different lengths does not compile.
template <int N>
constexpr TPathNameTable table(const char* const (&codes)[N], const char* const (&displays)[N])
{
    return TPathNameTable{codes, displays, N};
}

constexpr const char* pointTypeCodes[] = {"bezier", "circle"};
constexpr const char* pointTypeDisplays[] = {"Bezier", "Circle"};

constexpr const char* circleDirCodes[] = {"xyCW", "xyCCW", "zyCW", "zyCCW"};
constexpr const char* circleDirDisplays[] = {"Clockwise on XY", "Counter clockwise on XY", "Clockwise on ZY",
                                             "Counter clockwise on ZY"};

constexpr const char* endGroupDisplays[] = {"Start", "End"};

constexpr const char* placementCodes[] = {"refsStat", "refsDyn", "deform"};
constexpr const char* placementDisplays[] = {"Static references", "Dynamic references", "Deform donor mesh"};

constexpr const char* edgeDeleteCodes[] = {"keepFirstLeft", "keepLastRight", "keepAll"};
constexpr const char* edgeDeleteDisplays[] = {"Del left, except for the first", "Del right, except for the last",
                                              "Keep all"};

constexpr const char* centreCodes[] = {"partCen", "absCen", "absYCen", "absXZCen"};
constexpr const char* centreDisplays[] = {"Part origin", "Absolute center", "Absolute Y only center",
                                          "Absolute XZ only center"};

constexpr const char* finalScaleCodes[] = {"fitDon2Seg", "segMerge", "none"};
constexpr const char* finalScaleDisplays[] = {"Donor to final segment size", "Segment merge only",
                                              "None (keep final donor size)"};

constexpr const char* displayKindCodes[] = {"mm", "segs", "links", "ldu", "L"};
constexpr const char* displayKindDisplays[] = {"mm", "Segments", "Links", "LDraw", "L"};

// The code names of the end groups come from another header, so the match with the display names
// is stated here on its own.
static_assert(std::size(flexEndGroupNames) == std::size(endGroupDisplays));

}  // namespace

const char* TPathNameTable::codeName(int value) const
{
    // Out of range gives an empty string, not null, so the result can be used as text directly.
    // For pathCircleDirNames, 1 gives "xyCCW", while 4 and -1 give "".
    return value >= 0 && value < count ? codeNames[value] : "";
}

const char* TPathNameTable::displayName(int value) const
{
    return value >= 0 && value < count ? displayNames[value] : "";
}

const TPathNameTable pathPointTypeNames = table(pointTypeCodes, pointTypeDisplays);
const TPathNameTable pathCircleDirNames = table(circleDirCodes, circleDirDisplays);
const TPathNameTable pathEndGroupNames = table(flexEndGroupNames, endGroupDisplays);
const TPathNameTable pathSkinPlacementNames = table(placementCodes, placementDisplays);
const TPathNameTable pathSkinEdgeDeleteNames = table(edgeDeleteCodes, edgeDeleteDisplays);
const TPathNameTable pathSkinCentreNames = table(centreCodes, centreDisplays);
const TPathNameTable pathSkinFinalScaleNames = table(finalScaleCodes, finalScaleDisplays);
const TPathNameTable pathDisplayKindNames = table(displayKindCodes, displayKindDisplays);

// The counts of the model information panel: parts, sub-models and colours of
// the selection, of one building step and of the whole model, and the model's
// size.
#include <cmath>
#include <limits>

#include "base/matrix.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/documents/sub_file_session_link.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

namespace {

template <class T>
void countItem(int& total, int& distinct, TGrowArray<T*>& seen, T* item)
{
    total++;
    if (seen.indexOf(item) >= 0) return;
    seen.add(item);
    distinct++;
}

template <class T>
void countDistinct(int& distinct, TGrowArray<T*>& seen, T* item)
{
    int ignored = 0;
    countItem(ignored, distinct, seen, item);
}

bool isStatsPart(const TLDSubFile* used) { return used->isPartLevel || used->contentHandler; }

// Counts the colour of the scope, and the fixed colour of a generated part's
// own geometry (a spring's wire) beside it.
void countColours(int& distinct, TGrowArray<TLDrawColor*>& seen, TLDrawColor* lineColour, TLDrawColor* fixed)
{
    countDistinct(distinct, seen, lineColour);
    if (fixed) countDistinct(distinct, seen, fixed);
}

bool isStatsSubModel(const TLDSubFile* used) { return !isStatsPart(used) && used->state != sfMissing; }

// Sub-models whose lines are counted as well: loaded, checked, drawn through
// their references.
bool isEnterable(const TLDSubFile* used) { return used->state > sfLoading && walksAsModel(used); }

// A whole number of units as the panel shows it: a size beyond the range of
// an int (a model thousands of kilometres wide, from a hostile file) shows as
// the largest int rather than wrapping, a size that is not a number as 0.
int sizeFromUnits(double units)
{
    constexpr int largest = std::numeric_limits<int>::max();
    if (std::isnan(units) || units <= 0) return 0;
    return units >= static_cast<double>(largest) ? largest : static_cast<int>(units);
}

// Whole units of the quotient, plus one once the remainder reaches the share.
int roundedUnits(double extent, double unit, double share)
{
    const double quotient = extent / unit;
    const double whole = std::floor(quotient);
    return sizeFromUnits(whole + (quotient - whole >= share ? 1 : 0));
}

// Millimetres rounded up; the tolerance (a thousandth of a unit) keeps the
// float noise of points and placements (40.00001 units) from adding one.
int ceilMillimetres(double extent) { return sizeFromUnits(std::ceil((extent - 1e-3) / 2.5)); }

}  // namespace

void setModelSize(TLDModelStats& stats, const TBoundingBox& box)
{
    if (!box.valid) {
        stats.sizeBricksX = stats.sizeBricksY = stats.sizeBricksZ = 0;
        stats.sizeMmX = stats.sizeMmY = stats.sizeMmZ = 0;
        return;
    }
    const TVec3d extent = box.extent();
    stats.sizeBricksX = roundedUnits(extent.x, 20, 0.5);
    stats.sizeBricksY = roundedUnits(extent.y, 24, 0.33);
    stats.sizeBricksZ = roundedUnits(extent.z, 20, 0.5);
    stats.sizeMmX = ceilMillimetres(extent.x);
    stats.sizeMmY = ceilMillimetres(extent.y);
    stats.sizeMmZ = ceilMillimetres(extent.z);
}

void TLDSubFile::getStatistics(TLDModelStats& stats, bool recursive, int step)
{
    stats = TLDModelStats();
    const int selectionMark = session ? TSubFileSessionLink::current()->selectionStamp(session) : 0;
    TLDModelStatLists lists;
    TBoundingBox sizeBox;
    TGrowArray<TLDSubFile*> path;
    path.add(this);
    TLDrawColor* colour = libMan ? libMan->getInheritedColor() : nullptr;
    collectStatistics(stats, lists, recursive, true, step, selectionMark, TMatrix(), colour, sizeBox, path);
    setModelSize(stats, sizeBox);
}

void TLDSubFile::collectStatistics(TLDModelStats& stats, TLDModelStatLists& lists, bool recursive, bool countModel,
                                   int step, int selectionMark, const TMatrix& matrix, TLDrawColor* colour,
                                   TBoundingBox& sizeBox, TGrowArray<TLDSubFile*>& path)
{
    TStepCounter steps(step);
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        steps.pass(line);
        TLDSubFile* used = line->lineType == ltRef ? line->getRefSubFile() : nullptr;
        const TMatrix* own = used ? line->getPosOri() : nullptr;
        if (!own) continue;
        const bool inStep = step < 0 || (step > 0 && steps.inLimitStep());
        const bool selected = selectionMark == -1 || line->groupStamp() == selectionMark;
        const bool inModel = (line->showFlags & 1) != 0;
        const bool shownInStep = (line->showFlags & 2) != 0 && inStep;
        TLDrawColor* lineColour = isInheritedColour(line->getColour()) ? colour : line->getColour();
        TMatrix placed;
        placed.setMul(*own, matrix);
        if (isStatsPart(used)) {
            TLDrawColor* fixed = used->contentHandler ? used->contentHandler->getFixedColour() : nullptr;
            if (inModel && countModel) {
                countItem(stats.modelParts, stats.modelPartsDistinct, lists.modelParts, used);
                countColours(stats.modelColours, lists.modelColours, lineColour, fixed);
                TBoundingBox partBox;
                used->calcBoundingBox(partBox, &placed);
                sizeBox.addBox(partBox);
            }
            if (selected) {
                countItem(stats.selParts, stats.selPartsDistinct, lists.selParts, used);
                countColours(stats.selColours, lists.selColours, lineColour, fixed);
            }
            if (shownInStep) {
                countItem(stats.stepParts, stats.stepPartsDistinct, lists.stepParts, used);
                countColours(stats.stepColours, lists.stepColours, lineColour, fixed);
            }
        } else if (isStatsSubModel(used)) {
            if (inModel && countModel)
                countItem(stats.modelSubModels, stats.modelSubModelsDistinct, lists.modelSubModels, used);
            if (selected) countItem(stats.selSubModels, stats.selSubModelsDistinct, lists.selSubModels, used);
            if (shownInStep) countItem(stats.stepSubModels, stats.stepSubModelsDistinct, lists.stepSubModels, used);
        }
        if (!recursive || !(inModel || shownInStep) || !isEnterable(used) || path.indexOf(used) >= 0) continue;
        if (!mayEnter(path.count, used)) continue;
        path.add(used);
        used->collectStatistics(stats, lists, true, inModel && countModel, inStep ? -1 : 0,
                                selected ? -1 : selectionMark, placed, lineColour, sizeBox, path);
        path.count--;
    }
}

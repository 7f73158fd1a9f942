#include "edit/stepping_preset_copies.h"

#include <memory>
#include <utility>

#include "base/logger.h"

namespace {

// The cells of a movement row, in the dialog's column order.
enum TMoveCell : int { mcCaption, mcXStep, mcYStep, mcZStep, mcXFreq, mcYFreq, mcZFreq, mcSlide };
enum TRotateCell : int { rcCaption, rcStep, rcFreq };
constexpr int axisCount = 3;

// The cell's text; a row that is short of it reads as empty there.
TWideString cellOf(const TSteppingCells& row, int cell)
{
    return cell < static_cast<int>(row.size()) ? row[cell] : TWideString();
}

void badList(const char* method)
{
    logMsg(nullptr, logLevelError,
           "Should not happen (TSteppingPresetCopies::%s), this should never happen and is probably caused by e.g. "
           "out of sync enum handling.",
           method);
}

}  // namespace

TSteppingPresetCopies::TSteppingPresetCopies(const TMoveSteppingList& moveSets, const TRotateSteppingList& rotateSets)
{
    move.assign(moveSets);
    rotate.assign(rotateSets);
}

int TSteppingPresetCopies::presetCount(int list) const
{
    if (list == splMove) return move.count;
    return list == splRotate ? rotate.count : 0;
}

TSteppingCells TSteppingPresetCopies::presetCells(int list, int index) const
{
    TSteppingCells cells;
    if (index < 0 || index >= presetCount(list)) {
        badList("presetCells");
        return cells;
    }
    if (list == splMove) {
        const TMoveSteppingSet& set = *move[index];
        cells.push_back(set.caption);
        for (int axis = 0; axis < axisCount; axis++) cells.push_back(steppingNumber(set.getStep(axis), false));
        for (int axis = 0; axis < axisCount; axis++) cells.push_back(TWideString(set.getFreq(axis)));
        cells.push_back(steppingNumber(set.slide, false));
    } else {
        const TRotateSteppingSet& set = *rotate[index];
        cells.push_back(set.caption);
        cells.push_back(set.stepText);
        cells.push_back(TWideString(set.freq));
    }
    return cells;
}

void TSteppingPresetCopies::setPresets(int list, const std::vector<TSteppingCells>& rows)
{
    if (list == splMove) {
        move.clear();
        for (const TSteppingCells& row : rows) {
            auto set = std::make_unique<TMoveSteppingSet>();
            set->setValues(cellOf(row, mcCaption), cellOf(row, mcXStep).toDouble(), cellOf(row, mcYStep).toDouble(),
                           cellOf(row, mcZStep).toDouble(), cellOf(row, mcXFreq).toInt(), cellOf(row, mcYFreq).toInt(),
                           cellOf(row, mcZFreq).toInt(), cellOf(row, mcSlide).toDouble());
            move.add(std::move(set));
        }
    } else if (list == splRotate) {
        rotate.clear();
        for (const TSteppingCells& row : rows) {
            auto set = std::make_unique<TRotateSteppingSet>();
            set->setValues(cellOf(row, rcCaption), cellOf(row, rcStep), cellOf(row, rcFreq).toInt());
            rotate.add(std::move(set));
        }
    } else {
        badList("setPresets");
    }
}

void TSteppingPresetCopies::loadDefaults(int list)
{
    if (list == splMove) {
        move.loadDefaults();
    } else if (list == splRotate) {
        rotate.loadDefaults();
    } else {
        badList("loadDefaults");
    }
}

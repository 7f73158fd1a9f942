#pragma once
// TSteppingPresetCopies: working copies of the edit manager's stepping lists
// in the form the grid stepping dialog edits them. The dialog reads and
// rewrites the copies; the edit manager takes them over only when the dialog
// was accepted.
#include "app/shell/stepping_presets.h"
#include "edit/move_stepping_list.h"
#include "edit/rotate_stepping_list.h"

class TSteppingPresetCopies : public TSteppingPresets {
public:
    TSteppingPresetCopies(const TMoveSteppingList& moveSets, const TRotateSteppingList& rotateSets);

    int presetCount(int list) const override;
    // Steps and slides with at most two decimals in the user's notation,
    // frequencies as whole numbers, the rotation step as the user wrote it.
    TSteppingCells presetCells(int list, int index) const override;
    // Numbers that do not read count as 0, so that each preset's minimum
    // rules replace them; a rotation step text is read by its own rule.
    void setPresets(int list, const std::vector<TSteppingCells>& rows) override;
    void loadDefaults(int list) override;

    TMoveSteppingList move;
    TRotateSteppingList rotate;
};

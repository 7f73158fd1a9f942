#pragma once
// TEditPlaneAction: sets the current view's edit plane (ids 67000 + plane:
// 0 sides YZ, 1 top and bottom XZ, 2 front and back XY); refused while the
// session picks.
#include "view/edit_view_table_action.h"

constexpr int editPlaneActionBase = 67000;
constexpr int editPlaneActionCount = 3;

class TEditPlaneAction : public TEditViewTableAction {
public:
    explicit TEditPlaneAction(int plane);

    bool execute(int step) override;
    // The current view edits in this plane.
    bool isCurrentValue() const override;
};

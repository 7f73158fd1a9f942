#pragma once
// TEditPlaceAction: turns the floating placement of a running placement
// (ids 64000 + index): 90 and 45 degrees about X, Y and Z, a reset of its
// rotation, and the camera's look-at moved to the pointer's grid position.
#include "view/edit_view_table_action.h"

constexpr int editPlaceActionBase = 64000;
constexpr int editPlaceActionCount = 14;

class TEditPlaceAction : public TEditViewTableAction {
public:
    explicit TEditPlaceAction(int command);

    bool execute(int step) override;
};

#pragma once
// TEditPinModeAction: sets the current view's keyboard edit mode (ids 66000
// + mode: 0 rotate, 1 move, 2 centre move); the mode it has already is refused.
#include "view/edit_view_table_action.h"

constexpr int editPinModeActionBase = 66000;
constexpr int editPinModeActionCount = 3;

class TEditPinModeAction : public TEditViewTableAction {
public:
    explicit TEditPinModeAction(int mode);

    bool execute(int step) override;
    // The current view's editing pin is in this mode.
    bool isCurrentValue() const override;
};

#pragma once
// TEditPlaneAction: sets the current view's edit plane (ids 67000 + plane:
// 0 sides YZ, 1 top and bottom XZ, 2 front and back XY); refused while the
// session picks.
#include "app/shell/text_table_action.h"

class TEditView;

constexpr int editPlaneActionBase = 67000;
constexpr int editPlaneActionCount = 3;

class TEditPlaneAction : public TTextTableAction {
public:
    explicit TEditPlaneAction(int plane);

    bool execute(int step) override;
    bool isEnabled() const override;

    mutable TEditView* view = nullptr;
};

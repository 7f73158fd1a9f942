#pragma once
// TEditPlaneAction: sets the current view's edit plane (ids 67000 + plane:
// 0 sides YZ, 1 top and bottom XZ, 2 front and back XY); refused while the
// session picks.
#include "app/shell/action.h"

class TEditView;

constexpr int editPlaneActionBase = 67000;
constexpr int editPlaneActionCount = 3;

class TEditPlaneAction : public TAction {
public:
    explicit TEditPlaneAction(int plane) { index = plane; }

    bool execute(int step) override;
    int getId() const override { return editPlaneActionBase + index; }
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    bool isEnabled() const override;

    mutable TEditView* view = nullptr;
};

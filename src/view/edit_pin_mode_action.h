#pragma once
// TEditPinModeAction: sets the current view's keyboard edit mode (ids 66000
// + mode: 0 rotate, 1 move, 2 centre move); the mode it has already is refused.
#include "app/shell/action.h"

class TEditView;

constexpr int editPinModeActionBase = 66000;
constexpr int editPinModeActionCount = 3;

class TEditPinModeAction : public TAction {
public:
    explicit TEditPinModeAction(int mode) { index = mode; }

    bool execute(int step) override;
    int getId() const override { return editPinModeActionBase + index; }
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    bool isEnabled() const override;

    mutable TEditView* view = nullptr;
};

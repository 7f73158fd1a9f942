#pragma once
// TEditPinKeyAction: the arrow-key editing of one keyboard edit mode (ids
// 65000 + 14 * mode + index): the selection rotated by one rotation step on
// the edit plane, moved, or its centre moved by one move step along the
// plane's horizontal, vertical and dead axis.
#include "app/shell/action.h"

class TEditView;

constexpr int editPinKeyActionBase = 65000;
constexpr int editPinKeyActionCount = 14;
constexpr int editPinKeyModeCount = 3;

class TEditPinKeyAction : public TAction {
public:
    TEditPinKeyAction(int mode, int command) : mode(mode) { index = command; }

    bool execute(int step) override;
    int getId() const override { return editPinKeyActionBase + mode * editPinKeyActionCount + index; }
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    bool isEnabled() const override;

    int mode;
    mutable TEditView* view = nullptr;
};

#pragma once
// TMenuManAction: the menu manager's five configuration commands (ids 30000
// + index): the menu bar and hot key dialogs, menu hot tracking, the small
// menu font and the menu bar switch. The three switches flip their setting
// and announce it on the hub; the manager applies the change from there.
#include "app/shell/text_table_action.h"

enum TMenuManActionIndex : int {
    mmaMenuBarCfgDlg = 0,
    mmaHotKeyManDlg = 1,
    mmaFlipHotTracking = 2,
    mmaToggleFontSize = 3,
    mmaFlipShowMenuBar = 4,
    mmaCount = 5
};

class TMenuManAction : public TTextTableAction {
public:
    explicit TMenuManAction(int index);

    bool execute(int step) override;
    bool hasState() const override;
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
};

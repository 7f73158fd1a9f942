#pragma once
// TNavAction: the eight scrolling commands that menu windows, the menu bar,
// the bins and source windows share. Their default keys, hints, caption and
// category are the same everywhere; each provider's subclass gives the ids,
// names, what the command does and when it may run.
#include "app/shell/action.h"

// The navigation commands, the index of each navigation action.
enum TNavCommand : int {
    navUp = 0,
    navDown,
    navLeft,
    navRight,
    navPageUp,
    navPageDown,
    navHome,
    navEnd,
    navCommandCount
};

class TNavAction : public TAction {
public:
    // command: a TNavCommand.
    explicit TNavAction(int command);

    // The arrow, page and home/end keys without modifiers.
    int getDefHotKey() const override;
    // "?": the menus show navigation actions by their keys.
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
};

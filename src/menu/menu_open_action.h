#pragma once
// TMenuOpenAction: opens the menu of one menu id (1 to 42) at the pointer;
// its name, caption, hint, category and default key are the vocabulary's.
#include "app/shell/action.h"

class TMenuOpenAction : public TAction {
public:
    explicit TMenuOpenAction(int menuId) { index = menuId; }

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
};

#pragma once
// TPendingAction: stands for a command that a menu names before the
// subsystem that owns it has registered it. It carries the name, so that the
// menu tree resolves and hot keys and scripts see the name, but it is never
// enabled: the menu shows it greyed and nothing runs.
#include "app/action.h"

class TPendingAction : public TAction {
public:
    explicit TPendingAction(const TWideString& name) : name(name) {}

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    bool isEnabled() const override;

    TWideString name;
};

// The id of a placeholder: none of the providers' ranges.
constexpr int pendingActionId = -1;

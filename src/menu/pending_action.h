#pragma once
// TPendingAction: stands for a command that a menu names before the
// subsystem that owns it has registered it. It carries the command's name
// as its caption, so that the menu tree resolves and hot keys and scripts
// see the name, but it is never enabled: the menu shows its caption greyed,
// its hint says that it is not available, and nothing runs.
#include "app/shell/action.h"

class TPendingAction : public TAction {
public:
    // The caption is the name; there is no hint but the not-available sentence.
    explicit TPendingAction(const TWideString& name);

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    bool isEnabled() const override;

    TWideString name;
    TWideString caption;
    TWideString hint;
};

// The id of a placeholder: none of the providers' ranges.
constexpr int pendingActionId = -1;

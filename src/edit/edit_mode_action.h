#pragma once
// TEditModeAction: switches the current session to one interaction mode
// (view, normal editing, nested editing, animation); ids 62500 + mode.
#include "app/shell/action.h"

class TEditManagerSession;

constexpr int modeActionBase = 62500;
constexpr int modeActionCount = 4;

class TEditModeAction : public TAction {
public:
    explicit TEditModeAction(int mode) { index = mode; }

    // Reports success whatever the session decides about the mode.
    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    // A current session that offers the mode.
    bool isEnabled() const override;
    // The current session is in this mode.
    bool isCurrentValue() const override;

    mutable TEditManagerSession* session = nullptr;   // found by isEnabled; not owned
};

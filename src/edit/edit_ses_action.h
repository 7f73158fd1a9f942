#pragma once
// TEditSesAction: one of the 139 commands that act on the current editing
// session (ids 61000 + index). isEnabled stores the current session, which
// execute then works on; the command itself holds no editing logic.
#include "app/shell/text_table_action.h"

class TEditManagerSession;

constexpr int sesActionBase = 61000;

class TEditSesAction : public TTextTableAction {
public:
    explicit TEditSesAction(int actionIndex);

    bool execute(int step) override;
    // Says when there is no default state to load.
    void getHint(TWideString& out) const override;
    // The session toggles (120 to 131 and 133) show their value.
    bool hasState() const override;
    // "none" without a current session.
    void getStateText(TWideString& out) const override;
    // Channels 68, 69, 70, 83 and 64 for the stateful commands.
    void subscribeStateEvents(TEventListener* listener) override;
    // True when there is a current session and the command's operation is
    // part of the program.
    bool isEnabled() const override;

    mutable TEditManagerSession* session = nullptr;   // the session isEnabled found; not owned
};

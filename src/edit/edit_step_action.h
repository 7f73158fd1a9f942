#pragma once
// TEditStepAction: selects a move (ids 62010 + n) or rotation (62000 + n)
// stepping set in the current session. Set numbers 0 to 8 have a name and
// the digit keys; commands for higher numbers have neither and id 0.
#include "app/shell/action.h"

class TEditManagerSession;

constexpr int rotateStepActionBase = 62000;
constexpr int moveStepActionBase = 62010;
// Set numbers below this have a fixed command with a name and a key.
constexpr int fixedStepActionCount = 9;

class TEditStepAction : public TAction {
public:
    TEditStepAction(int setNumber, bool move) : move(move) { index = setNumber; }

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    // The stepping set's caption, "?" beyond the sets.
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    // current: the stepping set's own hint, as menus show it with the key.
    void getHint(TWideString& out, bool current) const;
    void getCategory(TWideString& out) const override;
    bool isEnabled() const override;
    // The current session uses this command's stepping set.
    bool isCurrentValue() const override;

    bool move;
    mutable TEditManagerSession* session = nullptr;   // found by isEnabled; not owned
};

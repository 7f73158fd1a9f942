#pragma once
// TActionMenuItem: a row that runs a registered action. It shows the action's
// caption (with its state for toggles and multi-state options) and hot key;
// plain commands close the menu, toggles keep it open and step their state
// back with a right click. A state change of the action refreshes the rows of
// the menu, so that open windows show the new state text.
#include "base/event_listener.h"
#include "menu/menu_item.h"

class TAction;

class TActionMenuItem : public TMenuItem, public TEventListener {
public:
    // The action must exist (the menu manager gives placeholders for actions
    // not registered yet).
    TActionMenuItem(TAction* action, TMenuItem* parent);

    bool isEnabled() override;
    bool closesMenu() const override;
    int getHotKey() const override;
    TWideString getCaption() const override;
    bool choose(TMenuWin* win) override;
    bool chooseAlt(TMenuWin* win) override;
    TWideString getHint() const override;
    // A state notification of the action: the menu re-measures and redraws.
    void onEvent(TEvent* event) override;

    // Runs a toggle with the step; the window is laid out again, since the
    // caption may have grown. The action's answer.
    bool stepState(TMenuWin* win, int step);

    TAction* action;   // not owned
    bool hasState;
};

// The caption followed by " (", the state text and ")".
TWideString captionWithState(const TAction& action);

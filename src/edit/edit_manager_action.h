#pragma once
// TEditManagerAction: one of the edit manager's 34 commands (ids 60000 +
// index): the file commands and the editing preferences. Each one calls one
// operation of the edit manager; a preference is flipped or cycled and
// announced on channel 65 with its setting code.
#include "app/shell/action.h"

constexpr int editManagerActionCount = 34;
constexpr int editManagerActionBase = 60000;

class TEditManagerAction : public TAction {
public:
    explicit TEditManagerAction(int actionIndex) { index = actionIndex; }

    bool execute(int step) override;
    int getId() const override;
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    // The preferences (indexes above 17) show their value.
    bool hasState() const override;
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
    bool isEnabled() const override;
};

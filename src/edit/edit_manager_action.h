#pragma once
// TEditManagerAction: one of the edit manager's 34 commands (ids 60000 +
// index): the file commands and the editing preferences. Each one calls one
// operation of the edit manager; a preference is flipped or cycled and
// announced on channel 65 with its setting code.
#include "app/shell/text_table_action.h"

constexpr int editManagerActionCount = 34;
constexpr int editManagerActionBase = 60000;

class TEditManagerAction : public TTextTableAction {
public:
    explicit TEditManagerAction(int actionIndex);

    bool execute(int step) override;
    // The preferences (indexes above 17) show their value.
    bool hasState() const override;
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
    bool isEnabled() const override;
};

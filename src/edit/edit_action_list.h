#pragma once
// TEditActionList: the session commands, the four interaction mode commands
// and the stepping commands, in that order; hot key group "editSesHotKeys".
// Stepping commands beyond the ninth set live in two extra lists that are
// neither registered nor stored in the hot key file.
#include <memory>

#include "app/shell/action_list.h"

class TEditModeAction;
class TEditStepAction;

class TEditActionList : public TActionList {
public:
    // Owning and registered with envMan.
    TEditActionList();
    // The extra lists go before the base list deletes the rest.
    ~TEditActionList() override;

    int getHotKeyGroup() const override;
    // The mode command of interaction mode n (0..3); null otherwise.
    TEditModeAction* getModeAction(int n) const;
    // The stepping command of set number n: the fixed one for 0..8, for
    // higher numbers one of the extra list, made on first request. Null for n < 0.
    TEditStepAction* getStepAction(int n, bool move);

private:
    std::unique_ptr<TActionList> extraMoveActions;
    std::unique_ptr<TActionList> extraRotateActions;
};

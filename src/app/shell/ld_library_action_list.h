#pragma once
// TLDLibraryActionList: the library manager's 23 actions, owned and entered
// in envMan's registry, as the list the library keeps of them.
#include "app/shell/action_list.h"
#include "library/ld_shell_action_list.h"

class TLDLibraryActionList : public TLDShellActionList {
public:
    TLDLibraryActionList();

    // Installs the maker of the list, which every library manager built from
    // now on uses.
    static void install();

    int count() const override { return actions.count(); }
    TAction* at(int index) const override { return actions[index]; }
    void dispatchHotKey(TInputEvent& event) override { actions.dispatchHotKey(event); }

private:
    TActionList actions{true, true};
};

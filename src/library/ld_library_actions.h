#pragma once
// TLDLibraryActions: the library manager's commands (ids 20000 to 20022) as
// actions of the shell's action system. The actions lie with the shell,
// above the library: the shell installs the maker of their list, and each
// library manager makes its list when built and keeps it while it exists.
// Without a maker, as in a program without a shell, there are no actions.
#include <memory>

#include "library/ld_shell_action_list.h"

class TLDLibraryActions {
public:
    using TMaker = std::unique_ptr<TLDShellActionList> (*)();
    // The shell installs the maker (null: none). The one slot of the process
    // is how the library, below the shell, makes the shell's actions.
    static void installMaker(TMaker maker);

    // The list the installed maker makes; none without a maker.
    TLDLibraryActions();

    int count() const { return list ? list->count() : 0; }
    TAction* operator[](int index) const { return list->at(index); }
    // Offers the key event to the actions.
    void dispatchHotKey(TInputEvent& event)
    {
        if (list) list->dispatchHotKey(event);
    }

private:
    std::unique_ptr<TLDShellActionList> list;
};

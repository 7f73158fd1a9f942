#pragma once
// TLDShellActionList: the library manager's commands as the shell keeps them,
// as actions of its action system, which menus, hot keys and scripts run.
// The shell makes the list (see TLDLibraryActions) and owns its actions; the
// library only counts them, hands them out and offers them key events.
class TAction;
struct TInputEvent;

class TLDShellActionList {
public:
    virtual ~TLDShellActionList() = default;

    virtual int count() const = 0;
    virtual TAction* at(int index) const = 0;
    // Offers the key event to the actions unless it is handled already.
    virtual void dispatchHotKey(TInputEvent& event) = 0;
};

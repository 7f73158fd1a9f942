#pragma once
// TEditViewAction: the commands of the editing views (ids 63000 + index):
// splitting the edit area, camera angles, zoom and pan keys, snapping the
// selection to the grid, the view's options and its selection information
// switches. Each acts on the view the
// active edit window shows for the current session; the split commands need
// no view.
#include "app/shell/text_table_action.h"

class TEditView;

constexpr int editViewActionBase = 63000;
constexpr int editViewActionCount = 61;

class TEditViewAction : public TTextTableAction {
public:
    explicit TEditViewAction(int command);

    bool execute(int step) override;
    bool hasState() const override;
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
    // Stores the current view; the split commands are enabled without one.
    bool isEnabled() const override;

    mutable TEditView* view = nullptr;

protected:
    // The exports the program cannot make yet.

private:
    // The option commands: flips or cycles the view's setting.
    bool changeOption(int step);
    bool flipSelInfoFlag(int flag);
    // Rounds the selection, or each selected part, to the grid steps on the
    // edit plane's axes or on all three.
    bool snapSelection();
};

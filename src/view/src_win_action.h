#pragma once
// TSrcWinAction: the commands of the active source window (ids 80000 +
// index): closing it, scrolling to the selection, opening and closing tree
// nodes, and its six settings. Commands that change a setting announce it on
// the source window option channel.
#include "app/shell/text_table_action.h"
#include "base/owning_array.h"

class TSrcWin;

// The source window commands, in list order.
enum TSrcWinCommand : int {
    swcClose = 0, swcGo2Sel, swcExpAll, swcColAll, swcNodeExpAll, swcNodeColAll,
    swcToggleTextFormat, swcFlipSyncHotLines, swcToggleFollowSel, swcFlipFollowStep, swcFlipShowCurStep,
    swcFlipScroll2Shadow, swcCommandCount
};

constexpr int srcWinActionBase = 80000;
constexpr int srcWinNavActionBase = 81000;

class TSrcWinAction : public TTextTableAction {
public:
    explicit TSrcWinAction(int command);

    bool execute(int step) override;
    bool hasState() const override { return index > swcNodeColAll; }
    void getStateText(TWideString& out) const override;
    // Any command needs an active source window; the test remembers it.
    bool isEnabled() const override;

    mutable TSrcWin* target = nullptr;

private:
    // Runs a setting command; false for the other commands.
    bool changeSetting(int step);
};

// The edit manager's active source window; null when there is none.
TSrcWin* activeSrcWin();

// Appends the twelve source window commands and the eight scroll commands in
// list order.
void addSrcWinActions(TOwningArray<TAction>& list);

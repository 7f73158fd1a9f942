#pragma once
// TPartBinWinAction: a part bin command that acts on the active part bin
// window or on the part lists (ids 51000 + index), in the part bin manager's
// window list. The list also holds the six view selection actions and the
// eight navigation actions; a part bin window offers it its keys.
#include "app/shell/action_list.h"
#include "app/shell/text_table_action.h"

class TPartBinView;

enum TPartBinWinActionIndex : int {
    pbwaClose = 0,
    pbwaSelFind,
    pbwaCellsInc,
    pbwaCellsDec,
    pbwaFilterOpen,
    pbwaFilterClearCur,
    pbwaFilterClearAll,
    pbwaFilterUseForAll,
    pbwaFavAdd,
    pbwaFavAddInclCol,
    pbwaFavDel,
    pbwaFavClear,
    pbwaHisClear,
    pbwaRotateResetCur,
    pbwaRotateResetAll,
    pbwaRotateUseForAll,
    pbwaRotateSetAsDef,
    pbwaGroupUp,
    pbwaPartIns,
    pbwaExport,
    pbwaEdit,
    pbwaFlipUnOffLbl,
    pbwaFlipTemplLbl,
    pbwaFlipShowHelp,
    pbwaFlipCountDown,
    pbwaFlipCountDownHideZero,
    pbwaCount,
};
constexpr int partBinWinActionBase = 51000;

class TPartBinWinAction : public TTextTableAction {
public:
    explicit TPartBinWinAction(int actionIndex);

    bool execute(int step) override;
    bool hasState() const override;
    void getStateText(TWideString& out) const override;
    void subscribeStateEvents(TEventListener* listener) override;
    bool isEnabled() const override;

private:
    // The flag a switch action flips on the window.
    bool& switchOf(TPartBinView& view) const;
    bool executeOnView(TPartBinView& view);
};

// The window list: its keys are stored under the part bin window's group.
class TPartBinWinActionList : public TActionList {
public:
    TPartBinWinActionList();
    int getHotKeyGroup() const override;
};

#pragma once
// TColorBinWinAction: a colour bin command that acts on the active colour bin
// window or on the colour lists (ids 41000 + index), in the colour bin
// manager's window list: closing the window, the favourites and the history,
// going back one group and entering a colour number. The window list also
// holds the six view selection actions; a colour bin window offers it its
// keys.
#include "app/shell/action_list.h"
#include "app/shell/text_table_action.h"

class TColorBinView;

enum TColorBinWinActionIndex : int {
    cbwaClose = 0,
    cbwaFavAdd = 1,
    cbwaFavRemove = 2,
    cbwaFavClear = 3,
    cbwaHisClear = 4,
    cbwaGroupUp = 5,
    cbwaColorNumber = 6,
    cbwaCount = 7,
};
constexpr int colorBinWinActionBase = 41000;

class TColorBinWinAction : public TTextTableAction {
public:
    explicit TColorBinWinAction(int actionIndex);

    bool execute(int step) override;
    bool isEnabled() const override;
};

// The window list: its keys are stored under the colour bin window's group.
class TColorBinWinActionList : public TActionList {
public:
    TColorBinWinActionList() : TActionList(true, true) {}
    int getHotKeyGroup() const override;
};

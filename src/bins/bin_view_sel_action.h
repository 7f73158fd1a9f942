#pragma once
// TBinViewSelAction: the command that shows one of the six tabs of a bin
// window, key "1" to "6": its name, caption, key and category, and its hint,
// which can name the group the tab shows.
#include "app/shell/action.h"

class TBinViewSelAction : public TAction {
public:
    // namePrefix: the name without the tab's number ("partBinWin_viewSel").
    TBinViewSelAction(int actionIndex, const char* namePrefix) : namePrefix(namePrefix) { index = actionIndex; }

    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getCategory(TWideString& out) const override { out = TWideString("View navigation"); }

protected:
    // "Change current view to #n.", naming the group text in brackets before
    // the full stop when there is one.
    TWideString hintNaming(const TWideString& groupText) const;

private:
    const char* namePrefix;
};

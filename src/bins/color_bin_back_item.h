#pragma once
// TColorBinBackItem: the "[Back]" row a list page shows above the entries
// when its tab has a page to go back to. Belongs to its page, never written.
#include "bins/color_bin_item.h"
#include "bins/color_bin_view_state.h"
#include "bins/color_bin_vocabulary.h"

class TColorBinBackItem : public TColorBinItem {
public:
    explicit TColorBinBackItem(TColorBinGroup* group) : TColorBinItem(group, cbikLink) {}

    bool isPersistent() const override { return false; }
    bool loadText(const TWideString&) override { return true; }
    TWideString getNameText() const override { return TWideString(); }
    TWideString getHint() const override { return TWideString("Go back to the previous group."); }
    bool activate(TColorBinViewState& state, TInputState&) override
    {
        state.goBack();
        return true;
    }
    TWideString getListText() const override { return TWideString("[Back]"); }
};

#pragma once
// TColorBinNamedLinkItem: a bin of the colour bin's system root: the name of
// its folder, and the bin's top group once the bins were matched with the
// folders.
#include "bins/color_bin_item.h"

class TColorBinNamedLinkItem : public TColorBinItem {
public:
    TColorBinNamedLinkItem(TColorBinGroup* group, const TWideString& name = TWideString());

    bool loadText(const TWideString& text) override;
    TWideString getNameText() const override { return name; }
    // The target's description, else its caption; empty without a target.
    TWideString getHint() const override;
    // Opens the target on the tab.
    bool activate(TColorBinViewState& state, TInputState& event) override;
    // The bin folder's name.
    TWideString getListText() const override;

    TColorBinGroup* target = nullptr;   // the bin's top group; not owned
    TWideString name;                   // the bin folder's name
};

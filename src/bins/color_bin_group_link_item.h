#pragma once
// TColorBinGroupLinkItem: an entry of a menu group that leads to another
// group of the same bin.
#include "bins/color_bin_item.h"

class TColorBinGroupLinkItem : public TColorBinItem {
public:
    TColorBinGroupLinkItem(TColorBinGroup* group, TColorBinGroup* target = nullptr);

    // Finds or loads the group of that name in the owner's bin; false when
    // there is none.
    bool loadText(const TWideString& text) override;
    // The target's name.
    TWideString getNameText() const override;
    // The target's description, else its caption.
    TWideString getHint() const override;
    // Opens the target on the tab.
    bool activate(TColorBinViewState& state, TInputState& event) override;
    // The target's caption.
    TWideString getListText() const override;

    TColorBinGroup* target;   // not owned
};

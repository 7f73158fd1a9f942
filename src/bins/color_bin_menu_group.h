#pragma once
// TColorBinMenuGroup: a colour bin group that lists other groups of its bin.
#include "bins/color_bin_group.h"

class TColorBinMenuGroup : public TColorBinGroup {
public:
    TColorBinMenuGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind);

    // A link to the group the line names, found or loaded in the same bin.
    std::unique_ptr<TColorBinItem> newItemFromText(const TWideString& text) override;
    // A list page of the linked groups.
    std::unique_ptr<TColorBinPage> newPage(TColorBinViewState& state) override;
};

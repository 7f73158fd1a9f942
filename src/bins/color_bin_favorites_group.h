#pragma once
// TColorBinFavoritesGroup: a colour bin group that lists the manager's
// favourite colours, built when first shown and kept up to date from the
// favourites' notifications.
#include "bins/color_bin_use_group.h"

class TColorBinFavoritesGroup : public TColorBinUseGroup {
public:
    TColorBinFavoritesGroup(const TWideString& name, TColorBinNamedLinkItem* bin);

    void onEvent(TEvent* event) override;
    // The manager's favourites.
    void refreshContent() override;
};

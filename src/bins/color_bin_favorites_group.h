#pragma once
// TColorBinFavoritesGroup: a colour bin group that lists the manager's
// favourite colours, built when first shown and kept up to date from the
// favourites' notifications.
#include "base/event_listener.h"
#include "bins/color_bin_color_group.h"

class TColorBinFavoritesGroup : public TColorBinColorGroup, public TEventListener {
public:
    TColorBinFavoritesGroup(const TWideString& name, TColorBinNamedLinkItem* bin);

    bool loadsItems() const override { return false; }
    bool savesItems() const override { return false; }
    void ensureContent() override;
    void onEvent(TEvent* event) override;

    // Rebuilds the entries from the manager's favourites.
    void refreshContent();

    bool contentStale = true;
};

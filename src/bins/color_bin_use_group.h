#pragma once
// TColorBinUseGroup: the common base of the colour bin groups that show one
// of the manager's lists (the usage history, the favourites). Their entries
// come from the list, never from the file; they are built when first shown
// and then kept up to date from the list's notifications.
#include "base/event_listener.h"
#include "bins/color_bin_color_group.h"

class TColorBinUseGroup : public TColorBinColorGroup, public TEventListener {
public:
    // Listens to the list's channel.
    TColorBinUseGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind, int channel);

    bool loadsItems() const override { return false; }
    bool savesItems() const override { return false; }
    void ensureContent() override;

    // Rebuilds the entries from the manager's list.
    virtual void refreshContent() = 0;

    bool contentStale = true;
};

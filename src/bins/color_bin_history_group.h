#pragma once
// TColorBinHistoryGroup: a colour bin group that lists the recently used
// colours of the manager's usage history, built when first shown and kept up
// to date from the history's notifications.
#include <cstdint>

#include "base/event_listener.h"
#include "bins/color_bin_color_group.h"

class TColorBinHistoryGroup : public TColorBinColorGroup, public TEventListener {
public:
    TColorBinHistoryGroup(const TWideString& name, TColorBinNamedLinkItem* bin);

    // The sort options, then "timeFrame".
    bool optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log) override;
    bool loadsItems() const override { return false; }
    bool savesItems() const override { return false; }
    void ensureContent() override;
    void onEvent(TEvent* event) override;

    // Rebuilds the entries from the manager's history.
    void refreshContent();
    // Whether a use at the time counts: within timeFrame whole days of now.
    bool isRecent(int64_t time, int64_t now) const;

    bool contentStale = true;
    int timeFrame = 0;   // days; 0 no limit
};

#pragma once
// TColorBinHistoryGroup: a colour bin group that lists the recently used
// colours of the manager's usage history, built when first shown and kept up
// to date from the history's notifications.
#include <cstdint>

#include "bins/color_bin_use_group.h"

class TColorBinHistoryGroup : public TColorBinUseGroup {
public:
    TColorBinHistoryGroup(const TWideString& name, TColorBinNamedLinkItem* bin);

    // The sort options, then "timeFrame".
    bool optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log) override;
    void onEvent(TEvent* event) override;
    // The recent records of the manager's history.
    void refreshContent() override;
    // Whether a use at the time counts: within timeFrame whole days of now.
    bool isRecent(int64_t time, int64_t now) const;

    int timeFrame = 0;   // days; 0 no limit
};

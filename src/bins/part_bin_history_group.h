#pragma once
// TPartBinHistoryGroup: shows the part usage history, most recent first
// unless sorted otherwise: one item per part, or per part and colour, of the
// uses within its time frame.
#include <cstdint>

#include "bins/part_bin_use_group.h"

class TPartBinHistoryGroup : public TPartBinUseGroup {
public:
    TPartBinHistoryGroup(const TWideString& name, const TWideString& binName);

    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    void refreshContent() override;
    // Whether a use at the time counts: within timeFrame whole days of now.
    bool isWithinTimeFrame(int64_t timeStamp, int64_t now) const;

    int timeFrame = 0;          // days; 0 shows every use
    bool splitOnColor = false;  // one item per part and colour
};

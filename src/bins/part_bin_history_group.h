#pragma once
// TPartBinHistoryGroup: shows the part usage history, most recent first
// unless sorted otherwise: one item per part, or per part and colour, of the
// uses within its time frame. Its items are rebuilt from the history whenever
// it changed; its file holds only its options and is never written.
#include <cstdint>

#include "base/event_listener.h"
#include "bins/part_bin_basic_group.h"

class TPartBinHistoryGroup : public TPartBinBasicGroup, public TEventListener {
public:
    // Listens to the history's changes.
    TPartBinHistoryGroup(const TWideString& name, const TWideString& binName);

    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    void refreshContent() override;
    bool loadsItems() const override { return false; }
    bool isSaved() const override { return false; }
    bool checksSources() const override { return false; }
    bool resortsLoadedItems() const override { return false; }
    bool trustsSavedOrder() const override { return false; }
    void onEvent(TEvent* event) override;
    // Whether a use at the time counts: within timeFrame whole days of now.
    bool isWithinTimeFrame(int64_t timeStamp, int64_t now) const;

    int timeFrame = 0;          // days; 0 shows every use
    bool splitOnColor = false;  // one item per part and colour
};

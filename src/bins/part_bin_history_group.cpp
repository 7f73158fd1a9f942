#include "bins/part_bin_history_group.h"

#include <ctime>

#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_vocabulary.h"

namespace {

constexpr int64_t secondsPerDay = 86400;

}  // namespace

TPartBinHistoryGroup::TPartBinHistoryGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkHistory)
{
    hubSubscribe(this, hubChannelPartBinHistory);
}

bool TPartBinHistoryGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log)
{
    TPartBinBasicGroup::optionsIO(file, load, log);
    TIniKeyList& keys = file.options();
    keys.intIO(load, TWideString("timeFrame"), timeFrame, 0);
    keys.boolIO(load, TWideString("splitOnColor"), splitOnColor, false);
    return true;
}

bool TPartBinHistoryGroup::isWithinTimeFrame(int64_t timeStamp, int64_t now) const
{
    return timeFrame <= 0 || now / secondsPerDay - timeStamp / secondsPerDay < timeFrame;
}

void TPartBinHistoryGroup::refreshContent()
{
    items.clear();
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    if (partBinMan) {
        for (int i = 0; i < partBinMan->history.count(); i++) {
            const TPartBinUseRec* record = partBinMan->history.at(i);
            if (!isWithinTimeFrame(record->timeStamp, now)) continue;
            bool listed = false;
            for (const TPartBinItem* item : items) listed = listed || item->getNameText() == record->name;
            if (!splitOnColor && listed) continue;
            const unsigned code = splitOnColor ? record->colorCode : partBinNoColorCode;
            items.add(std::make_unique<TPartBinPartItem>(this, record->name, code, pbsiParts, record->timeStamp));
        }
    }
    changeCount++;
    sortItems(false);
}

// The history is bounded: every change rebuilds the items at their next read.
void TPartBinHistoryGroup::onEvent(TEvent* event)
{
    if (event->channel != hubChannelPartBinHistory || contentStale) return;
    contentStale = true;
    changeCount++;
    postChanged();
}

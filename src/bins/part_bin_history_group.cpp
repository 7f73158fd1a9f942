/*
 * Builds the group's items anew from the manager's usage history on each refresh. Records older
 * than the time frame are passed over, and the rest become one item per part name or, when split
 * by colour, one item per record. The base class reads and writes its options first, then the two
 * options of this class go to the same key group.
 */
#include "bins/part_bin_history_group.h"

#include <ctime>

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
    : TPartBinUseGroup(name, binName, pbgkHistory, hubChannelPartBinHistory)
{
}

bool TPartBinHistoryGroup::optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log)
{
    TPartBinUseGroup::optionsIO(file, load, log);
    TIniKeyList& keys = file.options();
    keys.intIO(load, TWideString("timeFrame"), timeFrame, 0);
    keys.boolIO(load, TWideString("splitOnColor"), splitOnColor, false);
    return true;
}

bool TPartBinHistoryGroup::isWithinTimeFrame(int64_t timeStamp, int64_t now) const
{
    // Day numbers are compared, not elapsed seconds. With a time frame of 1, a use at second 86399
    // no longer counts at second 86400, because the days are 0 and 1.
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
            // The first record of a name in list order wins; its time stamp is the one the item
            // gets.
            if (!splitOnColor && listed) continue;
            // A merged item stands for uses in several colours, so it carries none.
            const unsigned code = splitOnColor ? record->colorCode : partBinNoColorCode;
            items.add(std::make_unique<TPartBinPartItem>(this, record->name, code, pbsiParts, record->timeStamp));
        }
    }
    changeCount++;
    sortItems(false);
}

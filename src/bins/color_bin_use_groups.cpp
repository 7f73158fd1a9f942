// The colour bin groups that show the manager's usage history and favourites,
// and their common base.
#include <ctime>

#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "bins/color_bin_color_item.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_favorites_group.h"
#include "bins/color_bin_group_file.h"
#include "bins/color_bin_history_group.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_use_rec.h"

namespace {

constexpr int64_t secondsPerDay = 86400;

int64_t now() { return static_cast<int64_t>(std::time(nullptr)); }

std::unique_ptr<TColorBinColorItem> itemOf(TColorBinGroup* group, const TColorBinUseRec& record)
{
    auto item = std::make_unique<TColorBinColorItem>(group, static_cast<unsigned>(record.code), record.timeStamp);
    item->resolveColor();
    return item;
}

// Null for an event of another event group, whose type the cast would misread.
const TColorBinEvent* colorBinEventOf(const TEvent* event)
{
    return event->getGroup() == colorBinEventGroup ? static_cast<const TColorBinEvent*>(event) : nullptr;
}

}  // namespace

TColorBinUseGroup::TColorBinUseGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind, int channel)
    : TColorBinColorGroup(name, bin, kind)
{
    // Subscribed from construction on, so events can arrive before the first ensureContent.
    hubSubscribe(this, channel);
}

// Fills the entries while contentStale is set and returns at once afterwards. Entries that events
// added before the first call are not doubled, because both refreshContent versions start with
// clearItems.
void TColorBinUseGroup::ensureContent()
{
    if (!contentStale) return;
    refreshContent();
    contentStale = false;
}

// ---- history ----

TColorBinHistoryGroup::TColorBinHistoryGroup(const TWideString& name, TColorBinNamedLinkItem* bin)
    : TColorBinUseGroup(name, bin, cbgkHistory, hubChannelColorHistory)
{
}

bool TColorBinHistoryGroup::optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log)
{
    TColorBinColorGroup::optionsIO(file, load, log);
    file.options().intIO(load, TWideString("timeFrame"), timeFrame, 0);
    return true;
}

// Compares whole days since the epoch, not spans of 24 hours. With timeFrame 1, a use at second
// 86399 (day 0) is no longer recent at 86400 (day 1), while one at 86400 stays recent up to
// 172799. A timeFrame of 0 sets no limit.
bool TColorBinHistoryGroup::isRecent(int64_t time, int64_t at) const
{
    return timeFrame == 0 || at / secondsPerDay - time / secondsPerDay < timeFrame;
}

void TColorBinHistoryGroup::refreshContent()
{
    clearItems();
    if (colorBinMan) {
        // Taken once, so that a day change during the loop cannot judge the records by two
        // different days.
        const int64_t at = now();
        for (const TColorBinUseRec* record : colorBinMan->history) {
            if (isRecent(record->timeStamp, at)) items.add(itemOf(this, *record));
        }
    }
    sortItems();
}

// Applies one history change without a rebuild: an entry already listed gets the new time and
// place or, if the time is too old, is removed; a recent code not yet listed is inserted.
void TColorBinHistoryGroup::onEvent(TEvent* event)
{
    const TColorBinEvent* change = colorBinEventOf(event);
    if (!change || change->channel != hubChannelColorHistory) return;
    if (change->action == cbeaCleared) {
        clearItems();
        announceChange();
        return;
    }
    if (change->action != cbeaAdded || !change->useRec) return;
    const TColorBinUseRec& record = *change->useRec;
    const bool recent = isRecent(record.timeStamp, now());
    const int index = indexOfCode(static_cast<unsigned>(record.code));
    if (index >= 0 && recent) {
        auto* entry = static_cast<TColorBinColorItem*>(items[index]);
        entry->timeStamp = record.timeStamp;
        // Unsorted, the entry keeps its place and only its time was changed, so no change is
        // announced.
        if (!isSorted()) return;
        // A new time can change the sorted place, so the entry is taken out and inserted again;
        // release hands its ownership over to the pointer type insertSorted is given.
        std::unique_ptr<TColorBinItem> moved = items.take(index);
        insertSorted(std::unique_ptr<TColorBinColorItem>(static_cast<TColorBinColorItem*>(moved.release())));
    } else if (index >= 0) {
        items.removeAt(index);
    } else if (recent) {
        insertSorted(itemOf(this, record));
    } else {
        return;
    }
    announceChange();
}

// ---- favourites ----

TColorBinFavoritesGroup::TColorBinFavoritesGroup(const TWideString& name, TColorBinNamedLinkItem* bin)
    : TColorBinUseGroup(name, bin, cbgkFavorites, hubChannelColorFavorites)
{
}

void TColorBinFavoritesGroup::refreshContent()
{
    clearItems();
    if (colorBinMan) {
        for (const TColorBinUseRec* record : colorBinMan->favorites) items.add(itemOf(this, *record));
    }
    sortItems();
}

void TColorBinFavoritesGroup::onEvent(TEvent* event)
{
    const TColorBinEvent* change = colorBinEventOf(event);
    if (!change || change->channel != hubChannelColorFavorites) return;
    if (change->action == cbeaCleared) {
        clearItems();
    } else if (change->action == cbeaAdded && change->useRec) {
        // A code is listed once: adding it again changes nothing.
        if (indexOfCode(static_cast<unsigned>(change->useRec->code)) >= 0) return;
        insertSorted(itemOf(this, *change->useRec));
    } else if (change->action == cbeaRemoved) {
        // Removal goes by the event's colorCode and needs no record, unlike adding.
        const int index = indexOfCode(static_cast<unsigned>(change->colorCode));
        if (index < 0) return;
        items.removeAt(index);
    } else {
        return;
    }
    announceChange();
}

#include "bins/part_bin_favorites_group.h"

#include "base/event_hub.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_vocabulary.h"

TPartBinFavoritesGroup::TPartBinFavoritesGroup(const TWideString& name, const TWideString& binName)
    : TPartBinBasicGroup(name, binName, pbgkFavorites)
{
    hubSubscribe(this, hubChannelPartBinFavorites);
}

void TPartBinFavoritesGroup::refreshContent()
{
    items.clear();
    if (partBinMan) {
        for (int i = 0; i < partBinMan->favorites.count(); i++) {
            const TPartBinUseRec* record = partBinMan->favorites.at(i);
            items.add(std::make_unique<TPartBinPartItem>(this, record->name, record->colorCode, pbsiParts, 0));
        }
    }
    changeCount++;
    sortItems(false);
}

// The list is small: every change rebuilds the items at their next read.
void TPartBinFavoritesGroup::onEvent(TEvent* event)
{
    if (event->channel != hubChannelPartBinFavorites || contentStale) return;
    contentStale = true;
    changeCount++;
    postChanged();
}

/*
 * Rebuilds the group's items from the manager's favourites, one part item per record. Each refresh
 * replaces all items, so pointers to the old ones must not be kept.
 */
#include "bins/part_bin_favorites_group.h"

#include "bins/part_bin_event.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_vocabulary.h"

TPartBinFavoritesGroup::TPartBinFavoritesGroup(const TWideString& name, const TWideString& binName)
    : TPartBinUseGroup(name, binName, pbgkFavorites, hubChannelPartBinFavorites)
{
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
    // Counts up even when no favourites are left, since the items were cleared then too.
    changeCount++;
    sortItems(false);
}

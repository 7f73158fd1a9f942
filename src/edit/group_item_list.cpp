/*
 * Empties and extends the owned list; clearing nulls mainItem lest it dangle.
 */
#include "edit/group_item_list.h"

void TGroupItemList::clear()
{
    items.clear();
    mainItem = nullptr;
}

TGroupItem* TGroupItemList::add(std::unique_ptr<TGroupItem> item) { return items[items.add(std::move(item))]; }

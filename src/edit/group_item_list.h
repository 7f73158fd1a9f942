#pragma once
// TGroupItemList: a flat, owned list of line items, each path running from a
// group's sub-file down to its line, with the item that stands for the
// group's main line.
#include <memory>

#include "base/owning_array.h"
#include "edit/group_item.h"

class TGroupItemList {
public:
    // Deletes every item; no main item is left.
    void clear();
    // Appends the item and answers it.
    TGroupItem* add(std::unique_ptr<TGroupItem> item);
    int count() const { return items.count; }
    TGroupItem* get(int index) const { return items[index]; }

    TOwningArray<TGroupItem> items;
    TGroupItem* mainItem = nullptr;   // one of the items, or null
};

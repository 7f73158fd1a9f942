#pragma once
// THistoryList: the history of a header as a list of owned entries.
#include <memory>

#include "base/owning_array.h"
#include "ldraw/lines/history_entry.h"

class THistoryList {
public:
    THistoryList() = default;
    // Deep copy, entry by entry.
    THistoryList(const THistoryList& other);
    THistoryList& operator=(const THistoryList&) = delete;

    int count() const { return entries.count; }
    int capacity() const { return entries.capacity; }
    THistoryEntry& operator[](int index) { return *entries[index]; }
    const THistoryEntry& operator[](int index) const { return *entries[index]; }

    // Appends the entry; returns its index.
    int add(std::unique_ptr<THistoryEntry> entry);
    // Deletes every entry.
    void clear();
    // Same count and every pair compares equal.
    bool equals(const THistoryList& other) const;
    // Capacity exactly n (never below the count); 0 or less frees the storage of an empty list.
    void reserve(int n);

private:
    TOwningArray<THistoryEntry> entries;
};

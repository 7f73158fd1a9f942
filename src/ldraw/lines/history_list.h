#pragma once
// THistoryList: the history of a header as a list of owned entries.
#include "base/grow_array.h"
#include "ldraw/lines/history_entry.h"

class THistoryList {
public:
    THistoryList() = default;
    // Deep copy, entry by entry.
    THistoryList(const THistoryList& other);
    THistoryList& operator=(const THistoryList&) = delete;
    ~THistoryList();

    int count() const { return entries.count; }
    int capacity() const { return entries.capacity; }
    THistoryEntry& operator[](int index) { return *entries[index]; }
    const THistoryEntry& operator[](int index) const { return *entries[index]; }

    // Takes the entry over; returns its index.
    int add(THistoryEntry* entry);
    // Deletes every entry.
    void clear();
    // Same count and every pair compares equal.
    bool equals(const THistoryList& other) const;
    // Capacity exactly n (never below the count); 0 or less frees the storage of an empty list.
    void reserve(int n);

private:
    TGrowArray<THistoryEntry*> entries;   // owned
};

#include "ldraw/lines/history_list.h"

THistoryList::THistoryList(const THistoryList& other)
{
    for (const THistoryEntry* entry : other.entries) add(std::make_unique<THistoryEntry>(*entry));
}

int THistoryList::add(std::unique_ptr<THistoryEntry> entry) { return entries.add(std::move(entry)); }

void THistoryList::clear() { entries.clear(); }

bool THistoryList::equals(const THistoryList& other) const
{
    if (count() != other.count()) return false;
    for (int i = 0; i < count(); ++i) {
        if (entries[i]->compare(*other.entries[i]) != 0) return false;
    }
    return true;
}

// The array never drops below the count: entries beyond the capacity would be lost.
void THistoryList::reserve(int n) { entries.setCapacity(n); }

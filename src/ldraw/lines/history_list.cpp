#include "ldraw/lines/history_list.h"

#include <algorithm>

THistoryList::THistoryList(const THistoryList& other)
{
    for (const THistoryEntry* entry : other.entries) add(new THistoryEntry(*entry));
}

THistoryList::~THistoryList() { clear(); }

int THistoryList::add(THistoryEntry* entry) { return entries.add(entry); }

void THistoryList::clear()
{
    for (THistoryEntry* entry : entries) delete entry;
    entries.clear();
}

bool THistoryList::equals(const THistoryList& other) const
{
    if (count() != other.count()) return false;
    for (int i = 0; i < count(); ++i) {
        if (entries[i]->compare(*other.entries[i]) != 0) return false;
    }
    return true;
}

void THistoryList::reserve(int n)
{
    // Never below the count: the entries beyond the capacity would be lost.
    entries.setCapacity(std::max(n, count()));
}

#include "ldraw/documents/part_usage_list.h"

int TPartUsageList::find(const TLDSubFile* subFile, const TLDrawColor* colour) const
{
    for (int i = 0; i < records.count; i++) {
        if (records[i]->subFile == subFile && records[i]->colour == colour) return i;
    }
    return -1;
}

int TPartUsageList::add(TLDSubFile* subFile, TLDrawColor* colour)
{
    const int index = find(subFile, colour);
    if (index >= 0) {
        records[index]->count++;
        return index;
    }
    return records.add(std::make_unique<TPartUsage>(TPartUsage{subFile, colour, 1}));
}

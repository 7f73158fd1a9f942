/*
 * A sorted map holds each pair's position in the records, so the records themselves stay in the
 * order the pairs first came.
 */
#include "ldraw/documents/part_usage_list.h"

int TPartUsageList::find(const TLDSubFile* subFile, const TLDrawColor* colour) const
{
    const auto found = index.find({subFile, colour});
    return found == index.end() ? -1 : found->second;
}

int TPartUsageList::add(TLDSubFile* subFile, TLDrawColor* colour, int uses)
{
    // A new pair gets records.count, the position its record takes below.
    const auto [found, added] = index.try_emplace({subFile, colour}, records.count);
    if (!added) {
        records[found->second]->count += uses;
        return found->second;
    }
    return records.add(std::make_unique<TPartUsage>(TPartUsage{subFile, colour, uses}));
}

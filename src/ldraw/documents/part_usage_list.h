#pragma once
// TPartUsageList: how often a model uses each sub-file in each colour, one
// record per (sub-file, colour) pair; the part list of a session.
#include <map>
#include <utility>

#include "base/owning_array.h"

class TLDSubFile;
class TLDrawColor;

struct TPartUsage {
    TLDSubFile* subFile;
    TLDrawColor* colour;
    int count;
};

class TPartUsageList {
public:
    TPartUsageList() = default;
    TPartUsageList(const TPartUsageList&) = delete;
    TPartUsageList& operator=(const TPartUsageList&) = delete;

    // The record of the pair; -1 when there is none.
    int find(const TLDSubFile* subFile, const TLDrawColor* colour) const;
    // Counts uses more of the pair, appending its record on the first;
    // answers the record's index.
    int add(TLDSubFile* subFile, TLDrawColor* colour, int uses = 1);
    void clear()
    {
        records.clear();
        index.clear();
    }

    int count() const { return records.count; }
    const TPartUsage& operator[](int index) const { return *records[index]; }

private:
    TOwningArray<TPartUsage> records;
    // Where each pair's record is: a large model counts thousands of uses
    // into hundreds of records.
    std::map<std::pair<const TLDSubFile*, const TLDrawColor*>, int> index;
};

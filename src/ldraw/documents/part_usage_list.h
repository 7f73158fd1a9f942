#pragma once
// TPartUsageList: how often a model uses each sub-file in each colour, one
// record per (sub-file, colour) pair; the part list of a session.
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
    // Counts one more use of the pair, appending its record on the first;
    // answers the record's index.
    int add(TLDSubFile* subFile, TLDrawColor* colour);
    void clear() { records.clear(); }

    int count() const { return records.count; }
    const TPartUsage& operator[](int index) const { return *records[index]; }

private:
    TOwningArray<TPartUsage> records;
};

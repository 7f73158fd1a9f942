#pragma once
// TSortedKeyArray: unsigned keys with index-aligned int values, looked up by
// binary search when the keys are kept sorted (the point welder and the mesh
// builders key their vertices by it).
#include "base/grow_array.h"

class TSortedKeyArray {
public:
    TGrowArray<unsigned> keys;
    TGrowArray<int> values;  // index-aligned with keys
    bool sorted;

    explicit TSortedKeyArray(bool sorted = true) : sorted(sorted) {}

    // Three-way comparison of two keys as unsigned numbers: -1, 0 or 1.
    virtual int compare(unsigned a, unsigned b) const;
    virtual ~TSortedKeyArray() = default;
    // Both counts to 0; the buffers are kept.
    virtual void clear();

    // Sorted: position = the first index whose key is not below the key (the
    // insertion point), result = whether an equal key exists. Unsorted: a linear
    // search; position = the first equal key or -1.
    bool find(unsigned key, int& position) const;
    // Inserts the key and its value at the position find gives (appends when unsorted).
    void insert(unsigned key, int value);
};

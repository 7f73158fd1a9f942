/*
 * Keeps two parallel arrays in step: every insert and clear touches both, so an index that find
 * gives for a key also serves for its value. The sorted flag picks binary or linear search.
 */
#include "base/sorted_key_array.h"

int TSortedKeyArray::compare(unsigned a, unsigned b) const
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

void TSortedKeyArray::clear()
{
    keys.count = 0;
    values.count = 0;
}

bool TSortedKeyArray::find(unsigned key, int& position) const
{
    if (!sorted) {
        position = keys.indexOf(key, 0);
        return position >= 0;
    }
    // Keys below low are smaller than the key, those from high on are not. For 5 in {3, 5, 5, 9}
    // the search ends at index 1, the first equal key.
    int low = 0;
    int high = keys.count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compare(keys[middle], key) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    position = low;
    return low < keys.count && compare(keys[low], key) == 0;
}

void TSortedKeyArray::insert(unsigned key, int value)
{
    int position = keys.count;
    // The result of find is ignored: an equal key is not replaced, the new pair goes in front of
    // it. Unsorted, the position stays at the end, since find would give -1 for a new key.
    if (sorted) {
        find(key, position);
    }
    keys.insert(position, key);
    values.insert(position, value);
}

#pragma once
// In-place quicksort over the index range first..last that moves items only
// through a swap callback, so that parallel arrays (keys with their values,
// strings with their objects) stay in step.
//
// compare(a, b) answers below 0, 0 or above 0 for the items at indexes a and b.
// Equal items end up in the same relative order as the settings files and
// string lists have always produced.
template <class Compare, class Swap>
void quickSortRange(int first, int last, Compare compare, Swap swap)
{
    while (first < last) {
        int pivot = first + (last - first) / 2;
        int i = first;
        int j = last;
        do {
            while (compare(i, pivot) < 0) {
                ++i;
            }
            while (compare(j, pivot) > 0) {
                --j;
            }
            if (i <= j) {
                swap(i, j);
                if (pivot == i) {
                    pivot = j;
                } else if (pivot == j) {
                    pivot = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        if (first < j) {
            quickSortRange(first, j, compare, swap);
        }
        first = i;
    }
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Hash index from 32-bit grid-cell keys to the points stored in each cell, for
// the point welders. Each cell is a chain that starts at the point stored last,
// so a cell's points are visited newest first; lookups and insertions take
// constant time instead of the binary search and array shifts of a sorted key
// list, which made welding a large mesh quadratic.
class TCellIndex {
public:
    // roundf(v) (halves away from zero) as a cell coordinate whose products
    // wrap as unsigned 32-bit numbers. Values beyond the int range saturate and
    // NaN counts as 0: far-away points may then share a cell, where the
    // distance test keeps them apart.
    static uint32_t cellCoord(float v);

    // The newest point of the cell, or -1 when the cell is empty.
    int first(uint32_t key) const;
    // The point stored in the same cell before the given one, or -1.
    int next(int point) const { return older_[point]; }
    // Registers point (which must be the next index, 0, 1, 2 ...) as the newest of its cell.
    void add(uint32_t key, int point);

private:
    struct TSlot {
        uint32_t key;
        int head; // -1: the slot is free
    };

    std::size_t slotOf(uint32_t key) const;
    void rehash(std::size_t capacity);

    std::vector<TSlot> slots_;
    std::vector<int> older_;
    std::size_t used_ = 0;
    int shift_ = 32;
};

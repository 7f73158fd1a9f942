#include "base/cell_index.h"

#include <cmath>

namespace {

constexpr std::size_t kInitialSlots = 64;
// The largest float below 0.5.
constexpr float justBelowHalf = 0.49999997f;

} // namespace

std::size_t TCellIndex::slotOf(uint32_t key) const
{
    // Fibonacci hashing spreads the clustered keys of neighbouring cells.
    return static_cast<std::size_t>((key * 0x9E3779B1u) >> shift_);
}

int TCellIndex::first(uint32_t key) const
{
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(key);; i = (i + 1) & mask) {
        const TSlot& slot = slots_[i];
        if (slot.head < 0) return -1;
        if (slot.key == key) return slot.head;
    }
}

void TCellIndex::add(uint32_t key, int point)
{
    if ((used_ + 1) * 2 > slots_.size()) rehash(slots_.empty() ? kInitialSlots : slots_.size() * 2);
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = slotOf(key);
    while (slots_[i].head >= 0 && slots_[i].key != key) i = (i + 1) & mask;
    TSlot& slot = slots_[i];
    if (slot.head < 0) {
        slot.key = key;
        ++used_;
    }
    older_.push_back(slot.head);
    slot.head = point;
}

void TCellIndex::rehash(std::size_t capacity)
{
    std::vector<TSlot> old;
    old.swap(slots_);
    slots_.assign(capacity, TSlot{0, -1});
    shift_ = 32;
    for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
    const std::size_t mask = capacity - 1;
    for (const TSlot& s : old) {
        if (s.head < 0) continue;
        std::size_t i = slotOf(s.key);
        while (slots_[i].head >= 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

uint32_t TCellIndex::cellCoord(float v)
{
    if (std::isnan(v)) return 0;
    // roundf without its call, which every weld made three times: the float
    // just below a half, added with the value's sign, carries a fraction of a
    // half or more over to the next integer and a smaller one not, and the
    // conversion cuts the fraction off. Beyond 2^23 every float is an integer
    // and the sum rounds back to it. Equal to roundf for every float.
    const float carried = v + std::copysign(justBelowHalf, v);
    if (carried >= 2147483648.0f) return 0x7FFFFFFFu;
    if (carried <= -2147483648.0f) return 0x80000000u;
    return static_cast<uint32_t>(static_cast<int32_t>(carried));
}

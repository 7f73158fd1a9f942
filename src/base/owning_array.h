#pragma once
// TOwningArray: a growable array of heap objects that the array owns. It reads
// like a TGrowArray of pointers (count, index access, walks over the item
// pointers, the same growth rule) but every item it holds is deleted when it
// is removed, when the array is cleared and when the array goes; items come
// in and go out as std::unique_ptr. Like std::unique_ptr, the item type must
// be complete wherever the array can be destroyed: a class holding one declares
// its constructors and destructor in its header and defines them where the
// item type is known.
#include <algorithm>
#include <memory>
#include <utility>

#include "base/grow_array.h"

template <class T>
class TOwningArray : private TGrowArray<T*> {
    using Base = TGrowArray<T*>;

public:
    TOwningArray() = default;
    TOwningArray(const TOwningArray&) = delete;
    TOwningArray& operator=(const TOwningArray&) = delete;
    ~TOwningArray() override { clear(); }

    // Read as in TGrowArray; only the array's own operations change them.
    using Base::capacity;
    using Base::count;
    using Base::indexOf;
    using Base::isEmpty;
    using Base::move;
    using Base::moveRange;
    using Base::ensureCapacity;

    // Exchanges the items at two valid indexes (for sorting in place).
    void swapAt(int i, int j) { std::swap(Base::items[i], Base::items[j]); }
    // The item at a valid index; the array keeps it.
    T* operator[](int index) const { return Base::items[index]; }
    T* const* begin() const { return Base::begin(); }
    T* const* end() const { return Base::end(); }
    // The item pointers as a plain array, for code that takes one; the items
    // stay this array's.
    const TGrowArray<T*>& pointers() const { return *this; }

    // Appends the item (grow rule); returns its index.
    int add(std::unique_ptr<T> item) { return Base::add(item.release()); }
    // Inserts at the index clamped to 0..count; returns the clamped index.
    int insert(int index, std::unique_ptr<T> item) { return Base::insert(index, item.release()); }
    // Deletes the item at a valid index and closes the gap.
    void removeAt(int index)
    {
        std::default_delete<T>()(Base::items[index]);
        Base::removeAt(index);
    }
    // Hands the item at a valid index to the caller and closes the gap.
    std::unique_ptr<T> take(int index)
    {
        std::unique_ptr<T> item(Base::items[index]);
        Base::removeAt(index);
        return item;
    }
    // Capacity exactly n, never below the count (0 or less frees the buffer of
    // an empty array).
    void setCapacity(int n) { Base::setCapacity(std::max(n, count)); }
    // Deletes every item; the buffer is kept.
    void clear()
    {
        for (T* item : *static_cast<Base*>(this)) std::default_delete<T>()(item);
        Base::clear();
    }
    // Exchanges the items and buffers of the two arrays.
    void swap(TOwningArray& other)
    {
        std::swap(Base::items, other.Base::items);
        std::swap(Base::capacity, other.Base::capacity);
        std::swap(Base::count, other.Base::count);
    }
    // Moves every item of the other array to the end of this one, in order;
    // the other is left empty.
    void takeAll(TOwningArray& other)
    {
        Base::addArray(other);
        other.Base::clear();
    }
};

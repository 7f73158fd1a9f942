#pragma once
// TGrowArray: the plain growable array behind every list of the program.
//
// Elements are numbers or pointers and are moved as raw bytes: the array never
// constructs, copies or destroys what a pointer element points to. Every
// instance grows by the same rule (32 on the first growth, then four times the
// old capacity), so long lists reallocate rarely.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

template <class T>
class TGrowArray {
    static_assert(std::is_trivially_copyable_v<T>, "TGrowArray moves its elements as raw bytes");

public:
    T* items = nullptr;  // null while the capacity is 0
    int capacity = 0;
    int count = 0;

    TGrowArray() = default;
    TGrowArray(const TGrowArray& other);
    TGrowArray& operator=(const TGrowArray& other);
    virtual ~TGrowArray() { std::free(items); }

    T& operator[](int index) { return items[index]; }
    const T& operator[](int index) const { return items[index]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    bool isEmpty() const { return count <= 0; }

    // capacity = n; n <= 0 frees the buffer. The count is left alone, so the
    // caller never passes n below it.
    void setCapacity(int n);
    // As setCapacity, then the count is cut to n when it was larger.
    void setCapacityClip(int n);
    // Capacity 32 when it was 0 or less, else four times as much.
    void grow();
    // Grows by the growth rule until the capacity is at least n.
    void ensureCapacity(int n);

    // Appends by the growth rule; returns the new item's index.
    int add(T value);
    // Inserts at the index clamped to 0..count; returns the clamped index.
    int insert(int index, T value);
    // Removes the item at a valid index and closes the gap.
    void removeAt(int index);
    // Appends every item of the other array, growing to exactly the needed size.
    void addArray(const TGrowArray& other);
    // First index >= start holding the value (plain ==), or -1.
    int indexOf(T value, int start = 0) const;
    // Index of the value, appending it first when absent.
    int addUnique(T value);
    // Takes the item out at `from` and puts it back at `to`; out-of-range
    // indices do nothing.
    void move(int from, int to);
    // Moves the run of n items at `from` so that it starts at `to`; the items
    // between shift to make room. Nothing when either run leaves 0..count.
    void moveRange(int from, int to, int n);
    // Sets every item from start to the end to the value.
    void fill(T value, int start = 0);
    // Count 0; the buffer is kept.
    void clear() { count = 0; }
    // Exchanges the buffers and counts of the two arrays, copying no item.
    void swap(TGrowArray& other) noexcept
    {
        std::swap(items, other.items);
        std::swap(capacity, other.capacity);
        std::swap(count, other.count);
    }

private:
    void reallocTo(int n);
};

template <class T>
TGrowArray<T>::TGrowArray(const TGrowArray& other)
{
    *this = other;
}

template <class T>
TGrowArray<T>& TGrowArray<T>::operator=(const TGrowArray& other)
{
    if (this == &other) {
        return *this;
    }
    count = 0;
    if (capacity < other.count) {
        setCapacity(other.count);
    }
    if (other.count > 0) {
        std::memcpy(static_cast<void*>(items), other.items, sizeof(T) * other.count);
    }
    count = other.count;
    return *this;
}

template <class T>
void TGrowArray<T>::reallocTo(int n)
{
    void* buffer = std::realloc(static_cast<void*>(items), sizeof(T) * static_cast<size_t>(n));
    if (!buffer) {
        throw std::bad_alloc();
    }
    items = static_cast<T*>(buffer);
    capacity = n;
}

template <class T>
void TGrowArray<T>::setCapacity(int n)
{
    if (n <= 0) {
        std::free(items);
        items = nullptr;
        capacity = n < 0 ? 0 : n;
        return;
    }
    reallocTo(n);
}

template <class T>
void TGrowArray<T>::setCapacityClip(int n)
{
    setCapacity(n);
    if (n < count) {
        count = n < 0 ? 0 : n;
    }
}

namespace vornik::detail {
// The next capacity of the growth rule, held below INT_MAX so that it never overflows.
inline int grownCapacity(int capacity)
{
    if (capacity <= 0) {
        return 32;
    }
    return capacity > INT_MAX / 4 ? INT_MAX : capacity * 4;
}
}  // namespace vornik::detail

template <class T>
void TGrowArray<T>::grow()
{
    reallocTo(vornik::detail::grownCapacity(capacity));
}

template <class T>
void TGrowArray<T>::ensureCapacity(int n)
{
    if (capacity >= n) {
        return;
    }
    int target = capacity;
    do {
        target = vornik::detail::grownCapacity(target);
    } while (target < n && target < INT_MAX);
    reallocTo(target);
}

template <class T>
int TGrowArray<T>::add(T value)
{
    if (count >= capacity) {
        grow();
    }
    items[count] = value;
    return count++;
}

template <class T>
int TGrowArray<T>::insert(int index, T value)
{
    if (index < 0) {
        index = 0;
    } else if (index > count) {
        index = count;
    }
    if (count >= capacity) {
        grow();
    }
    std::memmove(static_cast<void*>(items + index + 1), items + index, sizeof(T) * (count - index));
    items[index] = value;
    ++count;
    return index;
}

template <class T>
void TGrowArray<T>::removeAt(int index)
{
    std::memmove(static_cast<void*>(items + index), items + index + 1, sizeof(T) * (count - index - 1));
    --count;
}

template <class T>
void TGrowArray<T>::addArray(const TGrowArray& other)
{
    if (other.count <= 0) {
        return;
    }
    const int needed = count + other.count;
    if (capacity < needed) {
        setCapacity(needed);
    }
    std::memmove(static_cast<void*>(items + count), other.items, sizeof(T) * other.count);
    count = needed;
}

template <class T>
int TGrowArray<T>::indexOf(T value, int start) const
{
    for (int i = start < 0 ? 0 : start; i < count; ++i) {
        if (items[i] == value) {
            return i;
        }
    }
    return -1;
}

template <class T>
int TGrowArray<T>::addUnique(T value)
{
    const int index = indexOf(value, 0);
    return index >= 0 ? index : add(value);
}

template <class T>
void TGrowArray<T>::move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
        return;
    }
    T moved = items[from];
    if (from < to) {
        std::memmove(static_cast<void*>(items + from), items + from + 1, sizeof(T) * (to - from));
    } else {
        std::memmove(static_cast<void*>(items + to + 1), items + to, sizeof(T) * (from - to));
    }
    items[to] = moved;
}

template <class T>
void TGrowArray<T>::moveRange(int from, int to, int n)
{
    if (from == to || n <= 0 || from < 0 || to < 0 || from > count - n || to > count - n) {
        return;
    }
    // Rotating the span that both runs cover moves the run and shifts the rest.
    if (from < to) {
        std::rotate(items + from, items + from + n, items + to + n);
    } else {
        std::rotate(items + to, items + from, items + from + n);
    }
}

template <class T>
void TGrowArray<T>::fill(T value, int start)
{
    for (int i = start < 0 ? 0 : start; i < count; ++i) {
        items[i] = value;
    }
}

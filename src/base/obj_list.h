#pragma once

#include <array>
#include <concepts>

#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/rect.h"
#include "base/vec3d.h"
#include "base/vec3f.h"
#include "base/vec4f.h"

namespace vornik::detail {

// Components of an item rounded for lookup: round(v * 10^decimals), halves
// away from zero (four-float values: roundf with 10^decimals as a float).
std::array<double, 16> roundedComponents(const TMatrix& m, int decimals);
std::array<double, 3> roundedComponents(const TVec3d& v, int decimals);
std::array<float, 4> roundedComponents(const TVec4f& v, int decimals);

// Byte-exact equality, as the lookups use it for decimals below 1.
bool sameBytes(const TMatrix& a, const TMatrix& b);
bool sameBytes(const TVec3d& a, const TVec3d& b);
bool sameBytes(const TVec4f& a, const TVec4f& b);

template <class T>
concept TRoundedLookup = requires(const T& item) {
    roundedComponents(item, 1);
    sameBytes(item, item);
};

} // namespace vornik::detail

// An owning list: every item is a separate heap object that the list created
// (or was handed) and deletes. Items are reached by index; lists of vectors
// that the caller fills later (TVec3fList::setCountNull) may hold null entries.
template <class T>
class TObjList {
public:
    TObjList() = default;
    TObjList(const TObjList&) = delete;
    TObjList& operator=(const TObjList&) = delete;
    virtual ~TObjList() { clear(); }

    int count() const { return items_.count; }
    int capacity() const { return items_.capacity; }
    T& operator[](int index) { return *items_[index]; }
    const T& operator[](int index) const { return *items_[index]; }
    // The item pointer at a valid index (may be null in vector lists).
    T* at(int index) const { return items_[index]; }

    // Deletes every item; the capacity and the array stay.
    void clear()
    {
        for (T* item : items_) delete item;
        items_.clear();
    }
    // Appends a copy; returns its index.
    int add(const T& item) { return items_.add(new T(item)); }
    // Appends a heap object and takes it over; returns its index.
    int addOwned(T* item) { return items_.add(item); }
    // Appends a copy of each of the other list's items; returns the old count.
    int addAll(const TObjList& other)
    {
        const int first = count();
        items_.ensureCapacity(first + other.count());
        for (int i = 0; i < other.count(); ++i) add(other[i]);
        return first;
    }
    // Inserts a copy at the index clamped to 0..count.
    void insert(int index, const T& item) { items_.insert(index, new T(item)); }
    // Deletes the item and closes the gap; an index outside the list is ignored.
    void del(int index)
    {
        if (index < 0 || index >= count()) return;
        delete items_[index];
        items_.removeAt(index);
    }

    // --- lookup by rounding (matrices, double vectors, four-float values) ---
    // Index of the first item equal to the query after rounding to the
    // decimals (byte-exact below 1 decimal), or -1.
    int indexOf(const T& item, int decimals) const
        requires vornik::detail::TRoundedLookup<T>
    {
        using vornik::detail::roundedComponents;
        using vornik::detail::sameBytes;
        if (decimals < 1) {
            for (int i = 0; i < count(); ++i)
                if (items_[i] && sameBytes(*items_[i], item)) return i;
            return -1;
        }
        const auto query = roundedComponents(item, decimals);
        for (int i = 0; i < count(); ++i)
            if (items_[i] && roundedComponents(*items_[i], decimals) == query) return i;
        return -1;
    }
    int addUnique(const T& item, int decimals)
        requires vornik::detail::TRoundedLookup<T>
    {
        const int index = indexOf(item, decimals);
        return index >= 0 ? index : add(item);
    }

    // --- matrices ---
    // Appends a new matrix and returns it. It starts as the identity with or
    // without the flag: callers that fill all 16 elements right after pass
    // false, and a matrix is never left undefined.
    TMatrix& addNew(bool identity)
        requires std::same_as<T, TMatrix>
    {
        TMatrix* m = new TMatrix();
        items_.add(m);
        return *m;
    }

    // --- rects ---
    int addXYWH(int32_t x, int32_t y, int32_t width, int32_t height)
        requires std::same_as<T, TRect>
    {
        return add(TRect(x, y, width, height));
    }
    void insertXYWH(int index, int32_t x, int32_t y, int32_t width, int32_t height)
        requires std::same_as<T, TRect>
    {
        insert(index, TRect(x, y, width, height));
    }
    // The first rect holding the point (x <= px < x + width, the same for y), or -1.
    int indexAt(int32_t px, int32_t py) const
        requires std::same_as<T, TRect>
    {
        for (int i = 0; i < count(); ++i) {
            const TRect& r = *items_[i];
            if (r.x <= px && px < int64_t(r.x) + r.width && r.y <= py &&
                py < int64_t(r.y) + r.height)
                return i;
        }
        return -1;
    }
    // Count and capacity become exactly n (n <= 0 frees the array); new places
    // get zero rects.
    void setCount(int n)
        requires std::same_as<T, TRect>
    {
        if (n == count()) return;
        if (n < 0) n = 0;
        if (n < count()) truncate(n);
        items_.setCapacity(n);
        while (count() < n) items_.add(new TRect());
    }
    // The rect at the index, growing the list to hold it; null for a negative index.
    TRect* getGrow(int index)
        requires std::same_as<T, TRect>
    {
        if (index < 0) return nullptr;
        if (index >= count()) setCount(index + 1);
        return items_[index];
    }

    // --- float vectors ---
    // Count n, the capacity raised by the growth rule (never lowered); new
    // places get new vectors (all zeros; the flag is kept for the callers that
    // fill them right after).
    void setCount(int n, bool zero)
        requires std::same_as<T, TVec3f>
    {
        resizeWith(n, [] { return new TVec3f(); });
    }
    // As setCount, but new places hold null pointers.
    void setCountNull(int n)
        requires std::same_as<T, TVec3f>
    {
        resizeWith(n, []() -> TVec3f* { return nullptr; });
    }

private:
    // Deletes the items from n on and sets the count to n (n <= count).
    void truncate(int n)
    {
        for (int i = n; i < count(); ++i) delete items_[i];
        items_.count = n;
    }
    template <class F>
    void resizeWith(int n, F make)
    {
        if (n < 0) n = 0;
        if (n < count()) {
            truncate(n);
            return;
        }
        items_.ensureCapacity(n);
        while (count() < n) items_.add(make());
    }

    TGrowArray<T*> items_;
};

// A list of owned float vectors.
using TVec3fList = TObjList<TVec3f>;

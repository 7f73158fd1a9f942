/*
 * Checks that an array owning its items either deletes each one or hands it to a new owner, and
 * that it otherwise orders and grows like a plain pointer array. Items enter as unique_ptr, and a
 * shared counter of live instances reveals a leak or an early delete.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/owning_array.h"

namespace {

// Counts its live instances, so that a test sees every delete the array does.
struct TTracked {
    explicit TTracked(int value) : value(value) { ++alive; }
    ~TTracked() { --alive; }
    // With copying ruled out, the array can only pass pointers around, and the counter changes
    // only on real creation and deletion.
    TTracked(const TTracked&) = delete;
    TTracked& operator=(const TTracked&) = delete;
    int value;
    // Shared by all tests here, so each must end with 0 alive or the absolute counts in the next
    // one are off.
    static inline int alive = 0;
};

std::vector<int> values(const TOwningArray<TTracked>& array)
{
    std::vector<int> out;
    for (const TTracked* item : array) out.push_back(item->value);
    return out;
}

void fill(TOwningArray<TTracked>& array, std::initializer_list<int> numbers)
{
    for (int n : numbers) array.add(std::make_unique<TTracked>(n));
}

TEST(OwningArray, EveryWayOutDeletesOrHandsOver)
{
    {
        TOwningArray<TTracked> array;
        fill(array, {1, 2, 3, 4});
        EXPECT_EQ(TTracked::alive, 4);
        array.removeAt(1);
        EXPECT_EQ(TTracked::alive, 3);
        EXPECT_EQ(values(array), (std::vector<int>{1, 3, 4}));

        std::unique_ptr<TTracked> taken = array.take(0);
        EXPECT_EQ(taken->value, 1);
        EXPECT_EQ(TTracked::alive, 3);   // handed over, not deleted
        EXPECT_EQ(values(array), (std::vector<int>{3, 4}));
        // The taken item must go before the check below; otherwise it would still count as alive
        // after clear().
        taken.reset();

        array.clear();
        EXPECT_EQ(TTracked::alive, 0);
        EXPECT_EQ(array.count, 0);
        EXPECT_EQ(array.capacity, 32);   // the buffer stays
        fill(array, {5, 6});
    }
    EXPECT_EQ(TTracked::alive, 0);   // the array's end deletes what is left
}

TEST(OwningArray, ReadsAndGrowsLikeAPointerArray)
{
    TOwningArray<TTracked> array;
    fill(array, {1, 2, 3});
    EXPECT_EQ(array.capacity, 32);
    // Positions out of range are clamped to the front or the end, and the index really used is
    // returned.
    EXPECT_EQ(array.insert(-4, std::make_unique<TTracked>(0)), 0);
    EXPECT_EQ(array.insert(99, std::make_unique<TTracked>(9)), 4);
    EXPECT_EQ(values(array), (std::vector<int>{0, 1, 2, 3, 9}));
    EXPECT_EQ(array.indexOf(array[2]), 2);
    // The target is the index after removal, so moving 0 to 4 puts the first of five items last.
    array.move(0, 4);
    EXPECT_EQ(values(array), (std::vector<int>{1, 2, 3, 9, 0}));
    // The plain pointer view shows the same items in the same order.
    const TGrowArray<TTracked*>& pointers = array.pointers();
    ASSERT_EQ(pointers.count, 5);
    for (int i = 0; i < pointers.count; i++) EXPECT_EQ(pointers[i], array[i]);
    // Adds 28 items to the 5 present; the 33rd exceeds the 32 slots and makes the buffer grow.
    for (int i = 5; i <= 32; i++) array.add(std::make_unique<TTracked>(i));
    EXPECT_EQ(array.capacity, 128);
    array.clear();
    EXPECT_EQ(TTracked::alive, 0);
}

TEST(OwningArray, TakeAllMovesEveryItemOnce)
{
    TOwningArray<TTracked> pending;
    TOwningArray<TTracked> batch;
    fill(pending, {1, 2});
    fill(batch, {0});
    // Items are appended behind those already in batch, in order. The source must end up empty, or
    // both arrays would delete the same items.
    batch.takeAll(pending);
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_EQ(values(batch), (std::vector<int>{0, 1, 2}));
    fill(pending, {3});   // the emptied array takes new items
    batch.clear();
    pending.clear();
    EXPECT_EQ(TTracked::alive, 0);
}

}  // namespace

/*
 * Pins down how TGrowArray grows, clamps indices and searches, and how TSortedKeyArray keeps its
 * keys and values in step. The tests build small arrays, change them and compare the contents as
 * std::vector; capacity is checked separately, since it is not part of the contents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/grow_array.h"
#include "base/sorted_key_array.h"

namespace {

// Copies the count items in use and not the spare capacity, so arrays of different capacity can
// compare equal.
template <class T>
std::vector<T> itemsOf(const TGrowArray<T>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

TGrowArray<int> arrayOf(std::initializer_list<int> values)
{
    TGrowArray<int> array;
    for (int value : values) {
        array.add(value);
    }
    return array;
}

TEST(GrowArray, GrowsTo32ThenFourTimes)
{
    TGrowArray<int> array;
    EXPECT_EQ(array.capacity, 0);
    EXPECT_EQ(array.items, nullptr);
    struct Step {
        int adds;
        int capacity;
    };
    // The first add gives 32, the 33rd 128, the 129th 512.
    for (Step step : {Step{1, 32}, Step{32, 32}, Step{33, 128}, Step{128, 128}, Step{129, 512}}) {
        // One array runs through all the steps, so each step adds only the difference: the third
        // adds a single item, the 33rd, and the capacity goes from 32 to 128.
        while (array.count < step.adds) {
            array.add(array.count);
        }
        EXPECT_EQ(array.capacity, step.capacity) << "after " << step.adds << " adds";
    }
    // The items must have been carried over, in order, each time the array grew.
    for (int i = 0; i < array.count; ++i) {
        ASSERT_EQ(array[i], i);
    }
}

TEST(GrowArray, AddArrayGrowsToExactlyTheNeededSize)
{
    TGrowArray<int> array;
    for (int i = 0; i < 30; ++i) {
        array.add(i);
    }
    ASSERT_EQ(array.capacity, 32);
    // 30 + 5 items need 35 places, and 35 is what the array gets, not the 128 that adding them one
    // by one would give.
    const TGrowArray<int> other = arrayOf({100, 101, 102, 103, 104});
    array.addArray(other);
    EXPECT_EQ(array.capacity, 35);
    EXPECT_EQ(array.count, 35);
    EXPECT_EQ(array[34], 104);

    TGrowArray<int> empty;
    array.addArray(empty);
    EXPECT_EQ(array.capacity, 35);
    EXPECT_EQ(array.count, 35);
}

TEST(GrowArray, EnsureCapacityFollowsTheGrowthRule)
{
    TGrowArray<void*> empty;
    // The growth steps repeat until the request fits: 32, then 128. Starting from 40 below, one
    // step to 160 is enough.
    empty.ensureCapacity(100);
    EXPECT_EQ(empty.capacity, 128);

    TGrowArray<void*> forty;
    forty.setCapacity(40);
    forty.ensureCapacity(100);
    EXPECT_EQ(forty.capacity, 160);
    forty.ensureCapacity(10);  // already large enough
    EXPECT_EQ(forty.capacity, 160);
}

TEST(GrowArray, SetCapacityKeepsOrClipsTheCount)
{
    TGrowArray<void*> array;
    for (int i = 0; i < 10; ++i) {
        array.add(&array);
    }
    // Ten adds left a capacity of 32, so this call shrinks the array yet stays above the count.
    // The clipping variant below may go under the count and lowers it too.
    array.setCapacity(12);
    EXPECT_EQ(array.capacity, 12);
    EXPECT_EQ(array.count, 10);
    array.setCapacityClip(4);
    EXPECT_EQ(array.capacity, 4);
    EXPECT_EQ(array.count, 4);
    array.setCapacityClip(0);
    EXPECT_EQ(array.items, nullptr);
    EXPECT_EQ(array.capacity, 0);
    EXPECT_EQ(array.count, 0);
}

TEST(GrowArray, InsertClampsTheIndex)
{
    TGrowArray<int> array = arrayOf({1, 2, 3});
    EXPECT_EQ(array.insert(-5, 0), 0);
    // The index is clamped to the count, which is 4 by now because the insert before it added an
    // item. The return value is the index really used.
    EXPECT_EQ(array.insert(99, 9), 4);
    EXPECT_EQ(array.insert(2, 7), 2);
    EXPECT_EQ(itemsOf(array), (std::vector<int>{0, 1, 7, 2, 3, 9}));

    TGrowArray<float> floats;  // the first insert into an empty array grows it
    EXPECT_EQ(floats.insert(3, 1.5f), 0);
    EXPECT_EQ(floats.capacity, 32);
}

TEST(GrowArray, IndexOfAndAddUnique)
{
    // The second argument is where the search starts, so a start equal to the count finds nothing.
    TGrowArray<int> ints = arrayOf({4, 5, 4});
    EXPECT_EQ(ints.indexOf(4, 0), 0);
    EXPECT_EQ(ints.indexOf(4, 1), 2);
    EXPECT_EQ(ints.indexOf(6, 0), -1);
    EXPECT_EQ(ints.indexOf(4, 3), -1);

    TGrowArray<double> doubles;
    EXPECT_EQ(doubles.addUnique(0.5), 0);
    EXPECT_EQ(doubles.addUnique(1.5), 1);
    EXPECT_EQ(doubles.addUnique(0.5), 0);
    EXPECT_EQ(doubles.count, 2);
    // NaN never equals itself, so each one is appended again.
    EXPECT_EQ(doubles.addUnique(std::nan("")), 2);
    EXPECT_EQ(doubles.addUnique(std::nan("")), 3);
}

TEST(GrowArray, MoveShiftsTheItemsBetween)
{
    struct Case {
        // The target is the index the item has after the move, so 5, the count, is already out of
        // range and leaves the array as it was.
        int from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 3, {1, 2, 3, 0, 4}},
        {4, 1, {0, 4, 1, 2, 3}},
        {2, 2, {0, 1, 2, 3, 4}},
        {-1, 2, {0, 1, 2, 3, 4}},
        {1, 5, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        TGrowArray<int> array = arrayOf({0, 1, 2, 3, 4});
        array.move(c.from, c.to);
        EXPECT_EQ(itemsOf(array), c.expected) << c.from << " -> " << c.to;
    }
}

TEST(GrowArray, MoveRangeMovesARun)
{
    struct Case {
        // The target is where the run starts once moved, so to + n may not exceed the count: 3 + 2
        // fits in five items, 4 + 2 does not.
        int from, to, n;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 3, 1, {0, 2, 3, 1, 4}},
        {3, 1, 1, {0, 3, 1, 2, 4}},
        {0, 3, 2, {2, 3, 4, 0, 1}},
        {3, 0, 2, {3, 4, 0, 1, 2}},
        {1, 1, 2, {0, 1, 2, 3, 4}},
        {1, 2, 0, {0, 1, 2, 3, 4}},
        {2, 4, 2, {0, 1, 2, 3, 4}},   // the run would end beyond the array
        {-1, 2, 1, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        TGrowArray<int> array = arrayOf({0, 1, 2, 3, 4});
        array.moveRange(c.from, c.to, c.n);
        EXPECT_EQ(itemsOf(array), c.expected) << c.from << " -> " << c.to << " n " << c.n;
    }
}

TEST(GrowArray, FillRemoveAndCopy)
{
    int a = 0, b = 0;
    TGrowArray<void*> pointers;
    for (int i = 0; i < 4; ++i) {
        pointers.add(&a);
    }
    // The second argument is the first index to fill, so items 2 and 3 change.
    pointers.fill(&b, 2);
    EXPECT_EQ(itemsOf(pointers), (std::vector<void*>{&a, &a, &b, &b}));
    pointers.removeAt(0);
    EXPECT_EQ(itemsOf(pointers), (std::vector<void*>{&a, &b, &b}));

    // The copy needs items of its own, or clearing the source would disturb it.
    const TGrowArray<void*> copy = pointers;
    pointers.clear();
    EXPECT_EQ(pointers.count, 0);
    EXPECT_EQ(itemsOf(copy), (std::vector<void*>{&a, &b, &b}));
}

TEST(GrowArray, HoldsPlainStructs)
{
    struct Line {
        double values[6];
    };
    TGrowArray<Line> lines;
    for (int i = 0; i < 40; ++i) {
        lines.add(Line{{double(i), 1, 2, 3, 4, 5}});
    }
    // Shifts all forty structs up by one, so the line that starts with 39 moves from index 39 to
    // 40.
    lines.insert(0, Line{{-1, 0, 0, 0, 0, 0}});
    EXPECT_EQ(lines.count, 41);
    EXPECT_EQ(lines[0].values[0], -1);
    EXPECT_EQ(lines[40].values[0], 39);
}

TEST(SortedKeyArray, FindGivesTheInsertionPointWhenSorted)
{
    TSortedKeyArray array(true);
    for (unsigned key : {50u, 10u, 0xFFFFFFF0u, 30u, 10u}) {
        array.insert(key, static_cast<int>(key % 1000));
    }
    EXPECT_EQ(itemsOf(array.keys), (std::vector<unsigned>{10, 10, 30, 50, 0xFFFFFFF0u}));
    EXPECT_EQ(array.values.count, 5);
    EXPECT_EQ(array.values[4], static_cast<int>(0xFFFFFFF0u % 1000));

    int position = -2;
    // Among equal keys the first position is given. A miss gives the place where the key would go:
    // 40 belongs between 30 and 50, at 3.
    EXPECT_TRUE(array.find(10, position));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(array.find(40, position));
    EXPECT_EQ(position, 3);
    // Keys compare as unsigned numbers: the large key sorts last.
    EXPECT_FALSE(array.find(0xFFFFFFFFu, position));
    EXPECT_EQ(position, 5);

    array.clear();
    EXPECT_EQ(array.keys.count, 0);
    EXPECT_EQ(array.values.count, 0);
    EXPECT_GT(array.keys.capacity, 0);
}

TEST(SortedKeyArray, FindSearchesLinearlyWhenUnsorted)
{
    // Without sorting, inserts append, and a miss has no insertion point to offer, so it sets the
    // position to -1.
    TSortedKeyArray array(false);
    array.insert(7, 1);
    array.insert(3, 2);
    array.insert(7, 3);
    EXPECT_EQ(itemsOf(array.keys), (std::vector<unsigned>{7, 3, 7}));
    int position = 0;
    EXPECT_TRUE(array.find(3, position));
    EXPECT_EQ(position, 1);
    EXPECT_FALSE(array.find(4, position));
    EXPECT_EQ(position, -1);
}

}  // namespace

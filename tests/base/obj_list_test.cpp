/*
 * Exercises a list that keeps its items on the heap and deletes them itself. An instance-counting
 * type shows the ownership; matrices, vectors and rectangles then show the lookups by rounded
 * value, the point search and the different ways of growing and shrinking. Most checks build on
 * the state left by the lines before them, so the order of calls within a test matters.
 */
#include "base/obj_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts live instances, to show that the list deletes what it owns.
struct TCounted {
    static int live;
    int value = 0;
    explicit TCounted(int v) : value(v) { ++live; }
    // Copies must count too: the temporary given to add is counted and uncounted within its
    // statement, which leaves just the list's own copy in the total.
    TCounted(const TCounted& o) : value(o.value) { ++live; }
    ~TCounted() { --live; }
};
int TCounted::live = 0;

TMatrix placed(double x, double y, double z)
{
    TMatrix m;
    m.m[12] = x;
    m.m[13] = y;
    m.m[14] = z;
    return m;
}

std::vector<int> rectXs(const TObjList<TRect>& list)
{
    std::vector<int> xs;
    for (int i = 0; i < list.count(); ++i) xs.push_back(list[i].x);
    return xs;
}

} // namespace

TEST(ObjList, OwnsItsItems)
{
    {
        TObjList<TCounted> list;
        list.add(TCounted(1));
        // Hands over the pointer itself, so the list must delete this object and the test must
        // not.
        list.addOwned(new TCounted(2));
        list.insert(0, TCounted(0));
        EXPECT_EQ(TCounted::live, 3);
        EXPECT_EQ(list[0].value, 0);
        EXPECT_EQ(list[2].value, 2);
        list.del(1);
        EXPECT_EQ(TCounted::live, 2);
        EXPECT_EQ(list[1].value, 2);
        list.del(5); // ignored
        list.del(-1);
        EXPECT_EQ(list.count(), 2);
        const int capacity = list.capacity();
        list.clear();
        EXPECT_EQ(TCounted::live, 0);
        EXPECT_EQ(list.count(), 0);
        EXPECT_EQ(list.capacity(), capacity);
        list.add(TCounted(7));
    }
    EXPECT_EQ(TCounted::live, 0); // the destructor deleted the last one
}

TEST(ObjList, MatrixLookupByRounding)
{
    TObjList<TMatrix> list;
    EXPECT_EQ(list.add(placed(1, 2, 3)), 0);
    // 1.0004 and 1.0003 round to 1.000 at three digits and match, but differ at four. Zero digits
    // means an exact comparison, not rounding to whole numbers, which would have matched.
    TMatrix near = placed(1.0004, 2, 3);
    near.m[0] = 1.0003;
    EXPECT_EQ(list.indexOf(near, 3), 0);
    EXPECT_EQ(list.indexOf(near, 4), -1);
    EXPECT_EQ(list.indexOf(near, 0), -1);
    EXPECT_EQ(list.indexOf(placed(1, 2, 3), 0), 0);
    TMatrix far = placed(1, 2, 3);
    far.m[3] = 0.001; // every element takes part, also the last column
    EXPECT_EQ(list.indexOf(far, 3), -1);

    EXPECT_EQ(list.addUnique(near, 3), 0);
    EXPECT_EQ(list.addUnique(far, 3), 1);
    EXPECT_EQ(list.addUnique(far, 7), 1);
    EXPECT_EQ(list.count(), 2);

    // The reference is to the list's own item, so the write to fresh shows up in list[2].
    TMatrix& fresh = list.addNew(true);
    EXPECT_TRUE(fresh.isIdentity(false));
    EXPECT_EQ(list.count(), 3);
    fresh.m[12] = 9;
    EXPECT_EQ(list[2].m[12], 9);

    TObjList<TMatrix> other;
    other.add(placed(7, 0, 0));
    other.add(placed(8, 0, 0));
    // The result is the index of the first item appended, here the old count of 3.
    EXPECT_EQ(list.addAll(other), 3);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list[4].m[12], 8);
    other.clear();
    EXPECT_EQ(list[3].m[12], 7); // copies, not shared

    // Positions out of range are clamped: -3 inserts at the front and 100 appends, at index 6
    // since six items are there by then.
    list.insert(-3, placed(-1, 0, 0));
    EXPECT_EQ(list[0].m[12], -1);
    list.insert(100, placed(-2, 0, 0));
    EXPECT_EQ(list[6].m[12], -2);
}

TEST(ObjList, VectorLookups)
{
    TObjList<TVec3d> v3;
    EXPECT_EQ(v3.addUnique({1, 2, 3}, 7), 0);
    EXPECT_EQ(v3.addUnique({1.00000001, 2, 3}, 7), 0);
    // One unit in the seventh decimal survives the rounding and makes a new entry, while the
    // 1.00000001 above rounds back to 1.
    EXPECT_EQ(v3.addUnique({1.0000001, 2, 3}, 7), 1);
    EXPECT_EQ(v3.indexOf({1, 2, 3}, 0), 0);
    EXPECT_EQ(v3.indexOf({1.00000001, 2, 3}, 0), -1);
    EXPECT_EQ(v3.indexOf({1, 2, 3.0004}, 3), 0);

    TObjList<TVec4f> v4;
    EXPECT_EQ(v4.addUnique({0.1f, 0.2f, 0.3f, 1.0f}, 7), 0);
    EXPECT_EQ(v4.indexOf({0.1f, 0.2f, 0.3f, 0.9999f}, 7), -1); // only w differs
    EXPECT_EQ(v4.addUnique({0.1f, 0.2f, 0.3f, 0.9999f}, 7), 1);
    // At three digits both stored vectors match, as 0.9999 also rounds to 1.000; the lowest index
    // is returned.
    EXPECT_EQ(v4.indexOf({0.1f, 0.2f, 0.3f, 0.99999f}, 3), 0);
}

TEST(ObjList, RectOperations)
{
    TObjList<TRect> list;
    list.addXYWH(1, 0, 10, 10);
    list.addXYWH(2, 0, 10, 10);
    list.insertXYWH(-5, 0, 0, 10, 10);
    list.insertXYWH(99, 3, 0, 10, 10);
    EXPECT_EQ(rectXs(list), (std::vector<int>{0, 1, 2, 3}));

    // The right and bottom edges are exclusive, so rect 0 covers x from 0 to 9 and rect 1 from 1
    // to 10. The point (11, 9) is thus first held by rect 2, though rect 3 holds it too.
    EXPECT_EQ(list.indexAt(0, 0), 0);
    EXPECT_EQ(list.indexAt(10, 5), 1);  // x = 10 is outside rect 0
    EXPECT_EQ(list.indexAt(11, 9), 2);  // the first holding the point
    EXPECT_EQ(list.indexAt(5, 10), -1); // y = 10 is outside all
    EXPECT_EQ(list.indexAt(-1, 5), -1);
}

TEST(ObjList, RectSetCountAndGetGrow)
{
    TObjList<TRect> list;
    // Asking for index 3 of an empty list fills entries 0 to 3 with default rects and makes the
    // buffer exactly that long.
    TRect* r = list.getGrow(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.capacity(), 4);
    EXPECT_EQ(r, list.at(3));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i], TRect());
    list[1].x = 5;
    EXPECT_EQ(list.getGrow(1)->x, 5);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.getGrow(-1), nullptr);

    // Here setCount fits the buffer to the count in both directions, unlike the TVec3fList below,
    // whose capacity grows in larger steps and is kept when the count falls.
    list.setCount(2);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.capacity(), 2);
    EXPECT_EQ(list[1].x, 5);
    list.setCount(0);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.capacity(), 0);
    list.setCount(-3);
    EXPECT_EQ(list.count(), 0);
}

TEST(ObjList, Vec3fListSetCount)
{
    TVec3fList list;
    list.setCount(3, true);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.capacity(), 32);
    EXPECT_EQ(list[2].x, 0.0f);
    list[0].x = 4;
    // The two added entries are null pointers, so they are checked through at(); list[3] would
    // have no object to refer to.
    list.setCountNull(5);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.at(3), nullptr);
    EXPECT_EQ(list.at(4), nullptr);
    EXPECT_EQ(list[0].x, 4.0f);
    list.setCount(1, false);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.capacity(), 32); // never lowered
    // 40 entries no longer fit into 32 slots. The entries gained are real objects, unlike those
    // from setCountNull.
    list.setCount(40, false);
    EXPECT_EQ(list.capacity(), 128);
    EXPECT_NE(list.at(39), nullptr);
    list.setCountNull(2);
    list.clear(); // null entries are fine to delete
}

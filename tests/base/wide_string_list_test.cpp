/*
 * Checks a list of wide strings, with optional attached object pointers, through its public calls,
 * from adding and searching to loading and saving files. Most tests build a small list, run a few
 * calls and compare the content through itemsOf, so order and count are checked together. Steps
 * within a test usually share one list, and later expectations depend on the calls before them.
 * Small subclasses override the virtual hooks freeObject and loadLine to watch objects being
 * released and lines arriving. The loading test feeds the same bytes as a file, as one buffer and
 * as one-byte chunks, and expects one result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/wide_string_list.h"
#include "support/test_data.h"
#include "support/byte_files.h"
#include "support/wide_text.h"

namespace {

using vornik::test::itemsOf;
using vornik::test::readBytes;
using vornik::test::writeBytes;
using vornik::test::TempDir;

// Goes through add(), so a sorted list still places each text by its own order. The returned
// pointer is the caller's own list; no ownership passes with it.
TWideStringList* fill(TWideStringList& list, std::initializer_list<const wchar_t*> texts)
{
    for (const wchar_t* text : texts) {
        list.add(TWideString(text));
    }
    return &list;
}

// A list that counts the objects handed back to it.
class CountingList : public TWideStringList {
public:
    using TWideStringList::TWideStringList;
    // Keeps the order of release and repeats: an object attached to two items shows up twice once
    // both are gone.
    std::vector<void*> freed;
    // Records the pointer and deletes nothing, which is why the tests can attach the addresses of
    // local ints.
    void freeObject(void* object) override { freed.push_back(object); }
    // clear() has to run here, because once the base destructor runs, a virtual call no longer
    // reaches this override. The freed vector is still alive at this point, since members are
    // destroyed after the destructor body.
    ~CountingList() override { clear(); }
};

// An index returned by add() holds only until the next insertion. The first "b" goes in at 0, "a"
// pushes it to 1, and the second "b" takes 1 and pushes the first to 2.
TEST(WideStringList, SortedAddInsertsBeforeEqualItems)
{
    TWideStringList list(true);
    const int first = list.add(TWideString("b"));
    list.add(TWideString("a"));
    const int second = list.add(TWideString("b"));
    EXPECT_EQ(itemsOf(list), (std::vector<std::wstring>{L"a", L"b", L"b"}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);  // before the first "b"
    // Pins the growth step: three adds without a reserve() leave room for 32 items.
    EXPECT_EQ(list.items.capacity, 32);
}

TEST(WideStringList, SortedSearchUsesTheListsOwnCaseRule)
{
    // The third constructor argument is the ignore-case rule. With it off, capitals sort before
    // small letters, so the order is Beta, Gamma, alpha and "Gamma" sits at 1.
    TWideStringList caseSensitive(true, false, false);
    fill(caseSensitive, {L"Beta", L"alpha", L"Gamma"});
    EXPECT_EQ(caseSensitive.indexOf(TWideString("Gamma"), true), 1);
    // The ignore-case argument is not used by a sorted list: only exact matches.
    EXPECT_EQ(caseSensitive.indexOf(TWideString("gamma"), true), -1);

    TWideStringList ignoring(true, false, true);
    fill(ignoring, {L"Beta", L"alpha", L"Gamma"});
    EXPECT_EQ(itemsOf(ignoring), (std::vector<std::wstring>{L"alpha", L"Beta", L"Gamma"}));
    // The false passed here would ask for an exact match, yet "GAMMA" finds "Gamma", because the
    // list was built to ignore case.
    EXPECT_EQ(ignoring.indexOf(TWideString("GAMMA"), false), 2);

    int position = 0;
    // On a miss, position is the place where the text would go: "b" sorts after "alpha" and, being
    // shorter, before "Beta", so it is 1.
    EXPECT_FALSE(ignoring.findSorted(TWideString("b"), position));
    EXPECT_EQ(position, 1);
    TWideStringList empty(true);
    // An empty list answers -1 and not 0, so position cannot be used as an insertion index without
    // a check.
    EXPECT_FALSE(empty.findSorted(TWideString("x"), position));
    EXPECT_EQ(position, -1);
    TWideStringList unsorted;
    fill(unsorted, {L"x"});
    // The text is present, but a list that is not sorted is refused here; indexOf is the search
    // that works on it.
    EXPECT_FALSE(unsorted.findSorted(TWideString("x"), position));
    EXPECT_EQ(position, -1);
}

TEST(WideStringList, UnsortedSearchUsesTheGivenCaseRule)
{
    TWideStringList list;
    fill(list, {L"Part", L"brick", L"Brick"});
    // The scan runs from the front, so with case ignored "brick" at 1 wins over "Brick" at 2. The
    // exact search on the next line passes over 1 and gives 2.
    EXPECT_EQ(list.indexOf(TWideString("BRICK"), true), 1);
    EXPECT_EQ(list.indexOf(TWideString("Brick"), false), 2);
    EXPECT_EQ(list.indexOf(TWideString("plate"), true), -1);
    // Both "brick" and "Brick" end in "ick", and the first one is answered. The suffix search
    // respects case, so "ICK" finds nothing.
    EXPECT_EQ(list.indexOfSuffix(TWideString("ick")), 1);
    EXPECT_EQ(list.indexOfSuffix(TWideString("ICK")), -1);
}

TEST(WideStringList, QuickSortOrdersWithObjects)
{
    // Starts unsorted so that add() keeps the given order and leaves quickSort real work to do.
    TWideStringList list(false, true, false);
    const std::vector<std::wstring> texts = {L"m", L"c", L"x", L"a", L"c", L"q", L"b", L"z", L"a", L"k"};
    for (size_t i = 0; i < texts.size(); ++i) {
        // The object is only a number in pointer form and is not dereferenced. Counting from 1
        // keeps the first one different from null.
        list.add(TWideString(texts[i]), 0, reinterpret_cast<void*>(static_cast<intptr_t>(i + 1)));
    }
    // Setting the flag does not move items by itself; the sort is a separate call, and its upper
    // bound is inclusive.
    list.sorted = true;
    list.quickSort(0, list.count() - 1);
    std::vector<std::wstring> expected = texts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(itemsOf(list), expected);
    // "a" and "c" occur twice and the order of equal items is left open, so the check is only that
    // each object number leads back to an equal text. Object 4, for example, must stand beside
    // texts[3], which is "a".
    for (int i = 0; i < list.count(); ++i) {
        const auto original = reinterpret_cast<intptr_t>(list.getObject(i)) - 1;
        EXPECT_EQ(texts[original], list[i].text) << "object moved with its item";
    }
}

TEST(WideStringList, AddingWithCaseModesAndObjects)
{
    TWideStringList list;
    // The second argument is the case mode: 1 stores upper case, -1 lower case and 0 leaves the
    // text alone.
    list.add(TWideString("Ab"), 1);
    list.add(TWideString("Ab"), -1);
    EXPECT_FALSE(list.useObjects);
    int object = 0;
    list.add(TWideString("c"), 0, &object);  // switches objects on
    EXPECT_TRUE(list.useObjects);
    EXPECT_EQ(itemsOf(list), (std::vector<std::wstring>{L"AB", L"ab", L"c"}));
    // Items added before objects were switched on read as null, and so does an index past the end,
    // such as 7.
    EXPECT_EQ(list.getObject(0), nullptr);
    EXPECT_EQ(list.getObject(2), &object);
    EXPECT_EQ(list.getObject(7), nullptr);

    list.sorted = true;
    // An insertion at a chosen index can break the order, so it switches sorted off. The list
    // becomes AB, i, ab, c.
    EXPECT_EQ(list.insert(1, TWideString("i")), 1);
    EXPECT_FALSE(list.sorted);
    // An index of -1 appends, so after four items the new one is at 4.
    EXPECT_EQ(list.insert(-1, TWideString("end")), 4);

    // addUnique tests the text before the case change and answers the index.
    EXPECT_EQ(list.addUnique(TWideString("c"), 1), 3);
    EXPECT_EQ(list.addUnique(TWideString("d"), 1), 5);
    EXPECT_EQ(list[5].text, L"D");
}

TEST(WideStringList, ObjectsAreHandedBackOnRemoval)
{
    int a = 0, b = 0;
    CountingList list;
    list.add(TWideString("one"), 0, &a);
    list.add(TWideString("two"), 0, &b);
    list.add(TWideString("three"), 0, &a);
    list.add(TWideString("four"));
    // The false stops after the first match: "one" goes, while "three", which carries the same
    // pointer, stays and moves up to index 1.
    list.delByObject(&a, false);
    EXPECT_EQ(itemsOf(list), (std::vector<std::wstring>{L"two", L"three", L"four"}));
    EXPECT_EQ(list.freed, (std::vector<void*>{&a}));
    EXPECT_EQ(list.indexOfObject(&a), 1);
    EXPECT_EQ(list.objectOf(TWideString("two")), &b);

    list.del(5);  // out of range: nothing
    list.del(0);
    // The item at 0 is now "two", so its pointer joins the released ones. The del(5) before it
    // added nothing.
    EXPECT_EQ(list.freed, (std::vector<void*>{&a, &b}));
    list.setUseObjects(false);  // hands back the rest; the null object is not handed back
    EXPECT_EQ(list.freed, (std::vector<void*>{&a, &b, &a}));
    // Only the object slots are emptied; the texts "three" and "four" remain.
    EXPECT_EQ(list.objects.count, 0);
    list.setUseObjects(true);
    // Switching objects back on makes one null slot for each remaining item. The earlier pointers
    // do not return.
    EXPECT_EQ(list.objects.count, 2);
    EXPECT_EQ(list.getObject(1), nullptr);
}

TEST(WideStringList, IndexOfWithObjectFindsTextAndObjectTogether)
{
    int a = 0, b = 0;
    // Both modes must get past an equal text carrying the wrong object. The unsorted list has the
    // wanted "x" at 2, the sorted one at 0, in front of the older "x", so the test checks the
    // object found and not a fixed index.
    for (bool sorted : {false, true}) {
        TWideStringList list(sorted);
        list.add(TWideString("x"), 0, &a);
        list.add(TWideString("y"), 0, &a);
        list.add(TWideString("x"), 0, &b);
        const int withB = list.indexOfWithObject(TWideString("x"), &b);
        ASSERT_GE(withB, 0) << "sorted " << sorted;
        EXPECT_EQ(list.getObject(withB), &b);
        EXPECT_EQ(list.indexOfWithObject(TWideString("y"), &b), -1);
        // A null object means that any object will do: both "x" items carry one and the text is
        // still found.
        EXPECT_GE(list.indexOfWithObject(TWideString("x"), nullptr), 0);
    }
    TWideStringList plain;
    fill(plain, {L"x"});
    // Without objects in the list, a non-null object cannot match, while null falls back to a
    // search by text alone.
    EXPECT_EQ(plain.indexOfWithObject(TWideString("x"), &a), -1);
    EXPECT_EQ(plain.indexOfWithObject(TWideString("x"), nullptr), 0);
}

TEST(WideStringList, TimeObjectsBelongToTheList)
{
    class TimeList : public TWideStringList {
    public:
        // The time calls attach an int64_t from the heap, so it must be deleted as that type. As
        // in CountingList, the destructor has to call clear() itself for this override to be
        // reached.
        void freeObject(void* object) override { delete static_cast<int64_t*>(object); }
        ~TimeList() override { clear(); }
    } list;
    list.addWithTime(TWideString("old"), 1234);
    list.addWithCurTime(TWideString("new"));
    EXPECT_EQ(*static_cast<int64_t*>(list.getObject(0)), 1234);
    // The current time cannot be matched exactly, so only a lower bound is checked.
    EXPECT_GT(*static_cast<int64_t*>(list.getObject(1)), 1600000000);
    list.del(0);  // the leak checker sees the freed value
}

TEST(WideStringList, BulkOperations)
{
    TWideStringList source;
    fill(source, {L"a", L"b", L"c"});

    TWideStringList target;
    // The second argument limits how many items are taken and the third is put in front of each:
    // two of the three items arrive, as p/a and p/b.
    target.assignFrom(source, 2, TWideString("p/"));
    EXPECT_EQ(itemsOf(target), (std::vector<std::wstring>{L"p/a", L"p/b"}));
    // Assigning replaces the content, so the two prefixed items are gone.
    target.assignFrom(source);
    EXPECT_EQ(itemsOf(target), itemsOf(source));

    target.addUniqueStrings(source);
    EXPECT_EQ(target.count(), 3);
    // Case mode 1 applies to the incoming items only; the small letters already present stay as
    // they are.
    target.addStrings(source, 1);
    EXPECT_EQ(itemsOf(target), (std::vector<std::wstring>{L"a", L"b", L"c", L"A", L"B", L"C"}));

    TWideStringList removed;
    fill(removed, {L"b", L"C"});
    // Adds a second "b" at the end, so that removing just the first match would show up.
    target.add(TWideString("b"));
    target.delStrings(removed);  // every "b" goes, the case-sensitive "C" too
    EXPECT_EQ(itemsOf(target), (std::vector<std::wstring>{L"a", L"c", L"A", L"B"}));

    // Grows from 4 to 6 with the given text as filler. The result says whether the count changed,
    // hence the false for a second request of 6.
    EXPECT_TRUE(target.setCount(6, TWideString(" ")));
    EXPECT_EQ(target.count(), 6);
    EXPECT_FALSE(target.setCount(6));
    target.add(TWideString("\t"));
    // Blank items count as empty here: the tab and the two single spaces go, leaving 4 of 7. The
    // loop ends at "B", the last item with visible text.
    target.delEmptyTail();
    EXPECT_EQ(target.count(), 4);
    EXPECT_TRUE(target.setCount(1));
    EXPECT_EQ(itemsOf(target), (std::vector<std::wstring>{L"a"}));

    TWideStringList other;
    fill(other, {L"A"});
    // The second argument ignores case and the third also compares objects.
    EXPECT_TRUE(target.sameAs(other, true, true));
    EXPECT_FALSE(target.sameAs(other, false, false));
    int object = 0;
    other.setUseObjects(true);
    // Slot 0 exists because setUseObjects(true) has just made one for the single item.
    other.objects[0] = &object;
    EXPECT_FALSE(target.sameAs(other, true, true));
    EXPECT_TRUE(target.sameAs(other, true, false));
}

TEST(WideStringList, CopyToChoosesByIndexOrObject)
{
    int a = 0, b = 0;
    TWideStringList list;
    list.add(TWideString("one"), 0, &a);
    list.add(TWideString("two"), 0, &b);
    list.add(TWideString("three"), 0, &a);

    TWideStringList byObject;
    list.copyTo(&a, byObject, nullptr);
    EXPECT_EQ(itemsOf(byObject), (std::vector<std::wstring>{L"one", L"three"}));
    // The matching items are copied as text alone; objects are not switched on in the target.
    EXPECT_FALSE(byObject.useObjects);

    TGrowArray<int> indices;
    indices.add(1);
    // Index 9 is past the end and is skipped, without stopping the copy or adding an empty item.
    indices.add(9);
    TWideStringList byIndex;
    list.copyTo(nullptr, byIndex, &indices);
    EXPECT_EQ(itemsOf(byIndex), (std::vector<std::wstring>{L"two"}));

    TWideStringList plain;
    fill(plain, {L"x", L"y"});
    TWideStringList all;
    // With neither an object nor indices to choose by, the whole list is copied.
    plain.copyTo(nullptr, all, nullptr);
    EXPECT_EQ(all.count(), 2);
    TWideStringList none;
    // A list without objects has nothing to match a non-null object, so nothing is copied.
    plain.copyTo(&a, none, nullptr);
    EXPECT_EQ(none.count(), 0);
}

TEST(WideStringList, MoveSwapAndCase)
{
    TWideStringList list;
    fill(list, {L"a", L"B", L"c"});
    // The second index is where the item ends up after it has been taken out: "a" leaves 0 and
    // lands at 2.
    list.move(0, 2);
    EXPECT_EQ(itemsOf(list), (std::vector<std::wstring>{L"B", L"c", L"a"}));
    // Index 3 equals the count and is already out of range, so the order stays B, c, a for the
    // swap.
    list.move(0, 3);  // out of range
    list.swap(0, 1);
    list.setCase(1);
    EXPECT_EQ(itemsOf(list), (std::vector<std::wstring>{L"C", L"B", L"A"}));
}

TEST(WideStringList, SplitAndSetText)
{
    // Serves both tables below. The separator is null for setText, which finds the line ends
    // itself.
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        bool trim;
        bool keepEmpty;
        std::vector<std::wstring> expected;
    };
    // The separator is matched as a whole, so "::" leaves the single colon in "b:c". With
    // keepEmpty a trailing comma gives an empty last item, yet an empty text gives no item at all.
    // An empty separator leaves the text in one piece.
    const Case splits[] = {
        {L"a,,b", L",", false, false, {L"a", L"b"}},
        {L"a,,b", L",", false, true, {L"a", L"", L"b"}},
        {L"", L",", false, true, {}},
        {L" a , b ", L",", true, false, {L"a", L"b"}},
        {L"a::b:c", L"::", false, false, {L"a", L"b:c"}},
        {L"a,b,", L",", false, true, {L"a", L"b", L""}},
        {L"a,b", L"", false, false, {L"a,b"}},
    };
    for (const Case& c : splits) {
        TWideStringList list;
        list.split(TWideString(c.text), TWideString(c.separator), c.trim, 0, c.keepEmpty, false);
        EXPECT_EQ(itemsOf(list), c.expected) << "split '" << TWideString(c.text).toUTF8() << "'";
    }

    // Unlike a trailing separator in split, a final line end opens no further item, even with
    // keepEmpty: " x \n" gives one item. CR LF counts as one end, so "a\r\n\r\nb" holds a single
    // blank line.
    const Case texts[] = {
        {L"a\r\nb\rc\n", nullptr, false, false, {L"a", L"b", L"c"}},
        {L"a\n\nb", nullptr, false, false, {L"a", L"b"}},
        {L"a\n\nb", nullptr, false, true, {L"a", L"", L"b"}},
        {L"a\r\n\r\nb", nullptr, false, true, {L"a", L"", L"b"}},
        {L" x \n", nullptr, true, true, {L"x"}},
    };
    for (const Case& c : texts) {
        TWideStringList list;
        list.setText(TWideString(c.text), c.trim, 0, c.keepEmpty, false);
        EXPECT_EQ(itemsOf(list), c.expected) << "setText '" << TWideString(c.text).toUTF8() << "'";
    }

    TWideStringList appended;
    fill(appended, {L"first"});
    // The last argument appends instead of replacing. Case mode 1 touches the new pieces only, so
    // "first" stays in small letters.
    appended.split(TWideString("x;y"), TWideString(";"), false, 1, false, true);
    EXPECT_EQ(itemsOf(appended), (std::vector<std::wstring>{L"first", L"X", L"Y"}));
}

TEST(WideStringList, JoinAndToText)
{
    TWideStringList list;
    fill(list, {L" a ", L"", L"b"});
    TWideString out;
    // The empty item keeps its place between two separators, which gives "A, , B".
    list.join(out, TWideString(", "), true, 1);
    EXPECT_EQ(out.text, L"A, , B");

    // Here the empty item is dropped along with its line end, and no line end follows the last
    // item.
    list.toText(out, true, 0, false, false);
    EXPECT_EQ(out.text, L"a\nb");
    list.toText(out, false, 0, true, false);
    EXPECT_EQ(out.text, L" a \n\nb");

    out = TWideString("start");
    // When appending, a line end is also put between the old text and the first item.
    list.toText(out, true, -1, false, true);
    EXPECT_EQ(out.text, L"start\na\nb");
}

TEST(WideStringList, CommonPrefix)
{
    TWideStringList list;
    fill(list, {L"Brick 2x4", L"brick 2x2", L"Plate 1x1"});
    TWideString out;
    // Asks for at least 2 neighbouring items sharing at least 3 characters. Case is ignored in the
    // comparison, and the answer has the small "b" of the second item.
    EXPECT_TRUE(list.commonPrefix(out, 2, 3));
    EXPECT_EQ(out.text, L"brick 2x");
    EXPECT_FALSE(list.commonPrefix(out, 3, 3));
    EXPECT_FALSE(list.commonPrefix(out, 0, 3));
    // The shared "brick 2x" has 8 characters, one fewer than asked for.
    EXPECT_FALSE(list.commonPrefix(out, 2, 9));

    TWideStringList single;
    fill(single, {L"only"});
    // With one item and a run of one, the whole text is the answer, although its 4 characters are
    // below the 50 asked for.
    EXPECT_TRUE(single.commonPrefix(out, 1, 50));
    EXPECT_EQ(out.text, L"only");
    EXPECT_FALSE(single.commonPrefix(out, 2, 1));

    TWideStringList blanks;
    fill(blanks, {L"  ", L"x"});
    // A blank first item followed by an unrelated one gives no answer, even at the lowest limits
    // of 1 and 1.
    EXPECT_FALSE(blanks.commonPrefix(out, 1, 1));

    // A larger run wins over a longer prefix.
    TWideStringList runs;
    fill(runs, {L"tile 1x1 round", L"tile 1x1 square", L"tab a", L"tab b", L"tab c"});
    // The "tile" pair shares 9 characters and the "tab" run only 4, but the run has three items
    // against two.
    EXPECT_TRUE(runs.commonPrefix(out, 2, 2));
    EXPECT_EQ(out.text, L"tab ");
}

TEST(WideStringList, LoadsTextFilesLineByLine)
{
    TempDir dir;
    struct Case {
        std::string bytes;
        std::vector<std::wstring> expected;
    };
    // Rows with zero bytes need an explicit length, because a string built from a plain literal
    // ends at the first zero. The literal is split after \xFF\xFE because the following "a" would
    // be read as another hex digit. The units D83D and DE00 in the first UTF-16 row form U+1F600.
    const Case cases[] = {
        {"x\ny", {L"x", L"y"}},
        {"x\n", {L"x"}},
        {"x\n\ny", {L"x", L"", L"y"}},
        {"\xEF\xBB\xBFx\r\ny", {L"x", L"y"}},
        // CR alone ends a line as LF does; CR LF is one end.
        {"a\rb\n", {L"a", L"b"}},
        {"a\rb\rc", {L"a", L"b", L"c"}},
        {"a\r\n\r\nb\r", {L"a", L"", L"b"}},
        {"a\n\rb", {L"a", L"", L"b"}},
        {"", {}},
        {"\xEF\xBB\xBF", {}},
        // UTF-16 after its byte order mark, either byte order, with a
        // character beyond U+FFFF; a lone surrogate or a last odd byte
        // becomes the replacement character.
        {std::string("\xFF\xFE" "a\0\xE9\0\r\0\n\0" "=\xD8\0\xDE\r\0" "b\0", 18),
         {L"a\u00E9", L"\U0001F600", L"b"}},
        {std::string("\xFE\xFF" "\0a\0\xE9\0\n" "\xD8=\0b\0\n" "\0c\0", 17),
         {L"a\u00E9", L"\uFFFDb", L"c\uFFFD"}},
        {"\xFF\xFE", {}},
        // Characters above U+FFFF are kept.
        {"\xF0\x9F\x98\x80!", {L"\U0001F600!"}},
        // An invalid byte is read as the character of its value, the rest of the
        // line is decoded normally, and a broken sequence ends with its line.
        {"caf\xE9 ok\n\xC3\nA\xC3\xA9", {L"caf\u00E9 ok", L"\u00C3", L"A\u00E9"}},
    };
    for (const Case& c : cases) {
        writeBytes(dir / "f.txt", c.bytes);
        TWideStringList list;
        // Loading must replace the content, so this item may not turn up in the result.
        list.add(TWideString("stale"));
        ASSERT_TRUE(list.loadFromFile(TWideString((dir / "f.txt").c_str(), true)));
        EXPECT_EQ(itemsOf(list), c.expected) << "bytes '" << c.bytes << "'";

        TWideStringList fromBuffer;
        fromBuffer.loadFromBuffer(c.bytes.data(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(itemsOf(fromBuffer), c.expected) << "buffer '" << c.bytes << "'";

        // A stream may arrive in chunks of any size (inflated zip entries):
        // byte by byte, a CR LF pair, a byte order mark and a UTF-16 unit
        // each cut in two still read as one.
        TWideStringList byteByByte;
        // The state carries unfinished input from one chunk to the next, so one object serves
        // exactly one stream. The last-chunk flag is true only for the final byte, where a pending
        // tail has to be completed.
        TTextChunkState state;
        bool more = true;
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        const int size = static_cast<int>(c.bytes.size());
        for (int i = 0; i < size; ++i) byteByByte.parseTextChunk(bytes + i, 1, state, i + 1 == size, more);
        // An empty input never enters the loop, so the end of the stream is announced with an
        // empty last chunk.
        if (size == 0) byteByByte.parseTextChunk(bytes, 0, state, true, more);
        EXPECT_EQ(itemsOf(byteByByte), c.expected) << "byte by byte '" << c.bytes << "'";
    }
    TWideStringList missing;
    EXPECT_FALSE(missing.loadFromFile(TWideString((dir / "missing.txt").c_str(), true)));
    // A folder opens like a file but cannot be read: no text, and no success.
    std::filesystem::create_directory(dir / "folder.txt");
    TWideStringList folder;
    // This item is dropped although the load fails, so a false result does not mean that the list
    // is unchanged.
    folder.add(TWideString("kept?"));
    EXPECT_FALSE(folder.loadFromFile(TWideString((dir / "folder.txt").c_str(), true)));
    EXPECT_EQ(folder.count(), 0);
}

TEST(WideStringList, LoadingCrossesChunkBordersInsideCharacters)
{
    TempDir dir;
    // 510 ASCII bytes put the three bytes of U+20AC across the 512-byte border.
    std::string bytes(510, 'a');
    bytes += "\xE2\x82\xAC\n";
    // The second line covers bytes 514 to 1713 and so crosses the borders at 1024 and 1536 as
    // well.
    bytes += std::string(1200, 'b');
    writeBytes(dir / "long.txt", bytes);
    TWideStringList list;
    ASSERT_TRUE(list.loadFromFile(TWideString((dir / "long.txt").c_str(), true)));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0].text, std::wstring(510, L'a') + L"\u20AC");
    EXPECT_EQ(list[1].text, std::wstring(1200, L'b'));
}

TEST(WideStringList, LoadLineCanStopTheLoading)
{
    class StopAtSecond : public TWideStringList {
    public:
        int calls = 0;
        bool loadLine(const TWideString& line) override
        {
            ++calls;
            // The base method is what stores the line; without this call the lines would be
            // counted but the list would stay empty.
            TWideStringList::loadLine(line);
            // The line is stored before false is returned, so the second line is kept and the
            // third is not delivered.
            return calls < 2;
        }
    } list;
    TempDir dir;
    writeBytes(dir / "f.txt", "1\n2\n3\n4");
    // A stop asked for by loadLine still counts as a successful load.
    EXPECT_TRUE(list.loadFromFile(TWideString((dir / "f.txt").c_str(), true)));
    EXPECT_EQ(list.calls, 2);
    EXPECT_EQ(itemsOf(list), (std::vector<std::wstring>{L"1", L"2"}));
}

TEST(WideStringList, SavesUtf8WithTheLineEndAfterEveryItem)
{
    TempDir dir;
    const auto path = dir / "out.txt";
    TWideStringList list;
    fill(list, {L"a\u00E9", L"", L"\U0001F600"});
    ASSERT_TRUE(list.saveToFile(TWideString(path.c_str(), true), "\r\n"));
    // The empty item becomes a bare line end, and the last item gets one too. Loading opens no
    // item after a final line end, so the list comes back with the same three items.
    EXPECT_EQ(readBytes(path), "a\xC3\xA9\r\n\r\n\xF0\x9F\x98\x80\r\n");

    TWideStringList back;
    ASSERT_TRUE(back.loadFromFile(TWideString(path.c_str(), true)));
    EXPECT_EQ(itemsOf(back), itemsOf(list));

    TWideStringList empty;
    // An empty list is a valid save: it replaces the earlier content with a file of no bytes.
    ASSERT_TRUE(empty.saveToFile(TWideString(path.c_str(), true)));
    EXPECT_EQ(readBytes(path), "");
}

TEST(WideStringList, AFirstLineStartingWithAByteOrderMarkCharacterReadsBackWhole)
{
    TempDir dir;
    const auto path = dir / "out.txt";
    TWideStringList list;
    fill(list, {L"\uFEFF0 x", L"\uFEFF1"});
    ASSERT_TRUE(list.saveToFile(TWideString(path.c_str(), true)));
    // A reader drops one mark at the start of a file, so a second one is written ahead of the
    // first item's own. The second item is not at the start and needs no extra mark.
    EXPECT_EQ(readBytes(path), "\xEF\xBB\xBF\xEF\xBB\xBF" "0 x\n\xEF\xBB\xBF" "1\n");

    TWideStringList back;
    ASSERT_TRUE(back.loadFromFile(TWideString(path.c_str(), true)));
    EXPECT_EQ(itemsOf(back), itemsOf(list));
}

TEST(WideStringList, FailedSaveLeavesTheOldFile)
{
    TempDir dir;
    const auto path = dir / "keep.txt";
    writeBytes(path, "old\n");
    TWideStringList list;
    fill(list, {L"new"});
    // A folder in the way: the file cannot be replaced.
    EXPECT_FALSE(list.saveToFile(TWideString((dir / "missing" / "x.txt").c_str(), true)));
    std::filesystem::create_directory(dir / "sub");
    // The target is an existing folder: the save must report failure and leave the folder in
    // place.
    EXPECT_FALSE(list.saveToFile(TWideString((dir / "sub").c_str(), true)));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "sub"));
    EXPECT_EQ(readBytes(path), "old\n");

    ASSERT_TRUE(list.saveToFile(TWideString(path.c_str(), true)));
    EXPECT_EQ(readBytes(path), "new\n");
    // No temporary file stays behind.
    int files = 0;
    // The iterator does not descend and "sub" is not a regular file, so keep.txt should be the
    // only one counted.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1);
}

TEST(WideStringList, ReservedRoomHoldsTheItemsWithoutRegrowingAndNeverShrinks)
{
    TWideStringList list;
    list.reserve(3);
    // The reserved room is exact, not rounded up to the 32 that ordinary growth gives.
    EXPECT_EQ(list.items.capacity, 3);
    TWideString* const* buffer = list.items.items;
    for (const char* text : {"a", "b", "c"}) list.add(TWideString(text));
    // An unchanged address shows that the three adds filled the reserved room without moving to a
    // new buffer.
    EXPECT_EQ(list.items.items, buffer);
    EXPECT_EQ(list.count(), 3);
    list.reserve(1);
    EXPECT_EQ(list.items.capacity, 3);
    EXPECT_EQ(list[2], TWideString("c"));
}

}  // namespace

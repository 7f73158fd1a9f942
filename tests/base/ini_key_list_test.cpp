/*
 * Checks how TIniKeyList parses, stores, converts and writes key and value pairs. Lists are built
 * from lines, from bracketed text or by the typed IO calls, and pairsOf then shows the stored
 * pairs in order. The first argument of an IO call sets the direction: true reads the list into
 * the variable, false writes the variable into the list. With skipDefaults on, a value equal to
 * its default is normally stored empty and then left out of the text. Tests build their own lists,
 * but steps inside a test reuse the same list and variables, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "base/ini_key_list.h"
#include "base/length.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "base/rect.h"
#include "base/vec3d.h"
#include "base/vec4f.h"
#include "support/byte_files.h"
#include "support/test_data.h"
#include "support/scoped_log.h"
#include "support/wide_text.h"

namespace {

using vornik::test::pairsOf;
using vornik::test::TempDir;

// Feeds the lines through addKeyValueLine, so trimming and the cut at "=" apply to the input of
// the tests that use it. Repeated keys and their order are kept, which the duplicate tests need.
TIniKeyList listOf(std::initializer_list<const char*> lines)
{
    TIniKeyList keys;
    for (const char* line : lines) {
        keys.addKeyValueLine(TWideString(line));
    }
    return keys;
}

const TWideString key("k");

TEST(IniKeyList, LookupsFindTheFirstKey)
{
    TIniKeyList keys = listOf({"a=1", "B=2", "a=3", "empty="});
    // Of the two "a" entries the first one answers, so the result is 1 and not 3.
    EXPECT_EQ(keys.getValue(TWideString("a"), TWideString("x")).text, L"1");
    // Lookup respects case unless the third argument is true, so "b" misses "B" here and finds it
    // on the next line.
    EXPECT_EQ(keys.getValue(TWideString("b"), TWideString("x")).text, L"x");
    EXPECT_EQ(keys.getValue(TWideString("b"), TWideString("x"), true).text, L"2");
    // A key that is present with an empty value returns that empty value. The default is only for
    // a missing key.
    EXPECT_EQ(keys.getValue(TWideString("empty"), TWideString("x")).text, L"");

    // Setting an existing key changes its first entry in place and leaves the later repeat alone.
    keys.setValue(TWideString("a"), TWideString("changed"));
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"a=changed", L"B=2", L"a=3", L"empty="}));
    // Deleting removes one entry, the first match, so the repeat a=3 remains and would now answer
    // a lookup. Deleting a missing key changes nothing.
    keys.delKey(TWideString("a"));
    keys.delKey(TWideString("missing"));
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"B=2", L"a=3", L"empty="}));

    TIniKeyList copy = keys;
    // Clearing the source after the copy shows that the copy holds its own pairs.
    keys.clear();
    EXPECT_EQ(pairsOf(copy), (std::vector<std::wstring>{L"B=2", L"a=3", L"empty="}));
    copy = listOf({"x=1"});
    EXPECT_EQ(pairsOf(copy), (std::vector<std::wstring>{L"x=1"}));
}

TEST(IniKeyList, KeyValueLinesAreCutAtTheFirstEquals)
{
    // The key ends at the first "=" and later ones belong to the value: "a==b" is key "a" with
    // value "=b". Outer spaces of key and value are trimmed, inner ones stay, and a line without
    // "=" becomes a key with an empty value.
    const TIniKeyList keys = listOf({"a==b", "=b", " spaced key =  v w  ", "novalue", "x=y=z"});
    EXPECT_EQ(pairsOf(keys),
              (std::vector<std::wstring>{L"a==b", L"=b", L"spaced key=v w", L"novalue=", L"x=y=z"}));
}

// A present key is true only for the exact text "true". "True", "1" and an empty value all read as
// false even when the default is true, and the default counts only when the key is absent.
TEST(IniKeyList, BoolsReadOnlyExactTrue)
{
    const TIniKeyList keys = listOf({"t=true", "c=True", "one=1", "e="});
    struct Case {
        const char* key;
        bool def;
        bool expected;
    };
    for (const Case& c : {Case{"t", false, true}, Case{"c", true, false}, Case{"one", true, false},
                          Case{"e", true, false}, Case{"absent", true, true}, Case{"absent", false, false}}) {
        TIniKeyList list = keys;
        // Starts at the opposite of the expected result, so a read that leaves the variable
        // untouched fails.
        bool value = !c.expected;
        list.boolIO(true, TWideString(c.key), value, c.def);
        EXPECT_EQ(value, c.expected) << c.key;
    }
    TIniKeyList out;
    out.setBool(key, true);
    EXPECT_EQ(out.getValue(key, TWideString()).text, L"true");
}

TEST(IniKeyList, BracketedText)
{
    TIniKeyList keys;
    // Text between blocks is ignored, "[b]" gives a key with an empty value, "[]" adds nothing,
    // and a last block without its bracket runs to the end of the text.
    keys.setText(TWideString("[a=1] x [b] [=2] [] [c=3"));
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"a=1", L"b=", L"=2", L"c=3"}));
    // The pair with the empty value, b, is not written, although the one with the empty key is.
    EXPECT_EQ(keys.getText().text, L"[a=1] [=2] [c=3]");
    // setText replaces the previous pairs, so text without blocks leaves the list empty.
    keys.setText(TWideString("no blocks at all"));
    EXPECT_EQ(keys.count(), 0);
    EXPECT_EQ(keys.getText().text, L"");
}

TEST(IniKeyList, BracketsInAValueAreWrittenDoubledAndReadBack)
{
    const std::wstring values[] = {L"x] [evil=1", L"]", L"a]]b", L"ends with ]", L"[nested=fine", L"plain"};
    TIniKeyList keys;
    // The current count makes each key unique, k0 to k5, so no value overwrites another.
    for (const std::wstring& value : values) keys.setValue(TWideString(L"k" + std::to_wstring(keys.count())), value);
    const TWideString text = keys.getText();
    // A "]" inside a value is doubled and a single one closes the block. For k1 the value "]"
    // becomes "]]", and the closing bracket makes three in a row. An opening bracket needs no
    // doubling.
    EXPECT_EQ(text.text, L"[k0=x]] [evil=1] [k1=]]] [k2=a]]]]b] [k3=ends with ]]] [k4=[nested=fine] [k5=plain]");
    TIniKeyList read;
    read.setText(text);
    ASSERT_EQ(read.count(), keys.count());
    for (int i = 0; i < keys.count(); ++i) EXPECT_EQ(read.values[i].text, values[i]);
    // Text written before a value could hold "]" reads as it always did.
    read.setText(TWideString("[a=1] [b=x y] [c=[d]"));
    EXPECT_EQ(pairsOf(read), (std::vector<std::wstring>{L"a=1", L"b=x y", L"c=[d"}));
}

// A key holding "]" or "=", or a value holding a line break, is left out of the text and logged,
// while the remaining keys are still written. Doubling covers only "]" in values.
TEST(IniKeyList, BracketedTextRefusesParametersThatWouldInjectKeys)
{
    TempDir dir;
    {
        // The inner block ends the life of this log before log.txt is read back below.
        vornik::test::TScopedLog log;
        log.open(TWideString((dir / "log.txt").c_str(), true));

        TIniKeyList keys;
        keys.setValue(TWideString("key]"), TWideString("v"));
        keys.setValue(TWideString("k=v"), TWideString("w"));
        keys.setValue(TWideString("line"), TWideString("a\nb"));
        keys.setValue(TWideString("ok"), TWideString("[nested=fine"));
        const TWideString text = keys.getText();
        EXPECT_EQ(text.text, L"[ok=[nested=fine]");
        TIniKeyList read;
        read.setText(text);
        EXPECT_EQ(pairsOf(read), (std::vector<std::wstring>{L"ok=[nested=fine"}));
    }
    const std::string log = vornik::test::readBytes(dir / "log.txt");
    EXPECT_NE(log.find("Parameter \"key]\" not written"), std::string::npos);
    EXPECT_NE(log.find("Parameter \"k=v\" not written"), std::string::npos);
    EXPECT_NE(log.find("Parameter \"line\" not written"), std::string::npos);
}

TEST(IniKeyList, ToStringsAndSortKeys)
{
    // Sorting compares character codes, so capitals come before small letters: B, C, a, b, d.
    TIniKeyList sorted = listOf({"b=2", "d=", "C=3", "a=1", "B=4"});
    sorted.sortKeys();
    EXPECT_EQ(pairsOf(sorted), (std::vector<std::wstring>{L"B=4", L"C=3", L"a=1", L"b=2", L"d="}));

    TIniKeyList keys = listOf({"C=3", "a=", "a=1", "b=2"});

    TWideStringList out;
    out.add(TWideString("kept"));
    // With true as the last argument the lines are appended: "kept" plus four pairs make five, and
    // the empty value is written as "a: ".
    keys.toStrings(out, TWideString(": "), true);
    EXPECT_EQ(out.count(), 5);
    EXPECT_EQ(out[2].text, L"a: ");
    keys.skipDefaults = true;
    // With false the earlier lines are replaced, and skipDefaults drops the empty "a=", so three
    // lines remain and a=1 moves to index 1.
    keys.toStrings(out, TWideString("="), false);
    EXPECT_EQ(out.count(), 3);
    EXPECT_EQ(out[1].text, L"a=1");

    TIniKeyList empty;
    empty.sortKeys();
    EXPECT_EQ(empty.count(), 0);
}

TEST(IniKeyList, IntegerKeys)
{
    TIniKeyList keys = listOf({"i=-12", "bad=x", "hex=#ff", "u=#1A", "t=1700000000", "notime=abc", "b62=Zz"});
    int i = 0;
    keys.intIO(true, TWideString("i"), i, 5);
    EXPECT_EQ(i, -12);
    // Text that is not a number gives the default and not the previous -12.
    keys.intIO(true, TWideString("bad"), i, 5);
    EXPECT_EQ(i, 5);
    // A leading "#" marks a hexadecimal number, also for signed keys: ff is 255.
    keys.intIO(true, TWideString("hex"), i, 5);
    EXPECT_EQ(i, 255);

    unsigned u = 0;
    keys.uintIO(true, TWideString("u"), u, 0, true);
    EXPECT_EQ(u, 0x1Au);
    keys.uintIO(true, TWideString("absent"), u, 77, true);
    EXPECT_EQ(u, 77u);
    u = 0xBEEF;
    // In hexadecimal form the last argument is the least number of digits, so BEEF is padded to
    // 00BEEF. The decimal write below takes the same 6 and adds no padding.
    keys.uintIO(false, TWideString("u"), u, 0, true, 6);
    EXPECT_EQ(keys.getValue(TWideString("u"), TWideString()).text, L"#00BEEF");
    keys.uintIO(false, TWideString("d"), u, 0, false, 6);
    EXPECT_EQ(keys.getValue(TWideString("d"), TWideString()).text, L"48879");

    int64_t t = 0;
    keys.int64IO(true, TWideString("t"), t, 5);
    EXPECT_EQ(t, 1700000000);
    // Unlike intIO, a malformed 64-bit value reads as 0. The default 5 is not used, as only the
    // absent key below takes its default.
    keys.int64IO(true, TWideString("notime"), t, 5);
    EXPECT_EQ(t, 0);
    keys.int64IO(true, TWideString("absent"), t, 42);
    EXPECT_EQ(t, 42);

    uint64_t big = 0;
    // Unsigned 64-bit values are in base 62 with digits 0-9, A-Z, a-z. Z is 35 and z is 61, so
    // "Zz" is 35 * 62 + 61 = 2231, and 62 itself is written as "10".
    keys.uint64IO(true, TWideString("b62"), big, 1);
    EXPECT_EQ(big, 35u * 62 + 61);
    keys.uint64IO(true, TWideString("absent"), big, 99);
    EXPECT_EQ(big, 99u);
    big = 62;
    keys.uint64IO(false, TWideString("b62"), big, 1);
    EXPECT_EQ(keys.getValue(TWideString("b62"), TWideString()).text, L"10");
}

TEST(IniKeyList, SkipDefaultsStoresEmptyValues)
{
    TIniKeyList keys(true);
    int i = 4;
    double d = 0.5;
    TWideString s("same");
    // All three variables equal their defaults, so the keys are stored with empty values. They
    // stay visible in the list but getText writes none of them.
    keys.intIO(false, TWideString("i"), i, 4);
    keys.doubleIO(false, TWideString("d"), d, 0.5, 3, true, true);
    keys.strIO(false, TWideString("s"), s, TWideString("same"));
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"i=", L"d=", L"s="}));
    EXPECT_EQ(keys.getText().text, L"");
    // Loading the empty values reads the defaults where the type falls back to them.
    keys.intIO(true, TWideString("i"), i, 9);
    EXPECT_EQ(i, 9);
    i = 5;
    // A value that differs from the default fills the existing empty entry, so the key keeps its
    // place.
    keys.intIO(false, TWideString("i"), i, 4);
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"i=5", L"d=", L"s="}));
}

TEST(IniKeyList, EnumKeys)
{
    const char* const names[] = {"none", "Chrome", "rubber"};
    TIniKeyList keys = listOf({"a=chrome", "b=unknown"});
    int index = -5;
    // The argument after the default makes the name comparison ignore case, so "chrome" matches
    // "Chrome" at index 1.
    EXPECT_TRUE(keys.enumIO(true, TWideString("a"), index, names, 3, 0, true));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(keys.enumIO(true, TWideString("a"), index, names, 3, 2, false));
    EXPECT_EQ(index, 2);  // case-sensitive: not found, the default
    // An unknown name takes the default even when that is no valid index. The result is false for
    // 3, one past the last of the three names, yet true for -1 below.
    EXPECT_FALSE(keys.enumIO(true, TWideString("b"), index, names, 3, 3, false));
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(keys.enumIO(true, TWideString("b"), index, names, 3, -1, false));

    index = 7;
    // Index 7 has no name, so an empty value is stored, and reading it back gives the default 1.
    keys.enumIO(false, TWideString("c"), index, names, 3, 0);
    EXPECT_EQ(keys.getValue(TWideString("c"), TWideString("x")).text, L"");
    keys.enumIO(true, TWideString("c"), index, names, 3, 1);
    EXPECT_EQ(index, 1);
    keys.enumIO(false, TWideString("c"), index, names, 3, 0);
    EXPECT_EQ(keys.getValue(TWideString("c"), TWideString()).text, L"Chrome");
}

TEST(IniKeyList, IntArraysAndLists)
{
    TIniKeyList keys = listOf({"two=1  2", "bad=1 x 3", "list=1,,2", "empty="});
    int values[3] = {7, 8, 9};
    const int defs[3] = {-1, -2, -3};
    // The run of two spaces counts as one separator, so the second item is 2. The text has no
    // third item, and without defaults that element keeps its old 9.
    keys.intArrayIO(true, TWideString("two"), values, 3, nullptr, " ");
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{1, 2, 9}));
    keys.intArrayIO(true, TWideString("two"), values, 3, defs, " ");
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{1, 2, -3}));
    // A malformed item takes the default of its own position, -2, and does not stop the reading of
    // the 3 after it.
    keys.intArrayIO(true, TWideString("bad"), values, 3, defs, " ");
    EXPECT_EQ(std::vector<int>(values, values + 3), (std::vector<int>{1, -2, 3}));
    keys.intArrayIO(false, TWideString("out"), values, 3, nullptr, " ");
    EXPECT_EQ(keys.getValue(TWideString("out"), TWideString()).text, L"1 -2 3");

    TGrowArray<int> list;
    list.add(42);
    // The list is emptied first, so 42 disappears. With a comma as separator an empty item counts
    // and reads as 0, whereas an empty text gives no items at all.
    keys.intListIO(true, TWideString("list"), list, ",");
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 0, 2}));
    keys.intListIO(true, TWideString("empty"), list, ",");
    EXPECT_EQ(list.count, 0);
    keys.intListIO(false, TWideString("written"), list, ",");
    EXPECT_EQ(keys.getValue(TWideString("written"), TWideString("x")).text, L"");
}

TEST(IniKeyList, RealAndLengthKeys)
{
    TIniKeyList keys = listOf({"d=1,5", "bad=abc", "len= 12.5 MM ", "pct=50%", "empty="});
    double d = 0;
    // A comma is accepted as the decimal sign, so "1,5" reads as 1.5.
    keys.doubleIO(true, TWideString("d"), d, 9, 3, true, true);
    EXPECT_EQ(d, 1.5);
    keys.doubleIO(true, TWideString("bad"), d, 9, 3, true, true);
    EXPECT_EQ(d, 9);
    float f = 0;
    keys.floatIO(true, TWideString("d"), f, 2, 3, true, true);
    EXPECT_EQ(f, 1.5f);
    d = 10.1;
    // With -1 decimals the number gets as many digits as it needs, 10.1 and no rounding tail.
    keys.doubleIO(false, TWideString("d"), d, 0, -1, true, true);
    EXPECT_EQ(keys.getValue(TWideString("d"), TWideString()).text, L"10.1");
    d = 2.5;
    // False as the last argument keeps the trailing zeros, so three decimals give 2.500.
    keys.doubleIO(false, TWideString("d"), d, 0, 3, true, false);
    EXPECT_EQ(keys.getValue(TWideString("d"), TWideString()).text, L"2.500");

    TLength length(TLength::ldu, 0);
    // The text decides the unit: the length starts in ldu and ends in mm. Unit names ignore case.
    keys.lengthIO(true, TWideString("len"), length, TLength(), 2, true, true);
    EXPECT_EQ(length.unit, TLength::mm);
    EXPECT_EQ(length.value, 12.5);
    keys.lengthIO(true, TWideString("pct"), length, TLength(), 2, true, true);
    EXPECT_EQ(length.unit, TLength::percent);
    EXPECT_EQ(length.value, 50);
    // An empty value takes the default, converted into the current unit.
    TLength inMM(TLength::mm, 1);
    // One ldu is 0.4 mm, so the default of 10 ldu becomes 4 mm.
    keys.lengthIO(true, TWideString("empty"), inMM, TLength(TLength::ldu, 10), 2, true, true);
    EXPECT_EQ(inMM.unit, TLength::mm);
    EXPECT_EQ(inMM.value, 4);
    TLength twenty(TLength::ldu, 20);
    keys.lengthIO(false, TWideString("ldu"), twenty, TLength(), 2, true, true);
    EXPECT_EQ(keys.getValue(TWideString("ldu"), TWideString()).text, L"20");
}

// A number beyond the float range would read as infinity, be written as
// "inf" and read back as 0: it is malformed and reads the default.
TEST(IniKeyList, FloatKeysBeyondTheFloatRangeReadTheDefault)
{
    // 1e308 fits a double but not a float, and -4e38 shows that the negative side is checked too.
    // 3.4e38 lies just under the largest float, about 3.4028e38, and must still be read.
    TIniKeyList keys = listOf({"big=1e308", "negative=-4e38", "largest=3.4e38"});
    for (const char* name : {"big", "negative"}) {
        float f = 0;
        keys.floatIO(true, TWideString(name), f, 2, 3, true, true);
        EXPECT_EQ(f, 2.0f) << name;
    }
    float f = 0;
    keys.floatIO(true, TWideString("largest"), f, 2, 3, true, true);
    EXPECT_EQ(f, 3.4e38f);
}

TEST(IniKeyList, GeometryKeys)
{
    TIniKeyList keys(true);
    TRect rect(1, 2, 30, 40);
    // Without a default a rectangle that is not all zero is written in full, even with
    // skipDefaults on.
    keys.rectIO(false, TWideString("rect"), rect, nullptr);
    EXPECT_EQ(keys.getValue(TWideString("rect"), TWideString()).text, L"1 2 30 40");
    TRect zero;
    keys.rectIO(false, TWideString("zero"), zero, &rect);  // all zero: skipped whatever the default
    EXPECT_EQ(keys.getValue(TWideString("zero"), TWideString("x")).text, L"");
    keys.addKeyValueLine(TWideString("part=5 6"));
    TRect loaded;
    // The text holds two of the four numbers, and the other two, 30 and 40, come from the default.
    keys.rectIO(true, TWideString("part"), loaded, &rect);
    EXPECT_TRUE(loaded == TRect(5, 6, 30, 40));

    TVec3d near(1e-5, 0, 0);
    // With no default a vector is compared with zero within a tolerance, so 1e-5 counts as zero
    // and is stored empty.
    keys.vec3dIO(false, TWideString("v"), near, nullptr, 4, true, true);
    EXPECT_EQ(keys.getValue(TWideString("v"), TWideString("x")).text, L"");
    TVec3d far(0.5, 0, -2);
    keys.vec3dIO(false, TWideString("v"), far, nullptr, 4, true, true);
    EXPECT_EQ(keys.getValue(TWideString("v"), TWideString()).text, L"0.5 0 -2");
    TVec3d back;
    keys.vec3dIO(true, TWideString("v"), back, nullptr, 4, true, true);
    EXPECT_TRUE(back.sameAs(far, 1e-12));

    TVec4f colour(0.25f, 0.5f, 1, 1);
    // The flag after the default decides whether the fourth component is written: three numbers
    // here, four for "rgba".
    keys.vec4fIO(false, TWideString("rgb"), colour, nullptr, false, 3, true, true);
    EXPECT_EQ(keys.getValue(TWideString("rgb"), TWideString()).text, L"0.25 0.5 1");
    keys.vec4fIO(false, TWideString("rgba"), colour, nullptr, true, 3, true, true);
    EXPECT_EQ(keys.getValue(TWideString("rgba"), TWideString()).text, L"0.25 0.5 1 1");
    TVec4f current(9, 9, 9, 9);
    keys.vec4fIO(true, TWideString("absent"), current, nullptr, true, 3, true, true);
    EXPECT_EQ(current.x, 9);  // no default: the current values stay

    TMatrix placed;
    // The first three arguments are the position, found at elements 12 to 14, and the other nine
    // are the rotation.
    placed.set(10, 20, 30, 0, 0, 1, 0, 1, 0, -1, 0, 0);
    keys.posIO(false, TWideString("pos"), placed, nullptr, 3, true, true);
    EXPECT_EQ(keys.getValue(TWideString("pos"), TWideString()).text, L"10 20 30");
    keys.oriIO(false, TWideString("ori"), placed, nullptr, 3, true, true);
    EXPECT_EQ(keys.getValue(TWideString("ori"), TWideString()).text, L"0 0 1 0 1 0 -1 0 0");
    // True after the default limits matrixIO to the rotation, so the text equals that of oriIO.
    keys.matrixIO(false, TWideString("rot"), placed, nullptr, true, 3, true, true);
    EXPECT_EQ(keys.getValue(TWideString("rot"), TWideString()).text, L"0 0 1 0 1 0 -1 0 0");

    // oriIO reads only the rotation, posIO only the position.
    TMatrix target;
    target.set(1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    keys.oriIO(true, TWideString("ori"), target, nullptr, 3, true, true);
    // The positions differ, 1 2 3 against 10 20 30, so this passes only because the comparison
    // leaves position out.
    EXPECT_TRUE(target.isNear(&placed, false, true, 1e-9));
    EXPECT_EQ(target[12], 1);
    EXPECT_EQ(target[14], 3);
    TMatrix positioned;
    keys.posIO(true, TWideString("pos"), positioned, nullptr, 3, true, true);
    EXPECT_EQ(positioned[12], 10);
    EXPECT_EQ(positioned[13], 20);
    EXPECT_TRUE(positioned.isIdentity(true));
}

TEST(IniKeyList, VersionKeys)
{
    TIniKeyList keys = listOf({"v=2.3"});
    int major = 0, minor = 0;
    keys.versionIO(true, TWideString("v"), major, minor, 1, 0);
    EXPECT_EQ(major, 2);
    EXPECT_EQ(minor, 3);
    keys.versionIO(true, TWideString("absent"), major, minor, 1, 7);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 7);
    keys.skipDefaults = true;
    // Major and minor still hold 1 and 7 from the previous read, which equals the default, so the
    // value is stored empty. Changing major alone is enough to write both parts.
    keys.versionIO(false, TWideString("v"), major, minor, 1, 7);
    EXPECT_EQ(keys.getValue(TWideString("v"), TWideString("x")).text, L"");
    major = 4;
    keys.versionIO(false, TWideString("v"), major, minor, 1, 7);
    EXPECT_EQ(keys.getValue(TWideString("v"), TWideString()).text, L"4.7");
    // A major number from a damaged file, far beyond any real version, is
    // compared with the default without overflowing.
    TIniKeyList damaged = listOf({"v=16746496.250"});
    damaged.skipDefaults = true;
    damaged.versionIO(true, TWideString("v"), major, minor, 1, 7);
    EXPECT_EQ(major, 16746496);
    damaged.versionIO(false, TWideString("v"), major, minor, 1, 7);
    EXPECT_EQ(damaged.getValue(TWideString("v"), TWideString()).text, L"16746496.25");
}

// A default left out must not let a repeat of its key take its place when
// the text is read again.
TEST(IniKeyList, SkippedDefaultDoesNotUncoverARepeatOfItsKey)
{
    TIniKeyList keys = listOf({"n=1", "s=", "n=7", "s=x", "s=y"});
    keys.skipDefaults = true;
    int n = 1;
    // The value equals its default but is written as "1" all the same. Left empty it would drop
    // out of the text, and the later n=7 would be found on reading.
    keys.intIO(false, TWideString("n"), n, 1);
    TWideString s;
    // Here the default is itself empty and cannot be written to cover the repeats, so s=x and s=y
    // are removed instead.
    keys.strIO(false, TWideString("s"), s, TWideString());
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"n=1", L"s=", L"n=7"}));
    TIniKeyList read;
    read.setText(keys.getText());
    EXPECT_EQ(read.getValue(TWideString("n"), TWideString()).text, L"1");
    EXPECT_EQ(read.getValue(TWideString("s"), TWideString()).text, L"");
}

}  // namespace

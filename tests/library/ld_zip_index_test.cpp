// The zip index's case-ignoring order of UTF-8 names, which must be the order
// the wide names have when compared ignoring case.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "library/ld_zip_index.h"

namespace {

int sign(int value) { return (value > 0) - (value < 0); }

TEST(ZipIndexOrder, FoldedBytesCompareAsTheWideNames)
{
    // Eight bytes at a time and the tail byte by byte: differences at every
    // position around the eight-byte boundary, at the characters just outside
    // A-Z ("@", "[", "`", "{") and in characters of several bytes, whose
    // bytes must not fold however their low bits read.
    const std::vector<std::string> names = {
        "",
        "a",
        "ldraw/pa",
        "ldraw/parts/3001.dat",
        "LDRAW/PARTS/3001.DAT",
        "ldraw/parts/3001.dat\x01",
        "ldraw/parts/3001.daT",
        "ldraw/P@rts",
        "ldraw/P[rts",
        "ldraw/P`rts",
        "ldraw/P{rts",
        "ldraw/Pzrts",
        "ldraw/PZrts",
        "ldraw/p\xC3\x81rts",      // U+00C1: its second byte is "A" with the high bit
        "ldraw/p\xC3\xA1rts",      // U+00E1
        "ldraw/p\xE2\x82\xACrts",  // U+20AC
        "ldraw/p\xF0\x9F\x98\x80rts",
        "abcdefgH",
        "abcdefgh",
        "abcdefgI",
        "ABCDEFGHIJKLMNOPQ",
        "abcdefghijklmnop",
        "abcdefghijklmnoq",
    };
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            const int expected = sign(TWideString(a, true).compare(TWideString(b, true), true));
            EXPECT_EQ(sign(TLDZipIndex::compareFolded(a, b)), expected) << "\"" << a << "\" vs \"" << b << "\"";
        }
    }
}

TEST(ZipIndexOrder, PrefixesMatchIgnoringCase)
{
    EXPECT_TRUE(TLDZipIndex::startsWithFolded("LDraw/Parts/S/x.dat", "ldraw/parts/s/"));
    EXPECT_TRUE(TLDZipIndex::startsWithFolded("ldraw/parts/", "LDRAW/PARTS/"));
    EXPECT_FALSE(TLDZipIndex::startsWithFolded("ldraw/part", "ldraw/parts/"));
    EXPECT_FALSE(TLDZipIndex::startsWithFolded("ldraw/p[rts/", "ldraw/p{rts/"));
}

// The index of many names (enough for every way of sorting a group) in the
// order a plain stable sort by the folded comparison gives: names alike but
// for case keep the archive's order, and a name sorts before the longer names
// it starts.
TEST(ZipIndexOrder, BuildSortsLikeAStableSortOfTheFoldedNames)
{
    std::mt19937 random(14);
    const std::vector<std::string> stems = {"ldraw/", "LDraw/", "ldraw/parts/", "ldraw/PARTS/s/", "ldraw/p/48/",
                                            "ldraw/p/", "ldraw/parts/textures/", "a", ""};
    const std::string letters = "aAbBzZ09-_./\x80\xC3";
    std::vector<std::string> names;
    for (int i = 0; i < 5000; i++) {
        std::string name = stems[random() % stems.size()];
        const int extra = static_cast<int>(random() % 14);
        for (int k = 0; k < extra; k++) name += letters[random() % letters.size()];
        names.push_back(name);
    }
    // Alike but for case, and names that start others.
    for (int i = 0; i < 300; i++) {
        std::string twin = names[random() % names.size()];
        std::transform(twin.begin(), twin.end(), twin.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
        names.push_back(twin);
        const std::string& whole = names[random() % names.size()];
        names.push_back(whole.substr(0, random() % (whole.size() + 1)));
    }
    std::vector<TLDZipEntry> entries(names.size());
    // Each record is told apart by its offset, the archive position of its name.
    for (size_t i = 0; i < names.size(); i++) {
        entries[i].rawName = names[i];
        entries[i].localOffset = i;
    }
    TLDZipIndex index;
    ASSERT_TRUE(index.build(std::move(entries), [](const TLDZipEntry& entry, std::string& name) {
        name.assign(entry.rawName);
        return true;
    }));

    std::vector<size_t> expected(names.size());
    for (size_t i = 0; i < expected.size(); i++) expected[i] = i;
    std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
        return TLDZipIndex::compareFolded(names[a], names[b]) < 0;
    });
    ASSERT_EQ(index.count(), static_cast<int>(names.size()));
    for (int i = 0; i < index.count(); i++) {
        ASSERT_EQ(index.entry(i).localOffset, expected[static_cast<size_t>(i)]) << "at " << i;
    }
}

}  // namespace

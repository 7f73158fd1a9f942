// The zip index's case-ignoring order of UTF-8 names, which must be the order
// the wide names have when compared ignoring case.
#include <gtest/gtest.h>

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

}  // namespace

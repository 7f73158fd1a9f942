// The compact raw text of a line: every text reads back exactly as stored,
// in the packed form (digits, blanks, signs, points) and the byte form, from
// owned storage and from storage handed in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ldraw/lines/line_text.h"

namespace {

TWideString wideOf(std::wstring chars)
{
    return TWideString(std::move(chars));
}

struct TTextCase {
    const char* name;
    std::wstring chars;
};

const TTextCase textCases[] = {
    {"empty", L""},
    {"packed, even length", L"2 24 1 -2.5"},
    {"packed, odd length", L"4 16 1 0 -1.5 2"},
    {"packed with a tab", L"3\t16 0 0 0"},
    {"one packed character", L"7"},
    {"ASCII meta", L"0 !LDRAW_ORG Part UPDATE 2004-03"},
    {"exponent makes bytes", L"2 24 1e-05 0 0"},
    {"Latin-1 and euro sign", L"0 Author: J\u00e9r\u00f4me \u20ac"},
    // The form is chosen by one look at all characters, several at a time:
    // the last one alone decides here.
    {"ASCII up to the last character", L"0 // seventeen chars\u0080"},
    {"packable up to the last character", L"1 2 3 4 5 6 7 8 9\u00ff"},
    {"outside the basic plane", L"0 \U0001F600 face"},
    {"zero character inside", std::wstring(L"0 a\0b", 5)},
    {"values beyond Unicode", std::wstring{L'0', L' ', static_cast<wchar_t>(0x7FFFFFFF),
                                            static_cast<wchar_t>(0xFFFFFFFF), static_cast<wchar_t>(0xD800)}},
};

TEST(LineText, ReadsBackWhatItStored)
{
    for (const TTextCase& c : textCases) {
        SCOPED_TRACE(c.name);
        const TWideString text = wideOf(c.chars);

        TLineText owned;
        owned.assign(text);
        EXPECT_EQ(owned.isEmpty(), c.chars.empty());
        EXPECT_EQ(owned.wide().text, c.chars);
        EXPECT_TRUE(owned.equals(text));

        // Storage handed in: exactly storedSize bytes, so that a write past
        // them shows under the address sanitizer.
        const size_t size = TLineText::storedSize(text);
        auto storage = std::make_unique<char[]>(size > 0 ? size : 1);
        TLineText placed;
        placed.place(text, storage.get());
        EXPECT_EQ(placed.wide().text, c.chars);
        EXPECT_TRUE(placed.equals(text));
    }
}

TEST(LineText, PackedTextTakesHalfTheCharacters)
{
    const TWideString geometry(L"4 16 -40 0 20 -40 24 20 40 24 20 40 0 20");
    EXPECT_LE(TLineText::storedSize(geometry), static_cast<size_t>(geometry.length()) / 2 + 1);
    EXPECT_EQ(TLineText::storedSize(TWideString()), 0u);
}

TEST(LineText, EqualsComparesWholeTexts)
{
    struct TCompare {
        const wchar_t* stored;
        const wchar_t* other;
        bool equal;
    };
    const TCompare cases[] = {
        {L"3 16 0 0 0", L"3 16 0 0 0", true},
        {L"3 16 0 0 0", L"3 16 0 0", false},      // other is a prefix
        {L"3 16 0 0", L"3 16 0 0 0", false},      // stored is a prefix
        {L"3 16 0 0 0", L"3 16 0 0 1", false},
        {L"0 caf\u00e9", L"0 cafe", false},
        {L"", L"", true},
        {L"", L"0", false},
        {L"0", L"", false},
    };
    for (const TCompare& c : cases) {
        SCOPED_TRACE(TWideString(c.stored).toUTF8() + " / " + TWideString(c.other).toUTF8());
        const TLineText text(TWideString(c.stored));
        EXPECT_EQ(text.equals(TWideString(c.other)), c.equal);
    }
}

TEST(LineText, AssignReplacesAndClearEmpties)
{
    TLineText text(TWideString("2 24 0 0 0 1 1 1"));
    text.assign(TWideString("0 // now a comment"));
    EXPECT_EQ(text.wide().toUTF8(), "0 // now a comment");
    text.clear();
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(text.wide().isEmpty());
}

}  // namespace

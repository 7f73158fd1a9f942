#include "base/wide_string.h"
#include "support/wide_text.h"

#include <gtest/gtest.h>

namespace {

using vornik::test::W;

// --- construction and 8-bit conversion ---

TEST(WideStringConvert, ByteWiseTextKeepsEveryByte)
{
    const std::string bytes = "a\xE9\xFF\x80z";
    const TWideString s(bytes, false);
    EXPECT_EQ(s.length(), 5);
    EXPECT_EQ(s[1], 0xE9);  // bytes widen unsigned, as Latin-1
    EXPECT_EQ(s.toStdString(), bytes);

    TWideString appended("x");
    appended.append("\xC3\xA9");
    EXPECT_EQ(appended.text, std::wstring(L"x\u00C3\u00A9"));
    appended.append(nullptr);
    EXPECT_EQ(appended.length(), 3);

    EXPECT_TRUE(TWideString(static_cast<const char*>(nullptr), true).isEmpty());
    EXPECT_TRUE(TWideString(static_cast<const char*>(nullptr), false).isEmpty());
}

TEST(WideStringConvert, Utf8ConstructorsDecode)
{
    EXPECT_EQ(TWideString("\xE2\x82\xAC", true).text, std::wstring(1, 0x20AC));
    EXPECT_EQ(TWideString(std::string("\xE2\x82\xAC"), true).text, std::wstring(1, 0x20AC));
    // setUTF8 stops at a zero byte, decodeUTF8 keeps it as a character.
    const std::string withZero("a\0b", 3);
    TWideString s;
    s.decodeUTF8(withZero);
    EXPECT_EQ(s.length(), 3);
    s.setUTF8(withZero.c_str());
    EXPECT_EQ(s.text, L"a");
    s.setUTF8(nullptr);
    EXPECT_TRUE(s.isEmpty());
}

TEST(WideStringConvert, Utf8RoundTripsEveryLength)
{
    // One character of each encoded length, including one above U+FFFF.
    const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF";
    TWideString s(utf8, true);
    ASSERT_EQ(s.length(), 5);
    EXPECT_EQ(s[0], L'A');
    EXPECT_EQ(s[1], 0xE9);
    EXPECT_EQ(s[2], 0x20AC);
    EXPECT_EQ(s[3], 0x1F600);
    EXPECT_EQ(s[4], 0x10FFFF);
    EXPECT_EQ(s.toUTF8(), utf8);
}

TEST(WideStringConvert, InvalidBytesDecodeAsLatin1AndRoundTripAsSuch)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::wstring chars;
    };
    const Case cases[] = {
        {"stray continuation", "a\xA9z", L"a\u00A9z"},
        {"truncated at end", "a\xC3", L"a\u00C3"},
        {"lead then ASCII", "\xC3" "A", L"\u00C3A"},
        {"three-byte cut by ASCII", "\xE2\x82" "A", L"\u00E2\u0082A"},
        {"lead then lead", "\xC3\xC3\xA9", L"\u00C3\u00E9"},
        {"overlong slash", "\xC0\xAF", L"\u00C0\u00AF"},
        {"overlong three-byte", "\xE0\x80\xAF", L"\u00E0\u0080\u00AF"},
        {"surrogate", "\xED\xA0\x80", L"\u00ED\u00A0\u0080"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", L"\u00F4\u0090\u0080\u0080"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", L"\u00F8\u0088\u0080\u0080\u0080"},
        {"FE and FF", "\xFE\xFF", L"\u00FE\u00FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWideString s(c.bytes, true);
        EXPECT_EQ(s.text, c.chars);
        // Encoding gives the Latin-1 reading of the input, which decodes back
        // to the same characters.
        TWideString again(s.toUTF8(), true);
        EXPECT_EQ(again.text, c.chars);
        // Where every byte became its own character, the low bytes are the input.
        if (c.chars.size() == c.bytes.size()) {
            EXPECT_EQ(s.toStdString(), c.bytes);
        }
    }
}

TEST(WideStringConvert, EncodingDropsValuesBeyondUnicode)
{
    TWideString s(L"a");
    s += static_cast<wchar_t>(0x110000);
    s += static_cast<wchar_t>(-1);
    s += L'b';
    EXPECT_EQ(s.toUTF8(), "ab");
    // The signature character is ordinary text: decoded and encoded as is.
    EXPECT_EQ(TWideString("\xEF\xBB\xBFx", true).text, std::wstring(L"\uFEFFx"));
}

TEST(WideStringConvert, AsciiAndLowBytes)
{
    TWideString s(L"a\u00E9\u20AC~");
    EXPECT_EQ(s.toASCII('?'), "a??~");
    EXPECT_EQ(s.toStdString(), "a\xE9\xAC~");
    s.reserveMore(100);
    EXPECT_EQ(s.length(), 4);
    EXPECT_EQ((W(L"ab") + W(L"cd")).text, L"abcd");
}

// --- comparison ---

TEST(WideStringCompare, FirstDifference)
{
    struct Case {
        const wchar_t* a;
        const char* b;
        bool ic;
        int result;
        int firstDiff;
    };
    const Case cases[] = {
        {L"abc", "ABD", true, -1, 2}, {L"abc", "ABD", false, 1, 0}, {L"abc", "ab", false, 1, 2},
        {L"ab", "abc", false, -1, 2}, {L"abc", "abc", false, 0, 3}, {L"", "", false, 0, 0},
        {L"ABC", "abc", true, 0, 3},  {L"[", "{", true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << TWideString(c.a).toUTF8() << "' vs '" << c.b << "'");
        int diff = 99;
        EXPECT_EQ(TWideString(c.a).compare(TWideString(c.b), c.ic, &diff), c.result);
        EXPECT_EQ(diff, c.firstDiff);
        diff = 99;
        EXPECT_EQ(TWideString(c.a).compare(c.b, c.ic, &diff), c.result);
        EXPECT_EQ(diff, c.firstDiff);
    }
    // Only A-Z fold: '[' (91) lies between 'Z' and 'a'.
    EXPECT_EQ(W(L"\u00C9").compare(W(L"\u00E9"), true), -1);
    // Byte text compares by the same unsigned reading the byte constructor uses.
    EXPECT_EQ(TWideString("\xE9", false).compare("\xE9"), 0);
}

TEST(WideStringCompare, Natural)
{
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int result;
    };
    const Case cases[] = {
        {L"file9", L"file10", -1}, {L"file10", L"file9", 1}, {L"v 2 a", L"v2a", 0},
        {L"a", L"a1", -1},         {L"a1", L"ab", -1},       {L"ab", L"a1", 1},
        {L"", L"", 0},             {L"x", L"", 1},           {L"part007", L"part7", 0},
        {L"b", L"a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TWideString(c.a).toUTF8() + " vs " + TWideString(c.b).toUTF8());
        EXPECT_EQ(W(c.a).compareNatural(W(c.b)), c.result);
    }
    EXPECT_EQ(W(L"Part2").compareNatural(W(L"part10"), true), -1);
    EXPECT_EQ(W(L"Part2").compareNatural(W(L"part10"), false), -1);  // 'P' < 'p'
    EXPECT_EQ(W(L"partB").compareNatural(W(L"parta"), true), 1);
}

TEST(WideStringCompare, PrefixSuffixAndTables)
{
    EXPECT_TRUE(W(L"abc").startsWith(W(L"")));
    EXPECT_TRUE(W(L"abc").startsWith("AB", true));
    EXPECT_FALSE(W(L"abc").startsWith("AB", false));
    EXPECT_FALSE(W(L"abc").startsWith(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(W(L"ab").startsWith("abc"));
    EXPECT_FALSE(W(L"abc").endsWith(W(L"")));
    EXPECT_TRUE(W(L"abc").endsWith(W(L"bc")));
    EXPECT_FALSE(W(L"abc").endsWith(W(L"BC")));

    const char* const table[] = {"BFC", "STEP", "step"};
    EXPECT_EQ(W(L"step").indexIn(table, 3, -1), 2);
    EXPECT_EQ(W(L"step").indexIn(table, 3, -1, true), 1);
    EXPECT_EQ(W(L"ste").indexIn(table, 3, -1, true), -1);
    EXPECT_EQ(W(L"").indexIn(table, 3, 7), 7);
    EXPECT_EQ(W(L"BFC").indexIn(table, 0, 7), 7);
}

// --- search ---

TEST(WideStringSearch, Find)
{
    EXPECT_EQ(W(L"x.ldr.LDR").find(W(L"LDR"), 3, true), 6);
    EXPECT_EQ(W(L"x.ldr.LDR").find(W(L"LDR"), 0, true), 2);
    EXPECT_EQ(W(L"x.ldr.LDR").find(W(L"LDR"), 0, false), 6);
    EXPECT_EQ(W(L"aaab").find(W(L"AAB"), 0, true), 1);
    EXPECT_EQ(W(L"abc").find(W(L"d"), 0, true), -1);
    EXPECT_EQ(W(L"abc").find(W(L"c"), 5), -1);
    EXPECT_EQ(W(L"abc").find(W(L""), 1, true), 1);

    EXPECT_EQ(W(L"abcabc").findChar(L'C', 3, true), 5);
    EXPECT_EQ(W(L"abcabc").findChar(L'C', 0, false), -1);
    EXPECT_EQ(W(L"abcabc").findCharRev(L'a', -1), 3);
    EXPECT_EQ(W(L"abcabc").findCharRev(L'a', 99), 3);
    EXPECT_EQ(W(L"abcabc").findCharRev(L'a', 2), 0);
    EXPECT_EQ(W(L"abcabc").findCharRev(L'A', 2, true), 0);
    EXPECT_EQ(W(L"").findCharRev(L'a', -1), -1);

    EXPECT_EQ(W(L"a/b\\c").findFirstOf(W(L"\\/")), 1);
    EXPECT_EQ(W(L"a/b\\c").findFirstOf(W(L"\\/"), 2), 3);
    EXPECT_EQ(W(L"  x ").findFirstNotOf(W(blankChars)), 2);
    EXPECT_EQ(W(L"    ").findFirstNotOf(W(blankChars)), -1);
    EXPECT_EQ(W(L"a/b\\c").findLastOf(W(L"\\/")), 3);
    EXPECT_EQ(W(L"abc").findLastOf(W(L"/")), -1);
}

TEST(WideStringSearch, FindWholeWord)
{
    EXPECT_EQ(W(L"wing left").findWord(W(L"left")), 5);
    EXPECT_EQ(W(L"leftover left").findWord(W(L"left")), -1);  // the first occurrence decides
    EXPECT_EQ(W(L"(left) wing").findWord(W(L"left")), 1);
    EXPECT_EQ(W(L"left").findWord(W(L"left")), 0);
    EXPECT_EQ(W(L"xleft").findWord(W(L"left")), -1);
    EXPECT_EQ(W(L"").findWord(W(L"left")), -1);
    EXPECT_EQ(W(L"left").findWord(W(L"")), -1);
}

// --- editing ---

TEST(WideStringEdit, TrimAndBlanks)
{
    struct Case {
        const wchar_t* in;
        bool left;
        bool right;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L" \t a b \r\n", true, true, L"a b"}, {L" a ", true, false, L"a "}, {L" a ", false, true, L" a"},
        {L"   ", false, true, L""},           {L"   ", true, false, L""},  {L"\fa\v", true, true, L"\fa\v"},
    };
    for (const Case& c : cases) {
        TWideString s(c.in);
        s.trim(c.left, c.right);
        EXPECT_EQ(s.text, c.out);
    }
    TWideString s(L" a\tb\nc\rd \u00A0");
    s.delWhiteSpace();
    EXPECT_EQ(s.text, L"abcd\u00A0");
}

TEST(WideStringEdit, CaseTitleAndIdent)
{
    TWideString s(L"aZ\u00E9_1");
    s.setCase(1);
    EXPECT_EQ(s.text, L"AZ\u00E9_1");
    s.setCase(-1);
    EXPECT_EQ(s.text, L"az\u00E9_1");
    s.setCase(0);
    EXPECT_EQ(s.text, L"az\u00E9_1");
    s.upFirst();
    EXPECT_EQ(s.text, L"Az\u00E9_1");

    struct Case {
        const wchar_t* in;
        const wchar_t* title;
    };
    const Case titles[] = {
        {L"Trans_Dark_Blue", L"Trans Dark Blue"}, {L"a__b", L"Ab"},   {L"a___b", L"A b"},
        {L"a____b", L"Ab"},                       {L"_red_", L"Red"}, {L"", L""},
    };
    for (const Case& c : titles) {
        TWideString t(c.in);
        t.makeTitle();
        EXPECT_EQ(t.text, c.title);
    }

    TWideString ident(L" jo.doe9 ");
    ident.makeIdent();
    EXPECT_EQ(ident.text, L"_jo_doe9_");
    TWideString ident2(L"J\u00F6rg-X_1");
    ident2.makeIdent();
    EXPECT_EQ(ident2.text, L"J_rg-X_1");
}

TEST(WideStringEdit, Deleting)
{
    TWideString s(L"abcdef");
    s.del(1, 2);
    EXPECT_EQ(s.text, L"adef");
    s.del(1, 99);
    EXPECT_EQ(s.text, L"a");
    s = W(L"abcdef");
    s.del(2, -1);
    EXPECT_EQ(s.text, L"ab");
    s.del(0, -2);
    s.del(0, 0);
    s.del(99, 1);  // beyond the end: ignored rather than thrown
    EXPECT_EQ(s.text, L"ab");

    s = W(L"abc");
    s.delLast(0);
    s.delLast(4);
    EXPECT_EQ(s.text, L"abc");
    s.delLast(1);
    EXPECT_EQ(s.text, L"ab");
    s.delLast(2);
    EXPECT_EQ(s.text, L"");

    s = W(L"abcd");
    EXPECT_FALSE(s.delAt(W(L"cde"), 2));
    EXPECT_FALSE(s.delAt(W(L"bc"), 2));
    EXPECT_FALSE(s.delAt(W(L"a"), -1));
    EXPECT_TRUE(s.delAt(W(L"bc"), 1));
    EXPECT_EQ(s.text, L"ad");

    s = W(L"a-b-c");
    s.delChar('-');
    EXPECT_EQ(s.text, L"abc");

    s = W(L"part.dat");
    s.delSuffix(W(L".DAT"));
    EXPECT_EQ(s.text, L"part.dat");
    s.delSuffix(W(L".dat"));
    EXPECT_EQ(s.text, L"part");
    s.delSuffix(W(L"part"));  // not shorter than the text
    s.delSuffix(W(L""));
    EXPECT_EQ(s.text, L"part");
}

TEST(WideStringEdit, Replacing)
{
    struct Case {
        const wchar_t* in;
        const wchar_t* search;
        const wchar_t* repl;
        int start;
        int max;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"aaa", L"a", L"aa", 0, 0, L"aaaaaa"}, {L"aaa", L"a", L"aa", 0, 2, L"aaaaa"},
        {L"abab", L"ab", L"", 0, 0, L""},       {L"abab", L"ab", L"x", 1, 0, L"abx"},
        {L"abc", L"", L"x", 0, 0, L"abc"},      {L"a.b.c", L".", L"::", 0, -1, L"a::b::c"},
    };
    for (const Case& c : cases) {
        TWideString s(c.in);
        s.replace(W(c.search), W(c.repl), c.start, c.max);
        EXPECT_EQ(s.text, c.out);
    }
    TWideString s(L"a\\b\\c");
    s.replaceChar(L'\\', L'/');
    EXPECT_EQ(s.text, L"a/b/c");
    EXPECT_EQ(W(L"a:b?c").replaceChars(W(L":?"), L'_').text, L"a_b_c");
}

TEST(WideStringEdit, SubStrAndSplitting)
{
    EXPECT_EQ(W(L"abcdef").subStr(2, 3).text, L"cde");
    EXPECT_EQ(W(L"abcdef").subStr(2).text, L"cdef");
    EXPECT_EQ(W(L"abcdef").subStr(4, 10, 1).text, L"EF");
    EXPECT_EQ(W(L"abcdef").subStr(-1, 2).text, L"");
    EXPECT_EQ(W(L"abcdef").subStr(6, 2).text, L"");

    TWideString left, right;
    W(L" key = value ").splitAt(W(L"="), left, right, false, true);
    EXPECT_EQ(left.text, L"key");
    EXPECT_EQ(right.text, L"value");
    W(L"key").splitAt(W(L"="), left, right, false, false);
    EXPECT_EQ(left.text, L"");
    EXPECT_EQ(right.text, L"key");
    W(L"key").splitAt(W(L"="), left, right, true, false);
    EXPECT_EQ(left.text, L"key");
    EXPECT_EQ(right.text, L"");
    // The string itself may be an output.
    TWideString s(L"a=b=c");
    s.splitAt(W(L"="), s, right, false, false);
    EXPECT_EQ(s.text, L"a");
    EXPECT_EQ(right.text, L"b=c");

    struct PosCase {
        int pos;
        const wchar_t* left;
        const wchar_t* right;
    };
    const PosCase cases[] = {{-1, L"", L"abc"}, {0, L"", L"abc"}, {1, L"a", L"bc"}, {3, L"abc", L""}, {9, L"abc", L""}};
    for (const PosCase& c : cases) {
        W(L"abc").splitAtPos(c.pos, left, right, false);
        EXPECT_EQ(left.text, c.left);
        EXPECT_EQ(right.text, c.right);
    }
    s = W(L"a b");
    s.splitAtPos(1, left, s, true);
    EXPECT_EQ(left.text, L"a");
    EXPECT_EQ(s.text, L"b");
}

TEST(WideStringEdit, InsertWithSeparator)
{
    TWideString s(L"a");
    s.insertWithSep(W(L"b"), W(L", "), 0);
    EXPECT_EQ(s.text, L"b, a");
    s.insertWithSep(W(L""), W(L", "), 0);
    EXPECT_EQ(s.text, L"b, a");
    s.insertWithSep(W(L"c"), W(L""), 1);
    EXPECT_EQ(s.text, L"bc, a");
    TWideString empty;
    empty.insertWithSep(W(L"x"), W(L", "), 0);
    EXPECT_EQ(empty.text, L"x");
}

// --- words, tokens and quoting ---

TEST(WideStringWords, CutWord)
{
    struct Case {
        const wchar_t* in;
        int start;
        bool ok;
        const wchar_t* word;
        const wchar_t* rest;
    };
    const Case cases[] = {
        {L"  12  ab", 0, true, L"12", L"ab"}, {L" last", 0, true, L"last", L""},
        {L"   ", 0, false, L"def", L"   "}, {L"", 0, false, L"def", L""},
        {L"a\tb\r\nc", 0, true, L"a", L"b\r\nc"}, {L"ab cd ef", 3, true, L"cd", L"ab ef"},
        {L"ab cd", 2, true, L"cd", L"ab"}, {L"ab", 5, false, L"def", L"ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TWideString(c.in).toUTF8());
        TWideString s(c.in);
        TWideString word;
        EXPECT_EQ(s.cutWord(word, W(L"def"), c.start), c.ok);
        EXPECT_EQ(word.text, c.word);
        EXPECT_EQ(s.text, c.rest);
    }
    // Cutting every word of a line in turn.
    TWideString line(L"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat");
    TWideString word;
    int count = 0;
    while (line.cutWord(word)) ++count;
    EXPECT_EQ(count, 15);
    EXPECT_EQ(word.text, L"");
}

TEST(WideStringWords, GetWord)
{
    int next = -5;
    EXPECT_EQ(W(L"ab").getWord(0, &next).text, L"ab");
    EXPECT_EQ(next, 3);
    EXPECT_EQ(W(L"  ab cd").getWord(0, &next).text, L"ab");
    EXPECT_EQ(next, 5);
    EXPECT_EQ(W(L"  ab cd").getWord(next, &next).text, L"cd");
    EXPECT_EQ(next, 8);
    EXPECT_EQ(W(L"ab  ").getWord(2, &next).text, L"");
    EXPECT_EQ(next, 2);

    const TWideString s(L" 0 FILE  main.ldr ");
    EXPECT_EQ(s.getWordNr(1).text, L"0");
    EXPECT_EQ(s.getWordNr(2).text, L"FILE");
    EXPECT_EQ(s.getWordNr(3).text, L"main.ldr");
    EXPECT_EQ(s.getWordNr(4).text, L"");
    EXPECT_EQ(s.getWordNr(0).text, L"");
    EXPECT_EQ(s.text, L" 0 FILE  main.ldr ");
}

TEST(WideStringWords, Tokens)
{
    const TWideString s(L" \"a b\" c");
    int pos = 0;
    EXPECT_EQ(s.getToken(pos).text, L"a b");
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(s.getToken(pos).text, L"c");
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(s.getToken(pos).text, L"");
    EXPECT_EQ(pos, -1);

    const TWideString words(L"ab \"open");
    pos = 0;
    EXPECT_EQ(words.getToken(pos).text, L"ab");
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(words.getToken(pos).text, L"open");
    EXPECT_EQ(pos, -1);

    pos = 0;
    EXPECT_EQ(W(L"   ").getToken(pos).text, L"");
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_EQ(W(L"\"\" x").getToken(pos).text, L"");
    EXPECT_EQ(pos, 2);
}

TEST(WideStringWords, QuotedStrings)
{
    const TWideString s(L"\"a\\\"b\\\\c\" rest");
    int pos = 0;
    EXPECT_EQ(s.getQuotedStr(pos).text, L"a\"b\\c");
    EXPECT_EQ(pos, 9);

    pos = 0;
    EXPECT_EQ(W(L"x \"y\"").getQuotedStr(pos).text, L"");
    EXPECT_EQ(pos, 0);
    pos = 0;
    EXPECT_EQ(W(L"  x").getQuotedStr(pos).text, L"");
    EXPECT_EQ(pos, 2);
    pos = 0;
    EXPECT_EQ(W(L"\"open\\").getQuotedStr(pos).text, L"open\\");
    EXPECT_EQ(pos, 6);
    pos = 0;
    EXPECT_EQ(W(L"  ").getQuotedStr(pos).text, L"");
    EXPECT_EQ(pos, -1);
}

TEST(WideStringWords, QuotingForOutput)
{
    TWideString s(L"x=");
    s.quote(W(L"a\"b"));
    EXPECT_EQ(s.text, L"x=\"a\\\"b\"");
    // Round trip through the quoted reader.
    TWideString q;
    q.quote(W(L"say \"hi\""));
    int pos = 0;
    EXPECT_EQ(q.getQuotedStr(pos).text, L"say \"hi\"");
    // Backslashes, also one at the end, read back as they were.
    for (const wchar_t* text : {L"parts\\3001.dat", L"end\\", L"\\\"\\"}) {
        TWideString quoted;
        quoted.quote(W(text));
        pos = 0;
        EXPECT_EQ(quoted.getQuotedStr(pos).text, text);
        EXPECT_EQ(pos, quoted.length());
    }
    // quote may take its own text.
    TWideString self(L"ab");
    self.quote(self);
    EXPECT_EQ(self.text, L"ab\"ab\"");

    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"a\"b", L"a\"b"}, {L"a\tb", L"a\tb"}, {L"", L""},
        {L"a b", L"\"a b\""}, {L"say \"x\\y\"", L"\"say \"\"x\\\\y\"\"\""},
    };
    for (const Case& c : cases) {
        TWideString t(c.in);
        t.quoteIfBlank();
        EXPECT_EQ(t.text, c.out);
    }
}

}  // namespace

/*
 * Checks how numbers, vectors and matrices are read from wide strings and written back as text.
 * Reading comes in several forms: conversions that leave the text alone, cuts that remove the word
 * from the front, reads that advance a position, and strict word reads that accept only a word
 * that is wholly a number. Tables pin the grammar and the limits, mostly with a recognisable
 * default to reveal a failed read. Other tests compare two ways of reading the same text, or
 * format a value and scan it back. The random ones use fixed seeds, so each run sees the same
 * values.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <ctime>
#include <limits>
#include <random>
#include <vector>

#include "base/matrix.h"
#include "base/number_parser.h"
#include "base/number_text.h"
#include "base/number_words.h"
#include "base/vec3d.h"
#include "base/vec3f.h"
#include "base/vec4f.h"
#include "base/wide_string.h"
#include "support/wide_text.h"

namespace {

using vornik::test::W;

// No table row expects these values as a real result, so getting one back can only mean that the
// default was used.
constexpr int noInt = -999;
constexpr double noReal = -999.0;

// The scanner grammar, read once as an integer (sign allowed) and once as a real.
TEST(NumberScanner, GrammarInBothModes)
{
    // One text serves both modes because they part at certain characters: a point or an exponent
    // ends an integer, and an x ends a real.
    struct Case {
        const wchar_t* text;
        int asInt;      // noInt: not a number
        double asReal;  // noReal: not a number
    };
    // As a real, "0x1F" is 0, since the scan takes the zero and stops at x; as an integer, "0x"
    // without digits is no number at all. In "1e3-" the late minus turns the exponent into -3. In
    // "1e2e1" the digits 2 and 1 join to exponent 21. A plus is not part of the grammar, so "1e+3"
    // ends after the 1.
    const Case cases[] = {
        {L"42", 42, 42},
        {L"-7", -7, -7},
        {L"0x1F", 31, 0},
        {L"0X1f", 31, 0},
        {L"x1f", 31, noReal},
        {L"#1F", 31, noReal},
        {L"-0x10", -16, -0.0},
        {L"1.5", 1, 1.5},
        {L"1,5", 1, 1.5},
        {L".5", noInt, 0.5},
        {L"5.", 5, 5},
        {L"1e3", 1, 1000},
        {L"1E-3", 1, 0.001},
        {L"1e3-", 1, 0.001},  // the exponent minus may follow its digits
        {L"1e2e1", 1, 1e21},  // a second E continues the same exponent
        {L"e5", noInt, 0},    // exponent digits alone are a number
        {L"1e+3", 1, 1},
        {L"+5", noInt, noReal},
        {L"--5", noInt, noReal},
        {L"1-2", 1, 1},
        {L"12 34", 12, 12},
        {L"  \t12", 12, 12},
        {L"12abc", 12, 12},
        {L"1.5.3", 1, 1.5},
        {L"0x", noInt, 0},
        {L"-", noInt, noReal},
        {L".", noInt, noReal},
        {L"x", noInt, noReal},
        {L"", noInt, noReal},
        {L"   ", noInt, noReal},
        {L"- 5", noInt, noReal},
        {L"0x-5", noInt, 0},
        {L"#-5", noInt, noReal},
        {L"1#", 1, 1},
        {L"10x5", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TWideString(c.text).toUTF8());
        EXPECT_EQ(TWideString(c.text).toInt(noInt), c.asInt);
        const double real = TWideString(c.text).toDouble(noReal);
        EXPECT_EQ(real, c.asReal);
        // Zero and minus zero compare equal, so the sign needs its own check. It matters for
        // "-0x10", which as a real stops after "-0".
        EXPECT_EQ(std::signbit(real), std::signbit(c.asReal));
    }
}

TEST(NumberScanner, StopsAtTheFirstCharacterThatCannotContinue)
{
    TNumberParser real(false, true);
    const std::wstring text = L"-1.5e2x";
    // The result is the number of characters taken: "-1.5e2" has six, so the x at index 6 is left.
    EXPECT_EQ(real.feed(text.data(), static_cast<int>(text.size())), 6);
    EXPECT_DOUBLE_EQ(real.getDouble(), -150.0);

    TNumberParser integer(true, false);
    // With the second flag off, a minus is refused as the first character, and the parser still
    // holds no number.
    EXPECT_FALSE(integer.feed(L'-'));
    EXPECT_FALSE(integer.hasNumber());
}

TEST(NumberScanner, HexFlagAndIntegerWidths)
{
    // The same 32 bits are read twice: as a signed value they are -1, as an unsigned one the
    // maximum.
    EXPECT_EQ(W(L"#FFFFFFFF").toInt(0), -1);
    EXPECT_EQ(W(L"#FFFFFFFF").toUInt(0), 4294967295u);
    // The second argument reads plain digits as hex without a prefix. "A" is 10 with it and no
    // number without it.
    EXPECT_EQ(W(L"7").toInt(-1, true), 7);
    EXPECT_EQ(W(L"A").toInt(-1, true), 10);
    EXPECT_EQ(W(L"ff").toUInt(0, true), 255u);
    EXPECT_EQ(W(L"A").toInt(-1, false), -1);
    // This counts as a number, so the result is the low 32 bits of 2^32, which are 0, and not the
    // default 7.
    EXPECT_EQ(W(L"4294967296").toUInt(7), 0u);  // cut to 32 bits
    EXPECT_EQ(W(L"-5").toUInt(7), 7u);          // no sign for unsigned

    unsigned value = 99;
    EXPECT_TRUE(W(L" 0x10").parseUInt(&value));
    EXPECT_EQ(value, 16u);
    EXPECT_FALSE(W(L"zz").parseUInt(&value));
    // A failed parse overwrites the 16 from before with 0, so the old value cannot be mistaken for
    // a result.
    EXPECT_EQ(value, 0u);
    // A null target is allowed and turns the call into a plain test for a number.
    EXPECT_TRUE(W(L"12").parseUInt(nullptr));

    EXPECT_EQ(W(L"255").toByte(-1), 255);
    // Values outside 0 to 255 give the default and are not cut to a byte: neither 256 nor 0x100
    // becomes 0.
    EXPECT_EQ(W(L"256").toByte(-1), -1);
    EXPECT_EQ(W(L"-1").toByte(-1), -1);
    EXPECT_EQ(W(L"0x100").toByte(-1), -1);
}

TEST(NumberScanner, RealParsing)
{
    EXPECT_EQ(W(L"1,25").toDouble(), 1.25);
    // The scan stops at the plus, so the exponent is dropped and 1 remains.
    EXPECT_EQ(W(L"1e+5").toDouble(), 1.0);
    EXPECT_EQ(W(L"-.5").toDouble(), -0.5);
    EXPECT_EQ(W(L"1.5e2x").toDouble(), 150.0);
    EXPECT_EQ(W(L"1e400").toDouble(5.0), 5.0);  // beyond range: the default
    EXPECT_EQ(W(L"-1e400").toDouble(5.0), 5.0);
    EXPECT_EQ(W(L"1e-400").toDouble(), 0.0);
    // A zero mantissa stays zero under an exponent whose digits no longer fit into 32 bits.
    EXPECT_EQ(W(L"0.000e99999999999").toDouble(), 0.0);

    double out = 5;
    EXPECT_FALSE(W(L"abc").parseDouble(out, 3.0));
    // On failure the given default is stored in the target and the 5 is lost; callers need not set
    // it beforehand.
    EXPECT_EQ(out, 3.0);
    EXPECT_TRUE(W(L"-2.25").parseDouble(out, 3.0));
    EXPECT_EQ(out, -2.25);
}

// Values read are the nearest double to the decimal text, also for long
// digit strings and magnitudes far from 1.
TEST(NumberScanner, RealValuesAreCorrectlyRounded)
{
    // Among these, 9007199254740993 is 2^53 + 1, which a double cannot hold, so it must round to
    // the even neighbour ending in 2. The values near 1e-308, 1e-324 and 1e308 sit at the ends of
    // the double range.
    const char* texts[] = {"0.1", "10.1", "1.1", "0.30000000000000004", "3.141592653589793238462643383",
                           "0.1234567890123456789012345", "123456789012345678901234567890",
                           "9007199254740993", "2.2250738585072014e-308", "4.9e-324",
                           "1.7976931348623157e308", "0.000000000000000000000000123456789",
                           "-24.000000000000000000001", "8.5", "0.0000001"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        // strtod serves as the reference, and the comparison is exact, with no tolerance.
        EXPECT_EQ(TWideString(t).toDouble(), std::strtod(t, nullptr));
    }
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        double v;
        // Random bit patterns spread over the whole range of exponents, which a uniform
        // distribution would not do. Infinities and NaN are drawn again, since they have no
        // decimal text to compare.
        do {
            const uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        char buffer[64];
        // Scientific with 17 digits; the scanner has no '+' in the exponent.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 16).ptr;
        std::string text(buffer, end);
        // to_chars writes e+05, for example, and the scanner would stop at the plus and lose the
        // exponent. A minus is kept, since the grammar has it.
        if (const size_t plus = text.find('+'); plus != std::string::npos) text.erase(plus, 1);
        ASSERT_EQ(TWideString(text.c_str()).toDouble(), v) << text;
    }
}

TEST(NumberScanner, TimeValues)
{
    int64_t t = -1;
    // The second argument asks for the current time when the text gives none. Here the text is a
    // valid time, so the flag has no effect.
    EXPECT_TRUE(W(L"1700000000").toTime(t, true));
    EXPECT_EQ(t, 1700000000);
    // Zero is a number but does not count as a time, so the result is false just as for "abc".
    EXPECT_FALSE(W(L"0").toTime(t, false));
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(W(L"abc").toTime(t, false));
    EXPECT_EQ(t, 0);
    // Beyond the signed range (it would read as -1): no time.
    t = 5;
    EXPECT_FALSE(W(L"18446744073709551615").toTime(t, false));
    EXPECT_EQ(t, 0);
    EXPECT_TRUE(W(L"9223372036854775807").toTime(t, false));
    EXPECT_EQ(t, INT64_MAX);
    const int64_t now = std::time(nullptr);
    // Both zero and an empty text fall back to the clock. The margin of 5 seconds lets the clock
    // move on between the two readings.
    EXPECT_NEAR(static_cast<double>(W(L"0").toTime(true)), static_cast<double>(now), 5.0);
    EXPECT_NEAR(static_cast<double>(W(L"").toTime(true)), static_cast<double>(now), 5.0);
}

// --- cutting numbers off the front ---

TEST(NumberCutting, ConsumesTheWordWhetherOrNotItIsANumber)
{
    // The rest is checked along with the value, since the next cut starts from it.
    struct Case {
        const wchar_t* text;
        bool ok;
        double value;
        const wchar_t* rest;
    };
    // In "7x 8" the value is 7 and the x is dropped with its word, leaving "8". A failed word such
    // as "abc" is removed too, so the next cut does not meet it again. A text of blanks alone has
    // no word and stays as it is.
    const Case cases[] = {
        {L"1.5 2.5", true, 1.5, L"2.5"}, {L"abc 2", false, -1, L"2"}, {L"", false, -1, L""},
        {L"  ", false, -1, L"  "},       {L" -3  x", true, -3, L"x"}, {L"7x 8", true, 7, L"8"},
        {L"4\t\r\n", true, 4, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TWideString(c.text).toUTF8());
        TWideString s(c.text);
        double v = 0;
        EXPECT_EQ(s.cutDouble(v, -1), c.ok);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(s.text, c.rest);
    }

    struct IntCase {
        const wchar_t* text;
        bool ok;
        int value;
    };
    // "0x" has no digits after its prefix and gives the default, while "x10" is hex even without
    // the leading zero.
    const IntCase ints[] = {{L"16x", true, 16}, {L"x10", true, 16}, {L"0x", false, -1}, {L"-0x10", true, -16}};
    for (const IntCase& c : ints) {
        SCOPED_TRACE(TWideString(c.text).toUTF8());
        TWideString s(c.text);
        int v = 0;
        EXPECT_EQ(s.cutInt(v, -1), c.ok);
        EXPECT_EQ(v, c.value);
        EXPECT_TRUE(s.isEmpty());
    }

    TWideString s(L"16 -1 0x2FF0000 abc");
    unsigned u = 0;
    EXPECT_TRUE(s.cutUInt(u, 9));
    EXPECT_EQ(u, 16u);
    // The failed "-1" is still removed; otherwise the next call would meet it again and not reach
    // 0x2FF0000.
    EXPECT_FALSE(s.cutUInt(u, 9));  // no sign for unsigned
    EXPECT_EQ(u, 9u);
    EXPECT_TRUE(s.cutUInt(u, 9));
    EXPECT_EQ(u, 0x2FF0000u);
    float f = 0;
    EXPECT_FALSE(s.cutFloat(f, 2.5f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(s.isEmpty());
}

// A number its field cannot hold would become an infinity that has no text to
// be written back as; it reads as malformed, giving the default.
TEST(NumberCutting, NumbersBeyondTheFieldRangeGiveTheDefault)
{
    // One text feeds the four float cuts in turn, so a refused number must still be removed for
    // the next one to be reached.
    TWideString s(L"1e400 -1e39 1e38 1e-400");
    float f = 0;
    EXPECT_FALSE(s.cutFloat(f, 7.0f));
    EXPECT_EQ(f, 7.0f);
    EXPECT_FALSE(s.cutFloat(f, 7.0f));  // fits a double, not a float
    EXPECT_EQ(f, 7.0f);
    // The largest float is about 3.4e38, so 1e38 fits, while -1e39 was refused although a double
    // could hold it.
    EXPECT_TRUE(s.cutFloat(f, 7.0f));
    EXPECT_EQ(f, 1e38f);
    EXPECT_TRUE(s.cutFloat(f, 7.0f));  // underflow is simply zero
    EXPECT_EQ(f, 0.0f);

    double d = 0;
    EXPECT_EQ(TWideString(L"-1e400").toDouble(3.0), 3.0);
    EXPECT_FALSE(TWideString(L"1e309").parseDouble(d, 3.0));
    EXPECT_EQ(d, 3.0);
    // The same magnitude that failed as a float is accepted here; each target is judged by its own
    // range.
    EXPECT_TRUE(TWideString(L"1e39").parseDouble(d, 3.0));
    EXPECT_EQ(d, 1e39);
}

TEST(NumberCutting, ReferenceLineNumbers)
{
    TWideString line(L"16 10 -24.5 0 1 0 0 0 1 0 0 0 1 3001.dat");
    unsigned colour = 0;
    ASSERT_TRUE(line.cutUInt(colour));
    double v[12];
    // The twelve numbers are a position, v[0] to v[2], and a 3x3 matrix from v[3]. The count must
    // be exact, because the name "3001.dat" starts with digits and a thirteenth cut would take it
    // as 3001.
    for (double& x : v) ASSERT_TRUE(line.cutDouble(x));
    EXPECT_EQ(colour, 16u);
    EXPECT_EQ(v[1], -24.5);
    EXPECT_EQ(v[3], 1.0);
    EXPECT_EQ(line.text, L"3001.dat");
}

// Reading at a position gives what cutting gives, and leaves the text as it was.
TEST(NumberCutting, ReadingAtAPositionMatchesCutting)
{
    const wchar_t* texts[] = {L"16 -24.5 0x10 abc 1e3 ", L"  7x  -", L"", L"   ", L"1,5\t2\r\n3", L"-0 .5 5."};
    for (const wchar_t* t : texts) {
        SCOPED_TRACE(TWideString(t).toUTF8());
        const TWideString original(t);
        TWideString cut(t);
        int pos = 0;
        // Seven rounds are more than the words in any of these texts, so the behaviour at the end
        // of the text is compared as well.
        for (int round = 0; round < 7; ++round) {
            double a = 0, b = 0;
            const bool cutOk = cut.cutDouble(a, -1);
            const bool readOk = original.readDouble(pos, b, -1);
            ASSERT_EQ(cutOk, readOk);
            ASSERT_EQ(a, b);
            // The text left by cutting must equal the original from pos on, which shows that both
            // ways skip the same blanks and not just return the same values.
            ASSERT_EQ(cut.text, original.text.substr(static_cast<size_t>(pos)));
        }
        EXPECT_EQ(original.text, t);
    }
    const TWideString line(L"16 1.5 x");
    int pos = 0;
    unsigned colour = 0;
    float f = 0;
    EXPECT_TRUE(line.readUInt(pos, colour));
    EXPECT_EQ(colour, 16u);
    // Two digits and the blank behind them: the position rests on the next word.
    EXPECT_EQ(pos, 3);
    EXPECT_TRUE(line.readFloat(pos, f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_FALSE(line.readFloat(pos, f, 2.0f));
    EXPECT_EQ(f, 2.0f);
    // The "x" at index 7 is no number, yet the position moves past it to the end of the text.
    EXPECT_EQ(pos, 8);
    EXPECT_FALSE(line.readUInt(pos, colour, 3));  // nothing left: pos stays
    EXPECT_EQ(pos, 8);
    // A position past the end is accepted as nothing left to read, and it is neither used as an
    // index nor changed.
    pos = 99;
    EXPECT_FALSE(line.readUInt(pos, colour, 3));
    EXPECT_EQ(pos, 99);
}

// The strict word reads of the line parsers: a word must be wholly a number
// within its field's range, or the read is malformed and gives the default.
TEST(NumberWords, AWordIsWhollyANumberOfItsRangeOrMalformed)
{
    // Each type has its own result and value, because the same word can be valid for one target
    // and malformed for another.
    struct Case {
        const wchar_t* text;
        int uintResult;
        unsigned uintValue;
        int floatResult;
        float floatValue;
        int doubleResult;
        double doubleValue;
    };
    // The defaults do not occur as words in the table, so they show that a malformed or missing
    // word was replaced.
    constexpr unsigned noUInt = 7;
    constexpr float noFloat = -7.0f;
    constexpr double noDouble = -7.0;
    // Hex is for the unsigned read only, and a fraction or a minus is for the real ones only.
    // 4294967296 is one past the unsigned limit but fits a float, being a power of two. 1e39 fits
    // only the double. An empty or blank text is missing, not malformed.
    const Case cases[] = {
        {L"  42  ", nwRead, 42, nwRead, 42.0f, nwRead, 42.0},
        {L"-1.5", nwMalformed, noUInt, nwRead, -1.5f, nwRead, -1.5},
        {L"0x10", nwRead, 16, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"#FF", nwRead, 255, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"#GGGGGG", nwMalformed, noUInt, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"inf", nwMalformed, noUInt, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"nan", nwMalformed, noUInt, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"12abc", nwMalformed, noUInt, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"-", nwMalformed, noUInt, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"4294967295", nwRead, 4294967295u, nwRead, 4294967295.0f, nwRead, 4294967295.0},
        {L"4294967296", nwMalformed, noUInt, nwRead, 4294967296.0f, nwRead, 4294967296.0},
        // 2^64 + 5 wraps to 5 in 64 bits: the wrap itself is the fault.
        {L"18446744073709551621", nwMalformed, noUInt, nwRead, 18446744073709551621.0f, nwRead,
         18446744073709551621.0},
        {L"1e39", nwMalformed, noUInt, nwMalformed, noFloat, nwRead, 1e39},
        {L"1e400", nwMalformed, noUInt, nwMalformed, noFloat, nwMalformed, noDouble},
        {L"", nwMissing, noUInt, nwMissing, noFloat, nwMissing, noDouble},
        {L"   ", nwMissing, noUInt, nwMissing, noFloat, nwMissing, noDouble},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TWideString(c.text).toUTF8());
        const TWideString text(c.text);
        int pos = 0;
        unsigned u = 0;
        EXPECT_EQ(readUIntWord(text, pos, u, noUInt), c.uintResult);
        EXPECT_EQ(u, c.uintValue);
        // Every read moves behind the word and its blanks, malformed or not.
        EXPECT_EQ(pos, c.uintResult == nwMissing ? 0 : text.length());
        // The position goes back to 0 before each further read, so all three types judge the same
        // word.
        pos = 0;
        float f = 0;
        EXPECT_EQ(readFloatWord(text, pos, f, noFloat), c.floatResult);
        EXPECT_EQ(f, c.floatValue);
        pos = 0;
        double d = 0;
        EXPECT_EQ(readDoubleWord(text, pos, d, noDouble), c.doubleResult);
        EXPECT_EQ(d, c.doubleValue);
    }
    // Words are read one after the other from the position.
    const TWideString line(L"16 nan 2");
    int pos = 0;
    unsigned colour = 0;
    double x = 0;
    EXPECT_EQ(readUIntWord(line, pos, colour, 0), nwRead);
    // "nan" is reported as malformed but passed over, so the read after it gets the 2.
    EXPECT_EQ(readDoubleWord(line, pos, x, 0.0), nwMalformed);
    EXPECT_EQ(readDoubleWord(line, pos, x, 0.0), nwRead);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(readDoubleWord(line, pos, x, 9.0), nwMissing);
    EXPECT_EQ(pos, line.length());
}

// The common words (a minus, digits and one point) take a shorter way than
// the general scanner; both must give the same value to the last bit, the
// sign of zero included, and the same answer where the short way gives up.
TEST(NumberWords, PlainWordsReadAsTheGeneralScannerReadsThem)
{
    // The list gathers edges: 15 and 16 digits, 2^53 + 1, both sides of the unsigned limit,
    // leading zeros, and words such as "1.2.3" and "1-" where the scan stops inside the word.
    const wchar_t* const words[] = {
        L"0", L"-0", L"-0.0", L"7", L"-12.75", L".5", L"-.5", L"5.", L"007.50", L"0.1", L"0.3", L"-1.7",
        L"123456789012345", L"1234567890123456", L"9007199254740993", L"0.000000000000001",
        L"0.0000000000000001", L"-999999999999999", L"3.402823466e38", L"1.2.3", L"--1", L"1-", L"1,5", L"4294967295",
        L"4294967296", L"999999999", L"1000000000", L"00000000001", L"16\t", L"2\r",
    };
    // Random words of up to 17 digits with the point anywhere, as well.
    std::vector<TWideString> texts(std::begin(words), std::end(words));
    std::mt19937 random(14);
    for (int i = 0; i < 2000; i++) {
        TWideString word(random() % 2 ? "-" : "");
        const int digits = 1 + static_cast<int>(random() % 17);
        // The range runs from -1 to digits, and both ends give a word without a point, because the
        // loop below counts from 0 to digits - 1. With 3 digits the values are -1 to 3, of which
        // 0, 1 and 2 place one.
        const int point = static_cast<int>(random() % (digits + 2)) - 1;
        for (int d = 0; d < digits; d++) {
            if (d == point) word += L'.';
            word += static_cast<wchar_t>(L'0' + random() % 10);
        }
        texts.push_back(word);
    }
    for (const TWideString& text : texts) {
        SCOPED_TRACE(text.toUTF8());
        TNumberParser general(false, true);
        const int taken = general.feed(text.text.data(), text.length());
        // The general scanner is content with a number at the front, so the strict rule is rebuilt
        // here: the scan must reach the end or a blank. "1.2.3" stops after 3 of 5 characters at a
        // point and is refused; "16\t" stops at the tab and is accepted.
        const bool generalRead = general.hasNumber() &&
                                 (taken == text.length() || std::wcschr(blankChars, text[taken]) != nullptr);
        int pos = 0;
        double value = noReal;
        const int result = readDoubleWord(text, pos, value, noReal);
        EXPECT_EQ(result == nwRead, generalRead);
        if (generalRead) {
            const double expected = general.getDouble();
            // Needed for "-0" and "-0.0", where the comparison of values alone would accept either
            // sign.
            EXPECT_EQ(std::signbit(value), std::signbit(expected));
            EXPECT_EQ(value, expected);
        }
        TNumberParser generalUInt(true, false);
        const int takenUInt = generalUInt.feed(text.text.data(), text.length());
        // The unsigned rule adds two limits: the digits must not have overflowed the parser's
        // integer, and the value must fit the unsigned type. 4294967296 passes the first and fails
        // the second.
        const bool uintRead = generalUInt.hasNumber() && !generalUInt.intOverflow &&
                              generalUInt.intPart <= std::numeric_limits<unsigned>::max() &&
                              (takenUInt == text.length() || std::wcschr(blankChars, text[takenUInt]) != nullptr);
        pos = 0;
        unsigned code = 0;
        EXPECT_EQ(readUIntWord(text, pos, code, 0) == nwRead, uintRead);
        if (uintRead) {
            // The value is compared only for accepted words; the check above has already covered
            // the refusals.
            EXPECT_EQ(code, static_cast<unsigned>(generalUInt.intPart));
        }
    }
}

TEST(NumberCutting, Vectors)
{
    TWideString s(L"1 x 3");
    TVec3f f;
    const TVec3f defs(7, 8, 9);
    // Each component falls back on its own: "x" gives y the default 8, and z is still read as 3.
    // The result is false because one of them failed.
    EXPECT_FALSE(s.cutVec3f(f, &defs));
    EXPECT_EQ(f.x, 1.0f);
    EXPECT_EQ(f.y, 8.0f);
    EXPECT_EQ(f.z, 3.0f);

    TWideString d(L"0.5 -2 1e2 rest");
    TVec3d v;
    EXPECT_TRUE(d.cutVec3d(v));
    EXPECT_EQ(v.x, 0.5);
    EXPECT_EQ(v.y, -2.0);
    EXPECT_EQ(v.z, 100.0);
    EXPECT_EQ(d.text, L"rest");
    EXPECT_FALSE(d.cutVec3d(v));
    // The failed cut also clears the -2 and 100 of the previous read, so no old component remains.
    EXPECT_EQ(v.x, 0.0);  // no defaults: zero

    // Without w the fourth component is the default and is not cut.
    TWideString c(L"0.1 0.2 0.3 0.4");
    TVec4f q;
    EXPECT_TRUE(c.cutVec4f(q, false));
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(c.text, L"0.4");
    const TVec4f qd(5, 6, 7, 8);
    // Only "0.4" is left, so x takes it and y, z and w come from the defaults.
    EXPECT_FALSE(c.cutVec4f(q, true, &qd));
    EXPECT_EQ(q.x, 0.4f);
    EXPECT_EQ(q.y, 6.0f);
    EXPECT_EQ(q.w, 8.0f);

    const TWideString text(L"1 2 3 4");
    // The conversions work on a constant text and leave it whole, so the same text can be read
    // again as a shorter vector.
    const TVec4f parsed = text.toVec4f(true);
    EXPECT_EQ(parsed.w, 4.0f);
    EXPECT_EQ(text.text, L"1 2 3 4");
    EXPECT_EQ(text.toVec3d().z, 3.0);
}

TEST(NumberCutting, Matrices)
{
    TMatrix defs;
    // Position 10, 20, 30 and a diagonal of 2 differ from both zero and the identity, so a kept
    // default can be told from a reset part.
    defs.set(10, 20, 30, 2, 0, 0, 0, 2, 0, 0, 0, 2);

    // The first flag asks for the position and the second for the orientation. With both set, the
    // position comes first in the text.
    const TMatrix m = W(L" 1 2 3 4 5 6 7 8 9 10 11 12 ").toMatrix(true, true);
    TMatrix expected;
    expected.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], expected[i]) << i;

    // Missing numbers are 0, not the identity.
    const TMatrix partial = W(L"1 2 3").toMatrix(true, true);
    // The position is stored at 12 to 14, so the three numbers given fill it. The orientation is
    // left without numbers and its nine elements become 0.
    EXPECT_EQ(partial[12], 1.0);
    EXPECT_EQ(partial[14], 3.0);
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_EQ(partial[i], 0.0) << i;

    // Position only: the orientation becomes the identity.
    const TMatrix pos = W(L"1 2 3").toMatrix(true, false, &defs);
    // The 1 on the diagonal shows the identity; the default matrix would have given 2.
    EXPECT_EQ(pos[0], 1.0);
    EXPECT_EQ(pos[13], 2.0);
    // Orientation only: the position becomes zero.
    const TMatrix ori = W(L"1 0 0 0 1 0 0 0 1").toMatrix(false, true, &defs);
    EXPECT_EQ(ori[12], 0.0);
    EXPECT_EQ(ori[5], 1.0);

    // Empty text: one flag resets the other part of the defaults, both or neither keep them.
    EXPECT_EQ(W(L" ").toMatrix(true, false, &defs)[0], 1.0);
    // The part that was asked for keeps its default: x stays 10 while the orientation has been
    // reset.
    EXPECT_EQ(W(L" ").toMatrix(true, false, &defs)[12], 10.0);
    EXPECT_EQ(W(L"").toMatrix(false, true, &defs)[12], 0.0);
    EXPECT_EQ(W(L"").toMatrix(false, true, &defs)[0], 2.0);
    EXPECT_EQ(W(L"").toMatrix(true, true, &defs)[12], 10.0);
    // With both flags off the numbers in the text are not used, and the defaults come back whole.
    EXPECT_EQ(W(L"1 2 3").toMatrix(false, false, &defs)[12], 10.0);
    // Without defaults an empty text gives the identity, unlike the short text above, whose
    // missing numbers are zeros.
    EXPECT_EQ(W(L"").toMatrix(true, true)[0], 1.0);
}

// --- formatting ---

TEST(NumberFormatting, Doubles)
{
    // A negative decimals value selects the free mode; otherwise it is the number of places to
    // round to.
    struct Case {
        double value;
        int decimals;
        bool trim;
        const wchar_t* text;
    };
    // Trimming removes closing zeros and then a bare point, so 0.9996 at 3 places goes from
    // "1.000" to "1". A value that rounds to zero loses its minus. In free mode without trimming,
    // 0.1 is filled up to 15 decimals, while 0.30000000000000004 keeps its 17, since cutting it
    // would change the value. A whole number gets no point there.
    const Case cases[] = {
        {1.5, 2, false, L"1.50"},
        {1.5, 2, true, L"1.5"},
        {2.0, 1, false, L"2.0"},
        {2.0, 1, true, L"2"},
        {3.0, 1, false, L"3.0"},
        {2.5, 0, false, L"3"},
        {-2.5, 0, false, L"-3"},
        {0.4999, 0, false, L"0"},
        {0.9996, 3, false, L"1.000"},
        {0.9996, 3, true, L"1"},
        {-0.0001, 2, true, L"0"},
        {-0.0001, 2, false, L"0.00"},
        {-0.006, 2, true, L"-0.01"},
        {0.125, 2, false, L"0.13"},  // halves away from zero
        {2.675, 2, false, L"2.67"},  // 2.675 is slightly below in binary
        {-12.5, 3, true, L"-12.5"},
        {0.05, 1, false, L"0.1"},
        {4294967296.5, 1, false, L"4294967296.5"},
        {123456789012345.0, 8, true, L"123456789012345"},
        {0.1, 20, false, L"0.100000000000000"},  // at most 15 decimals
        {1e25, 2, false, L"10000000000000000905969664.00"},
        {-1e25, 0, false, L"-10000000000000000905969664"},
        // Free mode: the shortest text that reads back the same double.
        {0.1, -1, true, L"0.1"},
        {0.1, -1, false, L"0.100000000000000"},
        {10.1, -1, true, L"10.1"},
        {-10.1, -1, true, L"-10.1"},
        {2.0, -1, false, L"2"},
        {-0.0, -1, true, L"0"},
        {0.1 + 0.2, -1, true, L"0.30000000000000004"},
        {0.1 + 0.2, -1, false, L"0.30000000000000004"},
        {1e-7, -1, true, L"0.0000001"},
        {1e21, -1, true, L"1000000000000000000000"},
        {123456789012.25, -1, true, L"123456789012.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals << " trim " << c.trim);
        EXPECT_EQ(TWideString(c.value, c.decimals, true, c.trim).text, c.text);
    }
    // The locale point of the untouched standard stream is '.'.
    EXPECT_EQ(TWideString(1.5, 1, false, false).text, L"1.5");
    TWideString s(L"x=");
    // Appends to the existing text. 0.25 is exact in binary, so it is a true half and rounds up to
    // 0.3.
    s.addDouble(0.25, 1, true, true);
    EXPECT_EQ(s.text, L"x=0.3");
}

TEST(NumberFormatting, NonFiniteValuesDoNotCrash)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TWideString(inf, 2, true, true).text, L"inf");
    EXPECT_EQ(TWideString(-inf, -1, true, true).text, L"-inf");
    // Only a non-empty text is required, so the spelling of NaN stays open.
    EXPECT_FALSE(TWideString(std::nan(""), 3, true, false).isEmpty());
}

// Free-mode text, read back by the scanner, gives the same double.
TEST(NumberFormatting, FreeModeRoundTripsThroughTheScanner)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        // The remainder runs from 0 to 39, so the scale goes from 1e-20 to 1e19 and the texts
        // include long runs of zeros on either side of the point.
        const double scale = std::pow(10.0, static_cast<int>(rng() % 40) - 20);
        const double v = unit(rng) * scale;
        const TWideString text(v, -1, true, true);
        ASSERT_EQ(text.toDouble(), v) << text.toUTF8();
        // The untrimmed form may carry extra zeros, and these must not change the value read back.
        ASSERT_EQ(TWideString(v, -1, true, false).toDouble(), v);
    }
}

TEST(NumberFormatting, Integers)
{
    struct Case {
        int value;
        int mode;
        int width;
        const wchar_t* text;
    };
    // Mode 0 is decimal, 1 plain hex, 2 hex with 0x and 3 hex with #; the other modes tried, 7 and
    // -1, also give decimal. The width counts digits without the prefix, so 10 in mode 3 at width
    // 4 is #000A, and it pads but does not cut. Negative values in hex show their 32-bit pattern.
    const Case cases[] = {
        {255, 0, 0, L"255"},  {255, 1, 0, L"FF"},         {255, 2, 0, L"0xFF"}, {255, 3, 0, L"#FF"},
        {10, 3, 4, L"#000A"}, {-1, 1, 0, L"FFFFFFFF"},    {-1, 0, 0, L"-1"},    {42, 0, 5, L"00042"},
        {42, 7, 0, L"42"},    {42, -1, 1, L"42"},         {0, 2, 0, L"0x0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intToStr(c.value, c.mode, c.width).text, c.text);
        // The constructor with three integers must agree with the free function; it is easily
        // confused with the one that takes a double.
        EXPECT_EQ(TWideString(c.value, c.mode, c.width).text, c.text);
    }
    EXPECT_EQ(uintToStr(4294967295u).text, L"4294967295");
    EXPECT_EQ(uintToStr(0x2FF0000u, 2, 8).text, L"0x02FF0000");
    EXPECT_EQ(TWideString(16u).text, L"16");
    EXPECT_EQ(TWideString(int64_t{-1}).text, L"-1");
    EXPECT_EQ(TWideString(int64_t{1} << 40).text, L"1099511627776");
    // The 64-bit form shows sixteen digits for -1, where the int form above shows eight.
    EXPECT_EQ(int64ToStr(-1, 1).text, L"FFFFFFFFFFFFFFFF");

    TWideString s(L"n=");
    s.addInt(-3);
    s.addUInt(4000000000u);
    // The appending calls add no separator, so the 4000000000 follows the -3 directly.
    EXPECT_EQ(s.text, L"n=-34000000000");
}

TEST(NumberFormatting, VectorsAndMatrices)
{
    const TVec4f v(1, 2, 3, 1);
    // The first flag decides whether w is written. It is off here, so the closing 1 is left out,
    // and the last flag adds the brackets.
    EXPECT_EQ(vec4fToStr(v, false, 2, true, true, true).text, L"[1 2 3]");
    EXPECT_EQ(vec4fToStr(v, true, 1, true, false, false).text, L"1.0 2.0 3.0 1.0");
    EXPECT_EQ(vec4fToStr(TVec4f(0.5f, -0.25f, 0, 0), false, -1, true, true, false).text, L"0.5 -0.25 0");

    TMatrix m;
    m.set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5);
    EXPECT_EQ(matrixToStr(m, true, true, 3, true, true, false).text, L"1 2 3 4 5 6 7 8 9 10 11 12.5");
    // The position is written first and then the three rows of the orientation, each group in its
    // own brackets.
    EXPECT_EQ(matrixToStr(m, true, true, 3, true, true, true).text, L"[1 2 3] [4 5 6] [7 8 9] [10 11 12.5]");
    // Without the position only the rows remain, and at 0 decimals the half in 12.5 rounds away
    // from zero to 13.
    EXPECT_EQ(matrixToStr(m, false, true, 0, true, true, true).text, L"[4 5 6] [7 8 9] [10 11 13]");
    EXPECT_EQ(matrixToStr(m, true, false, 1, true, false, false).text, L"1.0 2.0 3.0");
    // With neither part chosen the text is empty, without even a pair of brackets.
    EXPECT_EQ(matrixToStr(m, false, false, 1, true, false, true).text, L"");
    // What matrixToStr writes without brackets, toMatrix reads back.
    const TMatrix back = matrixToStr(m, true, true, -1, true, true, false).toMatrix(true, true);
    // The comparison can be exact because the text was written in free mode, which keeps each
    // double. All 16 elements are checked, including those that are not part of the text.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], m[i]) << i;
}

}  // namespace

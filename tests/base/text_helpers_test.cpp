/*
 * Checks small helpers for C strings, number and version text, base 62, and the process
 * environment. The conversions have fixed answers for empty, negative and malformed input, and the
 * tables here pin those down. The environment tests change variables of the whole test process, so
 * they save the old values first and put them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/text_helpers.h"
#include "base/user_environment.h"

namespace {

std::string utf8(const TWideString& text)
{
    return text.toUTF8();
}

TEST(StrFormat, FormatsAndCutsAt1023Bytes)
{
    EXPECT_EQ(strFormat("%05i|%s|%.2f", 42, "ab", 1.5), "00042|ab|1.50");
    const std::string longText(2000, 'x');
    const std::string result = strFormat("%s", longText.c_str());
    // Longer output is cut without an error, so a caller gets a shortened text.
    EXPECT_EQ(result, longText.substr(0, 1023));
}

TEST(RepeatChar, CopiesTheByteNTimes)
{
    EXPECT_EQ(repeatChar('-', 3), "---");
    EXPECT_EQ(repeatChar('-', 0), "");
    EXPECT_EQ(repeatChar('-', -2), "");
}

// The slot must hold null or a string set by an earlier call, since a new value replaces the old
// one. Empty text and null both leave the slot null, so an empty string is never stored.
TEST(AssignCStr, CopiesReplacesAndFrees)
{
    char* slot = nullptr;
    assignCStr(slot, "first");
    ASSERT_NE(slot, nullptr);
    EXPECT_STREQ(slot, "first");
    assignCStr(slot, "a much longer second text");
    EXPECT_STREQ(slot, "a much longer second text");
    assignCStr(slot, "");
    EXPECT_EQ(slot, nullptr);
    assignCStr(slot, "again");
    assignCStr(slot, nullptr);
    EXPECT_EQ(slot, nullptr);
}

TEST(StrCompareNull, NullSortsFirst)
{
    EXPECT_EQ(strCompareNull(nullptr, nullptr), 0);
    // Null and "" are different here: null comes first.
    EXPECT_LT(strCompareNull(nullptr, ""), 0);
    EXPECT_GT(strCompareNull("", nullptr), 0);
    EXPECT_LT(strCompareNull("abc", "abd"), 0);
    EXPECT_EQ(strCompareNull("abc", "abc"), 0);
}

TEST(IsWhiteSpace, OnlyTheFourBlanks)
{
    for (wchar_t c : {L' ', L'\t', L'\n', L'\r'}) {
        EXPECT_TRUE(isWhiteSpace(c)) << int(c);
    }
    // Narrower than the standard iswspace, which also takes form feed and vertical tab.
    for (wchar_t c : {L'\f', L'\v', L'a', wchar_t(0xA0), L'\0'}) {
        EXPECT_FALSE(isWhiteSpace(c)) << int(c);
    }
}

TEST(ByteSizeToStr, ScalesToTheUnit)
{
    struct Case {
        int32_t bytes;
        int decimals;
        const char* expected;
    };
    // The value is divided by 1024 per unit, rounded, and stripped of trailing zeros: 1100 / 1024
    // = 1.074 gives "1.07". The largest int32_t is just under 2 GiB and rounds up to "2 GiB".
    // Negative sizes stay in bytes.
    const Case cases[] = {
        {500, 2, "500 Bytes"},        {0, 2, "0 Bytes"},           {1023, 2, "1023 Bytes"},
        {1024, 2, "1 KiB"},           {1536, 1, "1.5 KiB"},        {1048576, 2, "1 MiB"},
        {1610612736, 2, "1.5 GiB"},   {2147483647, 2, "2 GiB"},    {1100, 2, "1.07 KiB"},
        {-5000, 2, "-5000 Bytes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(byteSizeToStr(c.bytes, c.decimals)), c.expected) << c.bytes;
    }
}

TEST(Version, ReadsMajorAndCutMinor)
{
    // Trailing zeros of the minor part are cut, so "4.60" gives 6 and "4.00" gives 0. Without a
    // dot the minor keeps its old 9, and with nothing before the dot the major does, but empty
    // text sets the major to 0.
    struct Case {
        const char* text;
        int major;
        int minor;
    };
    // The version starts as 9.9 so that untouched parts show.
    const Case cases[] = {
        {"4.60", 4, 6}, {"1.10", 1, 1}, {"3.3", 3, 3},  {"4.00", 4, 0},
        {"7", 7, 9},    {".5", 9, 5},   {"2.", 2, 0},   {"12.345", 12, 345},
        {"", 0, 9},     {"x.y", 0, 0},
    };
    for (const Case& c : cases) {
        TVersion version{9, 9};
        strToVersion(version, TWideString(c.text));
        EXPECT_EQ(version.major, c.major) << c.text;
        EXPECT_EQ(version.minor, c.minor) << c.text;
    }
    EXPECT_EQ(utf8(versionToStr(TVersion{4, 6})), "4.6");
    // Writing cuts nothing: minor 10 keeps its zero.
    EXPECT_EQ(utf8(versionToStr(TVersion{3, 10})), "3.10");
    EXPECT_EQ(utf8(versionToStr(TVersion{-1, 0})), "-1.0");
}

TEST(Base62, WritesAndReadsDigits)
{
    // Zero has no digits at all, and empty text reads back as 0. The digits run 0-9, A-Z, a-z, so
    // 61 is "z" and 62 carries to "10".
    EXPECT_EQ(utf8(uint64ToBase62(0)), "");
    EXPECT_EQ(utf8(uint64ToBase62(9)), "9");
    EXPECT_EQ(utf8(uint64ToBase62(10)), "A");
    EXPECT_EQ(utf8(uint64ToBase62(61)), "z");
    EXPECT_EQ(utf8(uint64ToBase62(62)), "10");
    EXPECT_EQ(utf8(uint64ToBase62(UINT64_MAX)), "LygHa16AHYF");

    uint64_t value = 99;
    base62ToUInt64(value, TWideString("10"));
    EXPECT_EQ(value, 62u);
    base62ToUInt64(value, TWideString("1-"));
    EXPECT_EQ(value, 62u);
    base62ToUInt64(value, TWideString(""));
    EXPECT_EQ(value, 0u);
    // Too many digits wrap modulo 2^64 instead of failing.
    base62ToUInt64(value, TWideString("100000000000"));
    // 62^11 is about 5.2e19, above 2^64 at about 1.8e19. The cast makes the product unsigned
    // 64-bit, where wrapping is well defined.
    EXPECT_EQ(value, uint64_t(62) * 62 * 62 * 62 * 62 * 62 * 62 * 62 * 62 * 62 * 62);

    // 3843 is 62 * 62 - 1, the largest value with two digits.
    for (uint64_t v : {uint64_t(1), uint64_t(3843), uint64_t(1) << 40, UINT64_MAX - 7, UINT64_MAX}) {
        uint64_t back = 0;
        base62ToUInt64(back, uint64ToBase62(v));
        EXPECT_EQ(back, v);
    }
}

TEST(UserEnvironment, ReadsVariablesByteByByte)
{
    setenv("VORNIK_TEST_VAR", "caf\xc3\xa9", 1);
    const TWideString value = getEnvVar(TWideString("VORNIK_TEST_VAR"));
    ASSERT_EQ(value.length(), 5);  // not decoded: two characters for the two bytes
    EXPECT_EQ(value[3], wchar_t(0xC3));
    unsetenv("VORNIK_TEST_VAR");
    EXPECT_TRUE(getEnvVar(TWideString("VORNIK_TEST_VAR")).isEmpty());
    EXPECT_TRUE(getEnvVar(TWideString()).isEmpty());

    const char* oldUser = std::getenv("USER");
    // Copied before setenv, which may invalidate the pointer from getenv. After that oldUser only
    // tells whether the variable was set.
    const std::string savedUser = oldUser ? oldUser : "";
    setenv("USER", "builder", 1);
    EXPECT_EQ(utf8(getUserName()), "builder");
    unsetenv("USER");
    EXPECT_TRUE(getUserName().isEmpty());
    if (oldUser) {
        setenv("USER", savedUser.c_str(), 1);
    }
}

TEST(UserEnvironment, SystemFolders)
{
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/builder/", 1);
    // These three kinds lead to the home folder. The flag alone decides the final slash, whether
    // or not HOME has one.
    for (int kind : {0, 1, 2}) {
        EXPECT_EQ(utf8(getSysFolder(kind, false)), "/home/builder") << kind;
        EXPECT_EQ(utf8(getSysFolder(kind, true)), "/home/builder/") << kind;
    }
    EXPECT_EQ(utf8(getSysFolder(3, true)), "/usr/share/fonts/");
    EXPECT_EQ(utf8(getSysFolder(3, false)), "/usr/share/fonts");
    // An unknown kind gives empty text, without even the slash asked for.
    EXPECT_TRUE(getSysFolder(7, true).isEmpty());
    EXPECT_TRUE(getSysFolder(-1, true).isEmpty());
    if (oldHome) {
        setenv("HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

}  // namespace

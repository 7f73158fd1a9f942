/*
 * Checks how stars in a name filter become a match mode and a bare core text, and how single
 * patterns and separated lists then test names. patternOf builds one ready pattern from a literal
 * for the single-pattern tests. The list test takes one list through parsing, writing back,
 * matching and a refill with empty text.
 */
#include <gtest/gtest.h>

#include "base/name_pattern.h"
#include "base/name_pattern_list.h"

namespace {

TNamePattern patternOf(const char* text, int defaultMode = TNamePattern::equal)
{
    TNamePattern pattern;
    pattern.text = TWideString(text);
    pattern.defaultMode = defaultMode;
    // Has to run last, because mode and core are derived from the text and default mode set above.
    pattern.setPattern();
    return pattern;
}

TEST(NamePattern, StarsChooseTheMode)
{
    struct Case {
        const char* pattern;
        int mode;
        const wchar_t* core;
    };
    // Only stars at the ends choose a mode: "a*b" keeps its star in the core and gets the default.
    // A text of nothing but stars has an empty core and also gets the default.
    const Case cases[] = {
        {"*brick*", TNamePattern::contains, L"brick"},
        {"brick*", TNamePattern::startsWith, L"brick"},
        {"*1x2", TNamePattern::endsWith, L"1x2"},
        {"3001", TNamePattern::startsWith, L"3001"},  // the default mode of this table
        {"*", TNamePattern::startsWith, L""},
        {"**", TNamePattern::startsWith, L""},
        {"", TNamePattern::startsWith, L""},
        {"a*b", TNamePattern::startsWith, L"a*b"},
    };
    for (const Case& c : cases) {
        const TNamePattern pattern = patternOf(c.pattern, TNamePattern::startsWith);
        EXPECT_EQ(pattern.mode, c.mode) << c.pattern;
        EXPECT_EQ(pattern.core.text, c.core) << c.pattern;
    }
}

TEST(NamePattern, MatchesCaseSensitively)
{
    EXPECT_TRUE(patternOf("*brick*").matches(TWideString("tbricks")));
    EXPECT_TRUE(patternOf("brick*").matches(TWideString("brick 1x2")));
    EXPECT_FALSE(patternOf("brick*").matches(TWideString("tbrick")));
    EXPECT_TRUE(patternOf("*1x2").matches(TWideString("brick 1x2")));
    EXPECT_FALSE(patternOf("*1x2").matches(TWideString("brick 1x2 b")));
    EXPECT_TRUE(patternOf("3001").matches(TWideString("3001")));
    EXPECT_FALSE(patternOf("3001").matches(TWideString("3001a")));
    EXPECT_FALSE(patternOf("*Brick*").matches(TWideString("brick")));
    TNamePattern odd = patternOf("x");
    // A mode outside the known values matches nothing, not even a name equal to the pattern.
    odd.mode = 9;
    EXPECT_FALSE(odd.matches(TWideString("x")));
}

TEST(NamePatternList, TextRoundTrip)
{
    TNamePatternList list(TNamePattern::contains);
    // The empty piece between the two commas is dropped and the blanks around "*2x4" are trimmed,
    // so three patterns remain.
    list.setText(TWideString("3001, *2x4 ,,Tile*"), TWideString(","), true, -1);
    ASSERT_EQ(list.patterns.count, 3);
    EXPECT_EQ(list.patterns[0]->mode, TNamePattern::contains);  // no stars: the list's default
    EXPECT_EQ(list.patterns[2]->text.text, L"tile*");
    TWideString out;
    list.getText(out, TWideString(","));
    EXPECT_EQ(out.text, L"3001,*2x4,tile*");

    EXPECT_TRUE(list.matches(TWideString("brick 2x4")));
    EXPECT_TRUE(list.matches(TWideString("x3001y")));
    EXPECT_TRUE(list.matches(TWideString("tile 1x1")));
    EXPECT_FALSE(list.matches(TWideString("plate")));

    // setText replaces the earlier patterns instead of adding to them, and a list without patterns
    // matches no name.
    list.setText(TWideString(""), TWideString(","), true, 0);
    EXPECT_EQ(list.patterns.count, 0);
    EXPECT_FALSE(list.matches(TWideString("anything")));
}

TEST(NamePattern, QuotedGivesANewQuotedString)
{
    EXPECT_EQ(TWideString::quoted(TWideString("a\"b")).text, L"\"a\\\"b\"");
}

}  // namespace

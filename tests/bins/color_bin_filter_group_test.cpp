// The colour bin's filter groups: rule lines read and written back, what a
// list of rules selects from a small colour table, how the groups follow a
// changed table, and the shipped groups over the real library's LDConfig.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bins/color_bin_filter_group.h"
#include "bins/color_bin_filter_rule.h"
#include "color_bin_fixture.h"

namespace {

using vornik::test::colourLine;
using vornik::test::ColorBinFixture;
using vornik::test::groupText;

TEST(ColorBinFilterRules, LinesReadAndWriteBack)
{
    struct Case {
        const char* line;
        const char* written;   // null: the line is dropped
    };
    const Case cases[] = {
        {"include chrome", "include chrome"},
        {"include Chrome", "include chrome"},
        {"exclude !transparent", "exclude !transparent"},
        {"include 4", "include 4"},
        {"include !MATTEMETAL", "include !matteMetal"},
        {"Include all", "exclude all"},
        {"nonsense\tcalcedDither", "exclude calcedDither"},
        {"include", nullptr},
        {"include ! chrome", nullptr},
        {"include gold", nullptr},
        {"include 4x", nullptr},
        {"include -4", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<TColorBinFilterRule> rule = TColorBinFilterRule::parse(TWideString(c.line));
        const std::string written = rule ? rule->toLine().toUTF8() : std::string("<dropped>");
        EXPECT_EQ(written, c.written ? c.written : "<dropped>") << c.line;
    }
}

// A small LDConfig: plain, transparent, chrome, rubber, pearl, metal and a
// speckle colour, beside the inherited 16 and 24 the table always has.
std::string smallConfig()
{
    return colourLine("Black", 0, "1B2A34") + colourLine("Red", 4, "C91A09") +
           colourLine("Trans_Clear", 47, "FCFCFC", "ALPHA 128") + colourLine("Chrome_Gold", 334, "BBA53D", "CHROME") +
           colourLine("Rubber_Black", 256, "212121", "RUBBER") + colourLine("Pearl_Gold", 297, "AA7F2E", "PEARLESCENT") +
           colourLine("Metal_Blue", 137, "5A7184", "METAL") +
           colourLine("Speckle_Black_Silver", 132, "000000", "MATERIAL SPECKLE VALUE #595959 FRACTION 0.4 MINSIZE 1 MAXSIZE 3");
}

using ColorBinFilters = ColorBinFixture;

TEST_F(ColorBinFilters, RulesSelectFromTheColourTable)
{
    useColours(smallConfig());
    struct Case {
        std::vector<const char*> rules;
        std::string options;
        std::vector<unsigned> codes;
    };
    const Case cases[] = {
        {{"include all"}, "", {0, 4, 16, 47, 132, 137, 256, 297, 334}},
        {{"exclude transparent", "include all", "exclude system"}, "", {0, 4, 132, 137, 256, 297, 334}},
        {{"include all", "exclude transparent", "exclude system"}, "", {0, 4, 132, 137, 256, 297, 334}},
        {{"include !chrome", "exclude system"}, "", {0, 4, 47, 132, 137, 256, 297}},
        {{"include 4"}, "", {4}},
        {{"include 5"}, "", {}},
        {{"include all", "exclude !system"}, "", {16}},
        {{"Include all"}, "", {}},
        {{"exclude transparent"}, "", {}},
        {{}, "", {}},
        {{"include plastic", "exclude system"}, "sortOn=number\nsortDesc=true\n", {47, 4, 0}},
        {{"include chrome", "include pearl", "include metal", "include rubber"}, "", {137, 256, 297, 334}},
    };
    std::string menu;
    for (size_t i = 0; i < std::size(cases); i++) {
        std::string text = cases[i].options + "\n\n<filter>\n";
        for (const char* rule : cases[i].rules) text += std::string(rule) + "\n";
        menu += "f" + std::to_string(i) + "\n";
        writeBinFile("main/f" + std::to_string(i) + ".cbg", groupText("filter", text + "\n\n<items>\n1\n"));
    }
    writeBinFile("main/root.cbg", groupText("menu", "\n\n<items>\n" + menu));
    bins.load();
    for (size_t i = 0; i < std::size(cases); i++) {
        std::string rules;
        for (const char* rule : cases[i].rules) rules += std::string(rule) + "; ";
        EXPECT_EQ(codesOf(group("f" + std::to_string(i), "main")), cases[i].codes) << rules;
    }
    // The stale "items" line of the files named colour 1, which no LDConfig
    // defines: it is not read, so the table did not grow.
    EXPECT_EQ(manager.getColor(1, false), nullptr);
}

TEST_F(ColorBinFilters, GroupsFollowAChangedColourTable)
{
    useColours(smallConfig());
    writeBinFile("main/root.cbg", groupText("menu", "\n\n<items>\nchrome\n"));
    writeBinFile("main/chrome.cbg", groupText("filter", "\n\n<filter>\ninclude chrome\n"));
    bins.load();
    TColorBinGroup* chrome = group("chrome", "main");
    ASSERT_NE(chrome, nullptr);
    EXPECT_EQ(codesOf(chrome), (std::vector<unsigned>{334}));
    const int changes = static_cast<TColorBinColorGroup*>(chrome)->changeCount;

    // The LDConfig with one more chrome colour in its place: once the library
    // applied it, the group lists it without a restart.
    useFiles({{"edited.ldr", smallConfig() + colourLine("Chrome_Blue", 63, "6C96BF", "CHROME")}});
    regather();
    EXPECT_EQ(codesOf(chrome), (std::vector<unsigned>{63, 334}));
    EXPECT_GT(static_cast<TColorBinColorGroup*>(chrome)->changeCount, changes);
    EXPECT_GT(binEvents.count(hubChannelColorBinGroup), 1);
    // A filter group's file is never written for its colours.
    bins.save();
    EXPECT_EQ(binFile("main/chrome.cbg"), groupText("filter", "\n\n<filter>\ninclude chrome\n"));
}

// The shipped colour bin folder, copied into the test's colour bin folder.
void copySeed(const std::filesystem::path& target)
{
    std::filesystem::copy(VORNIK_COLORBIN_SEED_DIR, target, std::filesystem::copy_options::recursive);
}

// The seed's groups that divide the colours by kind.
const char* const kindGroups[] = {"solid", "transparent", "metallic", "rubber", "other"};


class ColorBinSeed : public ColorBinFixture {
protected:
    // Every colour of the table but 16 and 24 stands in exactly one kind group.
    void expectEachColourInOneKindGroup()
    {
        std::map<unsigned, std::vector<std::string>> listed;
        for (const char* name : kindGroups) {
            TColorBinGroup* g = group(name, "colors");
            ASSERT_NE(g, nullptr) << name;
            for (unsigned code : codesOf(g)) listed[code].push_back(name);
        }
        for (int i = 0; i < manager.getColorCount(); i++) {
            const unsigned code = manager.getColorAt(i)->code;
            const size_t expected = code == 16 || code == 24 ? 0 : 1;
            EXPECT_EQ(listed[code].size(), expected) << code;
        }
    }
};

TEST_F(ColorBinSeed, TheShippedGroupsDivideASmallTableByKind)
{
    useColours(smallConfig());
    std::filesystem::remove_all(binDir());
    copySeed(binDir());
    bins.load();
    EXPECT_EQ(codesOf(group("solid", "colors")), (std::vector<unsigned>{0, 4}));
    EXPECT_EQ(codesOf(group("transparent", "colors")), (std::vector<unsigned>{47}));
    EXPECT_EQ(codesOf(group("metallic", "colors")), (std::vector<unsigned>{137, 297, 334}));
    EXPECT_EQ(codesOf(group("rubber", "colors")), (std::vector<unsigned>{256}));
    EXPECT_EQ(codesOf(group("other", "colors")), (std::vector<unsigned>{132}));
    expectEachColourInOneKindGroup();
    // The shipped files are all read as they are: nothing to write back.
    for (const TColorBinGroup* g : bins.groups) EXPECT_FALSE(g->modified) << g->name.toUTF8();
    EXPECT_FALSE(logHas("File not found."));
    EXPECT_FALSE(logHas("group kind"));
}

TEST_F(ColorBinSeed, TheShippedGroupsHoldForTheRealLDConfigAndAnEditedOne)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    useLines({"off -> " + (dataDir / "ldraw" / "complete.zip").string()});
    manager.ldConfigEntries.clear();
    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    gatherAndApply();
    ASSERT_GT(manager.getColorCount(), 100);
    std::filesystem::remove_all(binDir());
    copySeed(binDir());
    bins.load();
    expectEachColourInOneKindGroup();
    const std::vector<unsigned> transparent = codesOf(group("transparent", "colors"));
    EXPECT_GT(transparent.size(), 20u);
    EXPECT_FALSE(codesOf(group("metallic", "colors")).empty());
    EXPECT_FALSE(codesOf(group("rubber", "colors")).empty());
    EXPECT_NE(std::find(transparent.begin(), transparent.end(), 47u), transparent.end());
    EXPECT_EQ(codesOf(group("all", "colors")).size() + 2, static_cast<size_t>(manager.getColorCount()));

    // The real file with an extra colour, put before it in the LDConfig list:
    // the new transparent rubber lands in the transparent group only.
    useFiles({{"extra.ldr", colourLine("Trans_Rubber_Test", 9001, "80FF80", "ALPHA 100 RUBBER")}});
    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    regather();
    const std::vector<unsigned> after = codesOf(group("transparent", "colors"));
    EXPECT_EQ(after.size(), transparent.size() + 1);
    EXPECT_NE(std::find(after.begin(), after.end(), 9001u), after.end());
    const std::vector<unsigned> rubber = codesOf(group("rubber", "colors"));
    EXPECT_EQ(std::find(rubber.begin(), rubber.end(), 9001u), rubber.end());
    expectEachColourInOneKindGroup();
}

}  // namespace

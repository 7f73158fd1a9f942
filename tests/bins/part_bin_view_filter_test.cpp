// The display filter of a part bin level: the words parsed from the filter
// text, the match modes over a few items' texts, the inclusion switches and
// the groups' overrides, and the colour term.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/dialogs/bins/part_bin_display_filter_overrides.h"
#include "app/shell/app_environment.h"
#include "base/wide_string_list.h"
#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_filter_level.h"
#include "bins/part_bin_item_flags.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_vocabulary.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_inventory_entry.h"
#include "support/scoped_global.h"

namespace vornik::test {
namespace {

// A level that counts the filter's notices and forces what the test says.
class TRecordingLevel : public TPartBinFilterLevel {
public:
    // Returns null until a test fills overrides, which means nothing is forced. The level keeps
    // the ownership.
    const TPartBinDisplayFilterOverrides* filterOverrides() const override { return overrides.get(); }
    // Counts the notices only. A filter built on a null level, as in most tests here, has no level
    // to notify.
    void filterChanged() override { changes++; }
    void applyToLevels(const TPartBinDisplayFilter&, bool) override {}

    // Set this before the filter is constructed on the level: the constructor already applies it
    // to the record.
    std::unique_ptr<TPartBinDisplayFilterOverrides> overrides;
    int changes = 0;
};

struct Item {
    const char* name;
    const char* description;
    std::vector<const char*> keywords;
};

const std::vector<Item> items = {
    {"3001.dat", "Brick  2 x  4", {"bricks"}},
    {"30010.dat", "Window  1 x  2 x  3", {}},
    {"3002.dat", "Brick  2 x  3", {"bricks"}},
    {"3020.dat", "Plate  2 x  4", {"plates"}},
    {"2456.dat", "Brick  2 x  6", {"bricks", "wide"}},
    {"3010.dat", "Brick  1 x  4", {}},
    {"30144.dat", "Brick  2 x  4 x  3", {}},
};

// Asks the filter about each item on its own and gathers the names that pass. A set makes the
// comparison independent of the order of the items.
std::set<std::string> shown(const TPartBinViewFilter& filter)
{
    std::set<std::string> names;
    for (const Item& item : items) {
        // A fresh list for each item, so that the keywords of one do not carry over to the next.
        TWideStringList keywords;
        for (const char* keyword : item.keywords) keywords.add(TWideString(keyword));
        // No item flags are passed and the colour is 16, so the answer rests on the texts and on
        // the record's settings.
        if (filter.matchItem(TWideString(item.name), false, TWideString(item.description), false, &keywords,
                             nullptr, nullptr, 16)) {
            names.insert(item.name);
        }
    }
    return names;
}

using Names = std::set<std::string>;

TEST(ViewFilter, TheModesChooseTheItemsThatTheWordsOrTheWholeTextMatch)
{
    struct Case {
        int kind;
        const char* text;
        bool keywords;
        Names expected;
    };
    // In "BRICK !2x4" the first word leaves five bricks whatever its case, and the negated measure
    // takes 3001.dat and 30144.dat away, so three remain. Empty text differs by mode: with pbmkAnd
    // no word can fail and everything shows, with pbmkOr no word can match and nothing does. Only
    // the word modes join a measure, so "2x4" finds nothing with pbmkPartial.
    const Case cases[] = {
        // "2 x 4" is one measure: the bricks 2 x 4, not every text with a 2, an x and a 4
        {pbmkAnd, "2 x 4", false, {"3001.dat", "3020.dat", "30144.dat"}},
        {pbmkAnd, "brick 2 x 4", false, {"3001.dat", "30144.dat"}},
        {pbmkAnd, "2x4", false, {"3001.dat", "3020.dat", "30144.dat"}},
        {pbmkAnd, "BRICK !2x4", false, {"3002.dat", "2456.dat", "3010.dat"}},
        {pbmkAnd, "", false, {"3001.dat", "30010.dat", "3002.dat", "3020.dat", "2456.dat", "3010.dat", "30144.dat"}},
        {pbmkOr, "plate window", false, {"3020.dat", "30010.dat"}},
        {pbmkOr, "", false, {}},
        {pbmkOr, "!brick", false, {"30010.dat", "3020.dat"}},
        // a run of blanks is one blank in the text and the description
        {pbmkPartial, "brick 2   x 4", false, {"3001.dat", "30144.dat"}},
        {pbmkPartial, "2x4", false, {}},
        {pbmkExact, "3001", false, {"3001.dat", "30010.dat"}},
        {pbmkExact, "brick 2 x 4", false, {"3001.dat", "30144.dat"}},
        // the keywords are searched only when asked to
        {pbmkAnd, "wide", false, {}},
        {pbmkAnd, "wide", true, {"2456.dat"}},
        {pbmkAnd, "wide brick", true, {"2456.dat"}},
    };
    for (const Case& c : cases) {
        // A new filter for each case keeps the words and settings of the last one out of it.
        TPartBinViewFilter filter(nullptr);
        filter.record.kind = c.kind;
        filter.record.testKeywords = c.keywords;
        filter.setText(TWideString(c.text));
        EXPECT_EQ(shown(filter), c.expected) << c.kind << " \"" << c.text << "\"";
    }
}

TEST(ViewFilter, WithoutATestedFieldNothingShows)
{
    TPartBinViewFilter filter(nullptr);
    // Turns off all the tested fields at once. Neither the empty text, which shows every item
    // under pbmkAnd, nor a negated word, which is absent from every text not looked at, may then
    // let an item through.
    filter.record.setTests(false, false, false, false);
    for (const char* text : {"", "brick", "!brick"}) {
        filter.setText(TWideString(text));
        EXPECT_EQ(shown(filter), Names{}) << text;
    }
}

TEST(ViewFilter, TheWordsTheColourTermAndTheCaptionComeFromTheText)
{
    struct Case {
        const char* text;
        std::vector<std::wstring> words;
        int colorSign;
        unsigned color;
        const char* caption;
    };
    // The sign is 1 for a wanted colour, -1 for an excluded one and 0 for none. Of two colour
    // terms the last one counts, so "@4 @15" gives 15. A term that is no number, like "@red",
    // yields neither a word nor a colour, while a lone "@" or "!" stays a word. The words come
    // without their "!", so "!x" is listed as "x".
    const Case cases[] = {
        {"Brick  @4", {L"brick"}, 1, 4, "Brick  @4"},
        {"!@4 brick", {L"brick"}, -1, 4, "!@4 brick"},
        {"@red brick", {L"brick"}, 0, 16, "@red brick"},
        {"@ !", {L"@", L"!"}, 0, 16, "@ !"},
        {"@4 @15", {}, 1, 15, "@4 @15"},
        {"1 x 2 x 4 !x", {L"1x2x4", L"x"}, 0, 16, "1 x 2 x 4 !x"},
        {"", {}, 0, 16, "[no filter]"},
    };
    for (const Case& c : cases) {
        TPartBinViewFilter filter(nullptr);
        filter.setText(TWideString(c.text));
        EXPECT_EQ(filter.getWords(), c.words) << c.text;
        EXPECT_EQ(filter.getColorSign(), c.colorSign) << c.text;
        // Without a colour term the colour has no meaning, so the 16 in those rows is not
        // compared.
        if (c.colorSign != 0) EXPECT_EQ(filter.getColor(), c.color) << c.text;
        EXPECT_EQ(filter.getCaption().toUTF8(), c.caption) << c.text;
    }
    TPartBinViewFilter filter(nullptr);
    filter.setText(TWideString(L"Stein \u00e4"));
    // The caption puts "_" in place of the letter outside ASCII, one for one.
    EXPECT_EQ(filter.getCaption().toUTF8(), "Stein _");
}

TEST(ViewFilter, TheColourTermShowsOrHidesTheItemsOfItsColour)
{
    TPartBinViewFilter filter(nullptr);
    // Captures the filter by reference, so each call sees the text set last. Name and description
    // stay the same, which leaves the colour to decide.
    const auto passes = [&](unsigned color) {
        return filter.matchItem(TWideString("3001.dat"), false, TWideString("Brick  2 x  4"), false, nullptr, nullptr,
                                nullptr, color);
    };
    filter.setText(TWideString("brick @4"));
    EXPECT_TRUE(passes(4));
    EXPECT_FALSE(passes(16));   // an item without a colour is colour 16
    filter.setText(TWideString("brick !@4"));
    EXPECT_FALSE(passes(4));
    EXPECT_TRUE(passes(16));
    // A colour term with no words beside it is enough for a match.
    filter.setText(TWideString("@16"));
    EXPECT_TRUE(passes(16));
}

TEST(ViewFilter, TheInclusionSwitchesAdmitItemsByTheirFlags)
{
    // Flags not named here are false. From alias to hidden, each set is an official part with one
    // more flag, so a changed answer can only come from that flag.
    TPartBinItemFlags official{.isPart = true, .isOfficial = true};
    TPartBinItemFlags unofficial{.isPart = true};
    TPartBinItemFlags templ{.isTemplate = true};
    TPartBinItemFlags alias{.isPart = true, .isOfficial = true, .isAlias = true};
    TPartBinItemFlags shortcut{.isPart = true, .isOfficial = true, .isShortcut = true};
    TPartBinItemFlags color{.isPart = true, .isOfficial = true, .isColor = true};
    TPartBinItemFlags hidden{.isPart = true, .isOfficial = true, .isHidden = true};
    TPartBinItemFlags hiddenNoPart{.isHidden = true};
    struct Case {
        const char* what;
        // Refers to the locals above, which outlive the table.
        const TPartBinItemFlags& flags;
        bool byDefault;
        int inclusion;   // the switch that turns the default answer round
    };
    const Case cases[] = {
        {"official", official, true, pbinOff},       {"unofficial", unofficial, true, pbinUnOff},
        {"template", templ, true, pbinTempl},        {"alias", alias, false, pbinAlias},
        {"shortcut", shortcut, true, pbinShortCuts}, {"colour", color, false, pbinCol},
        {"hidden", hidden, false, pbinHid},
    };
    for (const Case& c : cases) {
        TPartBinViewFilter filter(nullptr);
        filter.setText(TWideString("brick"));
        const auto passes = [&] {
            return filter.matchItem(TWideString("x.dat"), false, TWideString("Brick"), false, nullptr, nullptr,
                                    &c.flags, 16);
        };
        EXPECT_EQ(passes(), c.byDefault) << c.what;
        // Writes through the reference that inclusion() returns. The text is not set again: the
        // next match reads the switch straight from the record.
        filter.record.inclusion(c.inclusion) = !filter.record.inclusion(c.inclusion);
        EXPECT_EQ(passes(), !c.byDefault) << c.what;
    }
    // Only parts are held to the switches past the templates'.
    TPartBinViewFilter filter(nullptr);
    filter.setText(TWideString("brick"));
    // The same hidden flag that turns a part away by default has no effect here, because isPart is
    // false.
    EXPECT_TRUE(filter.matchItem(TWideString("x.dat"), false, TWideString("Brick"), false, nullptr, nullptr,
                                 &hiddenNoPart, 16));
}

// The part bin's copy of an inventory entry of an official part, its header
// loaded.
std::unique_ptr<TPartBinEntry> entryOf(const char* name, const char* description, int kind)
{
    auto entry = std::make_unique<TPartBinEntry>();
    // An entry in another state is refused whatever its texts say, as the test with iesPending
    // shows.
    entry->state = iesCurrent;
    entry->name = TWideString(name);
    // Copied as it is, so callers must pass the name in lower case. The description is lowered
    // below instead.
    entry->nameLower = TWideString(name);
    entry->description = TWideString(description);
    entry->descriptionLower = TWideString(description);
    entry->descriptionLower.setCase(-1);
    entry->kind = kind;
    return entry;
}

TEST(ViewFilter, EntriesPassByTheirLocationAndFlagsButNeverByTheHiddenFlag)
{
    TPartBinViewFilter filter(nullptr);
    filter.setText(TWideString("brick"));
    auto entry = entryOf("3001.dat", "Brick  2 x  4", lkOffLibParts);
    EXPECT_TRUE(filter.matchEntry(*entry, 16));
    // Unlike matchItem, which refuses a part whose flags say hidden, matchEntry lets the entry
    // pass.
    entry->isHidden = true;
    EXPECT_TRUE(filter.matchEntry(*entry, 16));
    entry->state = iesPending;
    EXPECT_FALSE(filter.matchEntry(*entry, 16));
    entry->state = iesCurrent;
    // From here each step changes one thing: with the official parts switched off the entry fails,
    // as an unofficial one it passes again, and as a physical colour it fails because colours are
    // off by default.
    filter.record.inclOff = false;
    EXPECT_FALSE(filter.matchEntry(*entry, 16));
    entry->kind = lkUnOffLibParts;
    EXPECT_TRUE(filter.matchEntry(*entry, 16));
    entry->isPhysicalColour = true;
    EXPECT_FALSE(filter.matchEntry(*entry, 16));
}

TEST(ViewFilter, AnItemFromAHiddenLibraryEntryShowsButItsFlagsAndColourCount)
{
    TPartBinBasicGroup group(TWideString("g"), TWideString("b"), pbgkBasic);
    auto entry = entryOf("3001.dat", "Brick  2 x  4", lkOffLibParts);
    entry->fileType = TWideString("Part");
    entry->isHidden = true;
    // The item takes its flags from the entry when it is built. The entry is changed right after
    // for the second item, yet this one must still pass below although the entry has become an
    // alias.
    TPartBinPartItem hidden(&group, *entry, 4, pbsiParts);
    entry->isHidden = false;
    entry->isAlias = true;
    TPartBinPartItem alias(&group, *entry, partBinNoColorCode, pbsiParts);
    TPartBinViewFilter filter(nullptr);
    filter.setText(TWideString("2 x 4"));
    EXPECT_TRUE(filter.passes(hidden));
    EXPECT_FALSE(filter.passes(alias));
    filter.setText(TWideString("2 x 4 !@4"));
    // The measure still fits, but the item has colour 4, which the text now excludes.
    EXPECT_FALSE(filter.passes(hidden));
}

TEST(ViewFilter, ALevelStartsFromTheDefaultRecordForcedByItsGroup)
{
    TAppEnvironment environment{TWideString("/inst")};
    // Must stand before the filter is built, since the constructor copies the default record from
    // the global environment.
    TScopedGlobal<TAppEnvironment> useEnvironment(appEnv, &environment);
    environment.defaultDisplayFilter.kind = pbmkOr;
    TRecordingLevel level;
    level.overrides = std::make_unique<TPartBinDisplayFilterOverrides>();
    // Both forced values go against the defaults, official parts on and aliases off, so each shows
    // that the override was applied. inclUnOff has no override and keeps its default.
    level.overrides->values[pbinOff] = pboForceFalse;
    level.overrides->values[pbinAlias] = pboForceTrue;
    TPartBinViewFilter filter(&level);
    EXPECT_EQ(filter.record.kind, pbmkOr);
    EXPECT_FALSE(filter.record.inclOff);
    EXPECT_TRUE(filter.record.inclAlias);
    EXPECT_TRUE(filter.record.inclUnOff);
    EXPECT_EQ(level.changes, 0);   // a new level filters afresh anyway

    filter.setText(TWideString("brick"));
    const auto entry = entryOf("3001.dat", "Brick  2 x  4", lkOffLibParts);
    // The text matches, but the forced inclOff keeps the official part out.
    EXPECT_FALSE(filter.matchEntry(*entry, 16));
    // The text alone leaves the record; a new record is forced again.
    filter.record.inclOff = true;
    filter.setText(TWideString("bricks"));
    EXPECT_TRUE(filter.record.inclOff);
    // The new record has inclOff on, and the level's override turns it off again. The text is not
    // part of the record and stays.
    filter.setRecord(TPartBinDisplayFilter());
    EXPECT_FALSE(filter.record.inclOff);
    EXPECT_EQ(filter.getText().toUTF8(), "bricks");
    // Two calls of setText and one of setRecord make three notices. Writing a field of the record
    // directly makes none.
    EXPECT_EQ(level.changes, 3);
    // One more than the notices, because the count already stands at one after construction.
    EXPECT_EQ(filter.getChangeCount(), 4);
}

}  // namespace
}  // namespace vornik::test

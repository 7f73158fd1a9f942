// The display filter settings of the part bin as main.cfg keeps the default
// record: written and read back whole, older files' "srcKind", unknown names,
// and the groups' overrides of the inclusion switches.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/dialogs/bins/part_bin_display_filter_overrides.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "support/byte_files.h"
#include "support/test_data.h"

namespace vornik::test {
namespace {

// Reads the keys through a real file into a fresh record, so a key that the text leaves out shows
// up as the record's default. Callers pass only the key lines, since the group's header is put in
// front here.
TPartBinDisplayFilter readGroup(const std::string& text)
{
    TempDir dir;
    const std::string path = (dir.path() / "main.cfg").string();
    writeBytes(path, "[partBinDisplayFilterState]\n" + text);
    TIniFile store;
    EXPECT_TRUE(store.loadFromFile(TWideString(path, true)));
    TPartBinDisplayFilter record;
    // The flag gives the direction: true reads from the store into the record, false writes the
    // record to the store.
    record.stateIO(store, true);
    return record;
}

TEST(DisplayFilterState, TheDefaultRecordReadsBackFromMainCfgAsItWasWritten)
{
    TPartBinDisplayFilter written;
    written.kind = pbmkExact;
    // These differ from a fresh record, which tests name and description only. A key that was lost
    // on the way would fall back to its default and fail the comparison.
    written.setTests(false, true, true, true);
    written.setInclusions(false, true, false, true, false, true, true);
    TempDir dir;
    const TWideString path((dir.path() / "main.cfg").string(), true);
    TIniFile store;
    written.stateIO(store, false);
    ASSERT_TRUE(store.saveToFile(path));
    const std::string text = readBytes((dir.path() / "main.cfg").string());
    EXPECT_NE(text.find("kind=exact\n"), std::string::npos) << text;
    // A switch that is off is written out as false, not left out.
    EXPECT_NE(text.find("inclShortCuts=false\n"), std::string::npos) << text;
    // The old key is understood when reading but not written any more.
    EXPECT_EQ(text.find("srcKind"), std::string::npos) << text;
    // The text is cut after its first line break because readGroup adds the header again. The
    // whole records are compared, so every field covered by their equality has to survive.
    EXPECT_EQ(readGroup(text.substr(text.find('\n') + 1)), written);
}

TEST(DisplayFilterState, KeysThatAreMissingOrUnknownLeaveTheFieldsAndSrcKindSetsTheTests)
{
    struct Case {
        const char* keys;
        int kind;
        // In the order name, description, keywords, update tag.
        bool tests[4];
    };
    const Case cases[] = {
        {"", pbmkAnd, {true, true, false, false}},
        {"kind=OR\ntestKeywords=true\n", pbmkAnd, {true, true, true, false}},   // names are case-sensitive
        {"kind=partial\ntestName=false\n", pbmkPartial, {false, true, false, false}},
        {"srcKind=nameOrDescription\n", pbmkAnd, {true, true, false, false}},
        {"srcKind=name\ntestDescription=true\ntestKeywords=true\n", pbmkAnd, {true, false, false, false}},
        {"srcKind=description\n", pbmkAnd, {false, true, false, false}},
        {"srcKind=whatever\ntestUpdateTag=true\n", pbmkAnd, {false, true, false, false}},
    };
    // When srcKind is present it settles all four tests and the separate keys lose: srcKind=name
    // with testDescription=true and testKeywords=true still gives name alone. An unknown srcKind
    // acts like description, even with testUpdateTag=true beside it.
    for (const Case& c : cases) {
        const TPartBinDisplayFilter record = readGroup(c.keys);
        EXPECT_EQ(record.kind, c.kind) << c.keys;
        const bool tests[4] = {record.testName, record.testDescription, record.testKeywords, record.testUpdateTag};
        for (int i = 0; i < 4; i++) EXPECT_EQ(tests[i], c.tests[i]) << c.keys << " test " << i;
        // Neither kind nor srcKind reaches the inclusion switches, which keep their defaults.
        EXPECT_TRUE(record.inclOff) << c.keys;
        EXPECT_FALSE(record.inclAlias) << c.keys;
    }
}

TEST(DisplayFilterState, OverridesForceTheSwitchesTheyNameAndReadOnlyTheirOwnNames)
{
    TIniKeyList keys;
    keys.setValue(TWideString("inclOff"), TWideString("forceFalse"));
    keys.setValue(TWideString("inclHid"), TWideString("forceTrue"));
    // Differs from the known name only in its capital letter, so it is not recognised and the
    // switch stays at pboNone.
    keys.setValue(TWideString("inclCol"), TWideString("ForceTrue"));
    TPartBinDisplayFilterOverrides overrides;
    overrides.configIO(keys, true);
    EXPECT_EQ(overrides.values[pbinOff], pboForceFalse);
    EXPECT_EQ(overrides.values[pbinHid], pboForceTrue);
    EXPECT_EQ(overrides.values[pbinCol], pboNone);
    EXPECT_FALSE(overrides.isEmpty());
    EXPECT_TRUE(TPartBinDisplayFilterOverrides().isEmpty());

    TPartBinDisplayFilter record;
    overrides.applyTo(record);
    // A fresh record has inclOff on and inclHid off, so both forced values are real changes. The
    // next two switches have no override and keep their defaults, one off and one on.
    EXPECT_FALSE(record.inclOff);
    EXPECT_TRUE(record.inclHid);
    EXPECT_FALSE(record.inclCol);
    EXPECT_TRUE(record.inclUnOff);
    // With pboNone the incoming value passes through; the two forcing values ignore it. For
    // example, true becomes false under pboForceFalse, and false becomes true under pboForceTrue.
    for (const int value : {pboNone, pboForceFalse, pboForceTrue}) {
        EXPECT_EQ(isNotOverridden(value), value == pboNone);
        EXPECT_EQ(forceByOverride(true, value), value != pboForceFalse);
        EXPECT_EQ(forceByOverride(false, value), value == pboForceTrue);
    }

    TIniKeyList written;
    overrides.configIO(written, false);
    TPartBinDisplayFilterOverrides back;
    back.configIO(written, true);
    // Goes through all the switches, so those without an override must also come back as pboNone.
    for (int which = 0; which < pbinCount; which++) EXPECT_EQ(back.values[which], overrides.values[which]) << which;
}

}  // namespace
}  // namespace vornik::test

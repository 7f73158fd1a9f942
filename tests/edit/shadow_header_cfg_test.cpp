// The shadow header options: defaults, the official format's fixed values and
// the "autoShadowHeader" group.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/shadow_header_cfg.h"
#include "support/scoped_global.h"

namespace {

using TKeyValues = std::vector<std::pair<const char*, const char*>>;

TShadowHeaderCfg readGroup(const TKeyValues& lines)
{
    TIniFile file;
    TIniKeyList& keys = file.getKeyGroup(TWideString("autoShadowHeader"))->keys;
    for (const auto& [key, value] : lines) keys.setValue(TWideString(key), TWideString(value));
    TShadowHeaderCfg cfg;
    cfg.settingsIO(file, true);
    return cfg;
}

TEST(ShadowHeaderCfg, DefaultsTakeTheEditorsAuthor)
{
    TEditManager editing;
    editing.defAuthor = TWideString("Jane Doe");
    TShadowHeaderCfg cfg;
    cfg.format = shfFree;
    cfg.license = TWideString("mine");
    cfg.hisCoolDown = 5;
    cfg.delEmptyFile = false;
    {
        vornik::test::TScopedGlobal useEditing(editMan, &editing);
        cfg.setDefaults();
    }
    EXPECT_EQ(cfg.format, shfOfficial);
    EXPECT_EQ(cfg.author.toUTF8(), "Jane Doe");
    EXPECT_EQ(cfg.license.toUTF8(), "CC BY-SA 4.0, see LICENSE.md");
    EXPECT_EQ(cfg.hisCoolDown, 1);
    EXPECT_TRUE(cfg.delEmptyFile);
    TEditManager without;
    EXPECT_TRUE(without.shadowHeaderCfg.author.isEmpty());
}

TEST(ShadowHeaderCfg, ReadingImposesTheOfficialValuesAndClampsTheCoolDown)
{
    struct Case {
        TKeyValues lines;
        int format;
        bool forceLic;
        int coolDown;
    } cases[] = {
        {{{"forceLic", "false"}, {"hisCoolDown", "3"}}, shfOfficial, true, 3},
        {{{"format", "free"}, {"forceLic", "false"}}, shfFree, false, 1},
        {{{"format", "custom"}, {"forceLic", "false"}}, shfOfficial, true, 1},
        {{{"format", "free"}, {"hisCoolDown", "12"}}, shfFree, true, 7},
        {{{"format", "free"}, {"hisCoolDown", "-4"}}, shfFree, true, 1},
    };
    for (const Case& c : cases) {
        const TShadowHeaderCfg cfg = readGroup(c.lines);
        EXPECT_EQ(cfg.format, c.format) << c.lines[0].second << " " << c.lines[1].second;
        EXPECT_EQ(cfg.forceLic, c.forceLic) << c.lines[0].second << " " << c.lines[1].second;
        EXPECT_EQ(cfg.hisCoolDown, c.coolDown) << c.lines[0].second << " " << c.lines[1].second;
    }
}

TEST(ShadowHeaderCfg, FreeFormatSurvivesTheRoundTrip)
{
    TShadowHeaderCfg cfg;
    cfg.format = shfFree;
    cfg.author = TWideString("A. Uthor");
    cfg.user = TWideString("auser");
    cfg.userIsLDraw = true;
    cfg.license = TWideString("Public domain");
    cfg.forceDescr = false;
    cfg.forceAuthor = false;
    cfg.delEmptyFile = false;
    cfg.hisCoolDown = 6;
    TIniFile file;
    cfg.settingsIO(file, false);
    const TIniKeyList& keys = file.getKeyGroup(TWideString("autoShadowHeader"))->keys;
    const char* const order[] = {"format", "author", "user", "userIsLDraw", "license",
                                 "forceDescr", "forceAuthor", "forceLic", "delEmptyFile", "hisCoolDown"};
    ASSERT_EQ(keys.count(), 10);
    for (int i = 0; i < 10; i++) EXPECT_EQ(keys.keys[i].toUTF8(), order[i]);
    TShadowHeaderCfg read;
    read.settingsIO(file, true);
    EXPECT_EQ(read.format, shfFree);
    EXPECT_EQ(read.author.toUTF8(), "A. Uthor");
    EXPECT_EQ(read.user.toUTF8(), "auser");
    EXPECT_TRUE(read.userIsLDraw);
    EXPECT_EQ(read.license.toUTF8(), "Public domain");
    EXPECT_FALSE(read.forceDescr);
    EXPECT_FALSE(read.forceAuthor);
    EXPECT_TRUE(read.forceLic);
    EXPECT_FALSE(read.delEmptyFile);
    EXPECT_EQ(read.hisCoolDown, 6);
}

}  // namespace

// The material list and the avatar list built from the applied LDConfig files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/matrix.h"
#include "library/ld_avatar.h"
#include "library/ld_avatar_list.h"
#include "ldconfig_fixture.h"

namespace {

using vornik::test::colourLine;
using vornik::test::LDConfigFixture;

// The first 16 colours, each value #0000xx with xx its code times 16.
std::string firstSixteen(unsigned skipped)
{
    std::string text;
    for (unsigned code = 0; code < 16; code++) {
        if (code == skipped) continue;
        // One hex digit is enough because code stays below 16. Code 10 picks "A", which gives
        // "0000A0": blue 160, with red and green at zero.
        const char digits[] = "0123456789ABCDEF";
        text += colourLine("Colour_" + std::to_string(code), code, std::string("0000") + digits[code] + "0");
    }
    return text;
}

using Materials = LDConfigFixture;

TEST_F(Materials, LaterDefinitionsWinAndEveryCodeCountsOnce)
{
    // The pointer is kept to show that a later definition fills this record instead of replacing
    // it, so whoever holds it sees the new colour.
    TLDrawColor* early = manager.getColor(4, true);   // met before any definition
    EXPECT_EQ(early->origin, TLDrawColor::missing);
    // Both files define code 4. They are applied in the order of their entries, so b.ldr decides
    // its name and value.
    useFiles({{"a.ldr", colourLine("Black", 0, "000000") + colourLine("Red", 4, "B40000")},
              {"b.ldr", colourLine("Bright_Red", 4, "FF0000") + "0 Comment\n" + colourLine("Brown", 6, "583927")}});
    gatherAndApply();
    EXPECT_EQ(color(4), early);
    EXPECT_EQ(nameOf(4), "Bright Red");
    EXPECT_EQ(early->origin, TLDrawColor::ldConfig);
    EXPECT_FLOAT_EQ(early->mainRGBA[0], 1.0f);
    EXPECT_EQ(nameOf(0), "Black");
    EXPECT_EQ(nameOf(6), "Brown");
    // Code 16 is not defined here and stays inherited, not counted.
    EXPECT_EQ(manager.getInheritedColor()->origin, TLDrawColor::inherited);
    EXPECT_TRUE(logHas("Updating LDraw material list."));
    // The codes are 0, 4 and 6; code 4 counts once despite its two definitions.
    EXPECT_TRUE(logHas("| 3 materials available."));
    EXPECT_FALSE(logHas("calculated"));
}

TEST_F(Materials, LostDefinitionsReturnToTheirDecodedForm)
{
    // Code 0x2FF0000 has a colour of its own by its number, pure red. The file gives it green, so
    // the red channel later tells the two apart.
    useFiles({{"a.ldr", colourLine("Red", 4, "B40000") + colourLine("Main", 16, "FFFF00") +
                            colourLine("Own", 0x2FF0000, "00FF00")},
              {"b.ldr", colourLine("Black", 0, "000000")}});
    gatherAndApply();
    TLDrawColor* red = color(4);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(nameOf(0x2FF0000), "Own");
    // FFFF00 has no blue, while the inherited default has 0.75, so this channel shows which of the
    // two is in force.
    EXPECT_FLOAT_EQ(manager.getInheritedColor()->mainRGBA[2], 0.0f);

    // Drops the entry of a.ldr and leaves b.ldr, so the three codes of a.ldr lose their
    // definitions.
    manager.ldConfigEntries.del(0);
    regather();
    EXPECT_EQ(color(4), red);
    // Code 4 can't be decoded from its number and falls back to missing. The record itself
    // remains, because pointers to it may still be in use.
    EXPECT_EQ(red->origin, TLDrawColor::missing);
    EXPECT_EQ(nameOf(0x2FF0000), "Decoded");
    EXPECT_FLOAT_EQ(color(0x2FF0000)->mainRGBA[0], 1.0f);
    EXPECT_EQ(manager.getInheritedColor()->name.text, L"Inherited");
    EXPECT_FLOAT_EQ(manager.getInheritedColor()->mainRGBA[2], 0.75f);
    EXPECT_EQ(nameOf(0), "Black");
    // Only Black is still defined; the records that were reset remain in the table but don't
    // count.
    EXPECT_TRUE(logHas("| 1 materials available."));
}

TEST_F(Materials, DithersComeFromTwoDefinedColoursOfTheFirstSixteen)
{
    manager.calcMissingDitheredMaterial = true;
    // Colour 7 is not defined; code 257 (0 and 1) is defined by the file.
    useFiles({{"a.ldr", firstSixteen(7) + colourLine("Own_Dither", 257, "123456")}});
    gatherAndApply();

    struct Case {
        unsigned code;
        std::string name;
    };
    // A dither code is 256 + 16 * a + b for the colours a and b. So 256 + 64 + 1 = 321 mixes 4 and
    // 1, and 257 is the pair 0 and 1. A pair with the undefined 7 in either place gets no record.
    const std::vector<Case> cases = {
        {256 + 16 * 4 + 1, "Dithered (#4+#1)"},
        {256 + 16 * 15 + 15, "Dithered (#15+#15)"},
        {256, "Dithered (#0+#0)"},
        {257, "Own Dither"},
        {256 + 16 * 7 + 1, "<none>"},
        {256 + 16 * 2 + 7, "<none>"},
    };
    for (const Case& c : cases) EXPECT_EQ(nameOf(c.code), c.name) << c.code;
    TLDrawColor* dither = color(256 + 16 * 4 + 1);
    EXPECT_EQ(dither->origin, TLDrawColor::dithered);
    // Colour 4 has blue 0x40 and colour 1 has 0x10: (64 + 16) / 2 = 40, so 40 / 255 is expected.
    EXPECT_FLOAT_EQ(dither->mainRGBA[2], (0x40 + 0x10) / 2 / 255.0f);
    // 15 defined colours give 225 pairs; the pair 0 and 1 is the file's own.
    EXPECT_TRUE(logHas("Added 224 calculated dithered materials."));
    // 15 plain colours, the file's own dither and 224 calculated ones make 240.
    EXPECT_TRUE(logHas("| 240 materials available."));

    // Switched off, the calculated ones are missing again; the records stay.
    manager.calcMissingDitheredMaterial = false;
    // Setting the field directly sends no setting event, so the update has to be requested by
    // hand.
    manager.materialsPending = true;
    idle();
    EXPECT_EQ(color(256 + 16 * 4 + 1), dither);
    EXPECT_EQ(dither->origin, TLDrawColor::missing);
    EXPECT_EQ(nameOf(257), "Own Dither");
    // What is left are the 15 plain colours and the file's own dither.
    EXPECT_TRUE(logHas("| 16 materials available."));
}

TEST_F(Materials, TransparentFormsOfTheFirstThirtyTwo)
{
    manager.calcMissingTransMaterial = true;
    // The transparent form of a colour has its code plus 32. Blue (1) gets 33; Red (4) would get
    // 36, but the file defines that code itself and its definition stays. Code 32 would need
    // colour 0, which isn't defined, so a single form is added.
    useFiles({{"a.ldr", colourLine("Blue", 1, "0000FF") + colourLine("Red", 4, "FF0000") +
                            colourLine("Trans_Red", 36, "C91A09", "ALPHA 128") + colourLine("Big", 40, "FFFFFF")}});
    gatherAndApply();
    TLDrawColor* transBlue = color(33);
    ASSERT_NE(transBlue, nullptr);
    EXPECT_EQ(transBlue->name.text, L"Auto trans (#1)");
    EXPECT_EQ(transBlue->origin, TLDrawColor::autoTransparent);
    EXPECT_FLOAT_EQ(transBlue->mainRGBA[2], 1.0f);
    // The calculated form keeps the colour channels of its base and sets alpha to 0.75.
    EXPECT_FLOAT_EQ(transBlue->mainRGBA[3], 0.75f);
    EXPECT_EQ(nameOf(36), "Trans Red");
    EXPECT_EQ(nameOf(32), "<none>");
    EXPECT_TRUE(logHas("Added 1 calculated transparent materials."));
    EXPECT_FALSE(logHas("dithered materials"));
}

TEST_F(Materials, SettingChangesAskForAnUpdate)
{
    struct Case {
        int setting;
        bool pending;
    };
    const Case cases[] = {{2, true}, {3, true}, {0, false}, {6, false}, {27, false}};
    for (const Case& c : cases) {
        // Cleared before each case, or a request from the previous one would still be standing.
        manager.materialsPending = false;
        TLDEvent changed(hubChannelLibrarySetting, nullptr, nullptr);
        changed.detail = c.setting;
        manager.onEvent(&changed);
        EXPECT_EQ(manager.materialsPending, c.pending) << c.setting;
    }
}

// ---- Avatars ----

TEST_F(Materials, TheLastAvatarLineOfACategoryWins)
{
    // The categories "Minifig" and "MINIFIG" share one key, so three lines give two avatars. The
    // later line replaces the whole entry: it has no DESCRIPTION, and the earlier "Torso" is not
    // carried over.
    useFiles({{"a.ldr", "0 !AVATAR CATEGORY \"Minifig\" DESCRIPTION \"Torso\" PART 1 0 0 0 1 0 0 0 1 \"973.dat\"\n"
                        "0 !AVATAR CATEGORY \"Brick\" PART 1 0 0 0 1 0 0 0 1 \"3001.dat\"\n"},
              {"b.ldr", "0 !AVATAR CATEGORY \"MINIFIG\" PART 0 0 1 0 1 0 -1 0 0 \"3626.dat\"\n"}});
    gatherAndApply();
    ASSERT_NE(manager.avatars, nullptr);
    EXPECT_EQ(manager.avatars->count(), 2);
    TLDAvatar* minifig = manager.findAvatar(TWideString("minifig"));
    ASSERT_NE(minifig, nullptr);
    EXPECT_EQ(minifig->partName.text, L"3626.dat");
    EXPECT_EQ(minifig->description.text, L"");
    // The avatar line holds only the nine numbers of the rotation; the three zeros in front here
    // are the position.
    const TMatrix turned = TWideString("0 0 0 0 0 1 0 1 0 -1 0 0").toMatrix(true, true);
    for (int i = 0; i < 16; i++) EXPECT_DOUBLE_EQ(minifig->placement[i], turned[i]) << i;
    EXPECT_EQ(manager.findAvatar(TWideString("brick"))->partName.text, L"3001.dat");
    // Keys are lower case and compared exactly.
    EXPECT_EQ(manager.findAvatar(TWideString("Brick")), nullptr);
    EXPECT_TRUE(logHas("Updating Avatar list."));
    EXPECT_TRUE(logHas("| 2 avatars available."));

    // A changed avatar line of a gathered file builds the list again.
    TLDSubFile* second = (*manager.ldConfigSubFiles)[1];
    // The list is dropped at once and rebuilt on the next idle tick. In between, findAvatar
    // returns null even for known categories, so callers have to cope with that.
    manager.onAvatarLineChanged(second->getLine(0));
    EXPECT_EQ(manager.avatars, nullptr);
    EXPECT_EQ(manager.findAvatar(TWideString("minifig")), nullptr);
    recorder.channels.clear();
    idle();
    // Only the avatar list is announced: a changed avatar line neither applies the LDConfig files
    // again nor rebuilds the materials.
    EXPECT_EQ(recorder.channels, std::vector<int>{hubChannelAvatarList});
    EXPECT_EQ(manager.findAvatar(TWideString("minifig"))->partName.text, L"3626.dat");
}

TEST_F(Materials, FilesWithoutAvatarsGiveAnEmptyListThatStays)
{
    useFiles({{"a.ldr", colourLine("Red", 4, "FF0000")}});
    gatherAndApply();
    // A null list means that it still has to be built, an empty one that it was built and nothing
    // was found. If the two were treated alike, each idle tick would build and announce the list
    // again.
    ASSERT_NE(manager.avatars, nullptr);
    EXPECT_EQ(manager.avatars->count(), 0);
    EXPECT_TRUE(logHas("| 0 avatars available."));
    recorder.channels.clear();
    idle();
    EXPECT_TRUE(recorder.channels.empty());
}

TEST(LDAvatar, WithoutALineEverythingIsCleared)
{
    TLDAvatar avatar;
    avatar.partName = TWideString("3001.dat");
    avatar.description = TWideString("Brick");
    // Differs from the 1.0 expected after the reset, so a placement left untouched would be
    // noticed.
    avatar.placement[0] = -1;
    avatar.setFromMeta(nullptr);
    EXPECT_TRUE(avatar.partName.isEmpty());
    EXPECT_TRUE(avatar.description.isEmpty());
    EXPECT_DOUBLE_EQ(avatar.placement[0], 1.0);
}

}  // namespace

// Hot key codes: the text form both ways, the modifier combinations, and the
// caption and hint helpers of actions.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/action.h"
#include "app/shell/hot_key.h"
#include "app/shell/nav_action.h"

namespace {

// One row of the table: a text as it may be typed, the code it must give, and the text which that
// code gives back. The two texts differ in case, spaces and modifier order.
struct TKeyTextCase {
    const char* text;
    // Key index times 8 plus a modifier number from 0 to 7. Letters have the indexes 0 to 25,
    // digits 26 to 35, signs 36 to 44, and named keys start at 45 with UP. SHIFT+F01 is 63 * 8 + 3
    // = 507.
    int code;
    const char* written;   // hotKey2Str without brackets, upper case
};

TEST(HotKey, TextsParseToTheirCodesAndWriteBack)
{
    // A plus sign is both separator and key, so "CTRL++" and "ctrl + +" must both give 36 * 8 + 1
    // = 289. Modifiers are read in any order but written as CTRL, ALT, SHIFT. A text without a
    // known key gives noHotKey, even when its modifiers are valid.
    const TKeyTextCase cases[] = {
        {"ctrl + z", 25 * 8 + 1, "CTRL+Z"},
        {"CTRL+Z", 201, "CTRL+Z"},
        {"SHIFT+F01", 507, "SHIFT+F01"},
        {"shift+alt+ctrl+num_del", 679, "CTRL+ALT+SHIFT+NUM_DEL"},
        {"+", 288, "+"},
        {"CTRL++", 289, "CTRL++"},
        {"alt + \"", 43 * 8 + 2, "ALT+\""},
        {"ALT+SHIFT+`", 44 * 8 + 6, "ALT+SHIFT+`"},
        {"ctrl+alt+0", 26 * 8 + 5, "CTRL+ALT+0"},
        {"Ctrl+Shift+9", 35 * 8 + 4, "CTRL+SHIFT+9"},
        {"ctrl+space", 60 * 8 + 1, "CTRL+SPACE"},
        {"UP", 45 * 8, "UP"},
        {"a", 0, "A"},
        {"WIN+ctrl+A", 1, "CTRL+A"},   // unknown modifier words are ignored
        {"ALT+XYZ", noHotKey, ""},
        {"SHIFT", noHotKey, ""},
        {"CTRL+ALT", noHotKey, ""},
        {"", noHotKey, ""},
        {"ctrl + +", 289, "CTRL++"},
        {"F13", noHotKey, ""},
        {"ÄLT+Ä", noHotKey, ""},
    };
    for (const TKeyTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const int code = str2HotKey(TWideString(c.text, true));
        EXPECT_EQ(code, c.code);
        // For the rejected texts this passes noHotKey on, which has to come back as an empty text.
        EXPECT_EQ(hotKey2Str(code, false, false).toUTF8(), c.written);
    }
}

TEST(HotKey, EveryCodeSurvivesItsTextAndOddCodesWriteNothing)
{
    // Runs over the whole valid range, as the codes are dense from 0 up to noHotKey. A key added
    // to the name table is covered as soon as noHotKey grows with it.
    for (int code = 0; code < noHotKey; code++) {
        // ASSERT ends the test at the first bad code, so one broken rule does not report a failure
        // for each code.
        ASSERT_EQ(str2HotKey(hotKey2Str(code, false, false)), code) << code;
        ASSERT_EQ(str2HotKey(hotKey2Str(code, false, true)), code) << code;
    }
    EXPECT_EQ(hotKey2Str(507, true, true).toUTF8(), "[shift+f01]");
    // Values outside the range must be refused before any arithmetic on them. The low three bits
    // of -1 are 7, for example, which would read as all three modifiers.
    for (int code : {noHotKey, -1, -8, noHotKey + 1, 100000}) {
        EXPECT_EQ(hotKey2Str(code, true, true).toUTF8(), "") << code;
        EXPECT_FALSE(hotKeyHasCtrl(code) || hotKeyHasAlt(code) || hotKeyHasShift(code)) << code;
    }
}

TEST(HotKey, ModifierCombinationsAreNumbersNotFlags)
{
    struct TCase {
        bool ctrl, alt, shift;
        // The numbers can't be tested bit by bit: CTRL is 1 and ALT is 2, but both together are 5,
        // while 3 is SHIFT alone.
        int combination;
    };
    const TCase cases[] = {
        {false, false, false, 0}, {true, false, false, 1}, {false, true, false, 2}, {false, false, true, 3},
        {true, false, true, 4},   {true, true, false, 5},  {false, true, true, 6},  {true, true, true, 7},
    };
    // Starts with all three modifiers set (207), so the call has to replace the old combination.
    // For CTRL alone it must give 201, with nothing left over from the 7.
    const int keyZ = 25 * 8 + 7;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.combination);
        const int code = setHotKeyModifiers(keyZ, c.ctrl, c.alt, c.shift);
        EXPECT_EQ(code, 25 * 8 + c.combination);
        EXPECT_EQ(hotKeyHasCtrl(code), c.ctrl);
        EXPECT_EQ(hotKeyHasAlt(code), c.alt);
        EXPECT_EQ(hotKeyHasShift(code), c.shift);
    }
}

// An action with a fixed hint and default key.
class TKeyedAction : public TAction {
public:
    bool execute(int) override { return true; }
    int getId() const override { return 1; }
    void getName(TWideString& out) const override { out = TWideString("test_keyed"); }
    // CTRL+SPACE, 481: SPACE has the key index 60 and CTRL adds 1.
    int getDefHotKey() const override { return 60 * 8 + 1; }
    void getCaption(TWideString& out) const override { out = TWideString("Keyed"); }
    void getHint(TWideString& out) const override { out = TWideString("Zoom."); }
    void getCategory(TWideString& out) const override { out = TWideString("Test"); }
};

TEST(HotKey, CaptionsAndHintsGetTheKeyText)
{
    TKeyedAction action;
    // The key text comes from the hotKey field, so the test puts the default there itself.
    action.hotKey = action.getDefHotKey();
    TWideString hint;
    action.getHintWithHotKey(hint, true);
    EXPECT_EQ(hint.toUTF8(), "Zoom. [ctrl+space]");
    // The variable still holds the hint with its key, so this also shows that the old content is
    // replaced and not extended.
    action.getHintWithHotKey(hint, false);
    EXPECT_EQ(hint.toUTF8(), "Zoom.");

    struct TCase {
        const char* text;
        bool append;
        int key;
        const char* result;
    };
    // With append the text is trimmed and joined to the key by one space, and a blank text leaves
    // no space in front of the bracket. Without append the text is dropped, so with noHotKey
    // nothing remains.
    const TCase cases[] = {
        {"  Zoom  ", true, 481, "Zoom [ctrl+space]"},
        {"   ", true, 481, "[ctrl+space]"},
        {" Zoom ", true, noHotKey, "Zoom"},
        {"Zoom", false, 481, "[ctrl+space]"},
        {"Zoom", false, noHotKey, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        action.hotKey = c.key;
        TWideString text(c.text);
        // The text is both input and output, which is why each case builds a new one.
        action.addHotKeyStr(text, c.append);
        EXPECT_EQ(text.toUTF8(), c.result);
    }
}

}  // namespace

namespace {

// A provider's navigation action: only the id, name and command are its own.
class TTestNavAction : public TNavAction {
public:
    using TNavAction::TNavAction;
    bool execute(int) override { return true; }
    int getId() const override { return 31000 + index; }
    void getName(TWideString& out) const override { out = TWideString("test_nav"); }
};

TEST(HotKey, NavigationActionsShareTheirKeysAndHints)
{
    struct TCase {
        int command;
        const char* key;
        const char* hint;
    };
    // The row order doesn't matter, but the values of the commands do: the default key is computed
    // from them, so they must run in the same order as the named keys.
    const TCase cases[] = {
        {navUp, "UP", "Move/scroll up."},
        {navDown, "DOWN", "Move/scroll down."},
        {navLeft, "LEFT", "Move/scroll left."},
        {navRight, "RIGHT", "Move/scroll right."},
        {navPageUp, "PGUP", "Move/scroll a page up."},
        {navPageDown, "PGDN", "Move/scroll a page down."},
        {navHome, "HOME", "Move/scroll to top/start."},
        {navEnd, "END", "Move/scroll to bottom/end."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.key);
        TTestNavAction action(c.command);
        EXPECT_EQ(action.hotKey, noHotKey);   // the file or the defaults come later
        EXPECT_EQ(hotKey2Str(action.getDefHotKey(), false, false).toUTF8(), c.key);
        // The named keys follow each other in steps of 8. UP is 45 * 8 = 360 and carries no
        // modifier.
        EXPECT_EQ(action.getDefHotKey(), (keyIndexFirstNamed + 1 + c.command) * 8);
        TWideString text;
        action.getHint(text);
        EXPECT_EQ(text.toUTF8(), c.hint);
        action.getCaption(text);
        // The test class overrides no caption, so this is the one it inherits.
        EXPECT_EQ(text.toUTF8(), "?");
        action.getCategory(text);
        EXPECT_EQ(text.toUTF8(), "Navigation");
        EXPECT_FALSE(action.hasState());
    }
}

}  // namespace

// Key records: the hot key code of a record, the toolkit key codes as named
// keys, and key and character events of the toolkit made into records.
#include <gtest/gtest.h>

#include <wx/event.h>

#include "app/gl/gl_canvas.h"
#include "app/shell/canvas_key_codes.h"
#include "app/shell/input_event.h"
#include "support/toolkit_environment.h"

namespace {

TEST(InputEvent, HotKeyCodes)
{
    struct Case {
        const char* name;
        int kind;
        // Number of a named key counted from 1, where 0 means that the key is given by its
        // character. The key index is 44 plus this number, so F01 with 19 has the index 63.
        int specialKey;
        // The upper case character picks the index of a letter, digit or sign. It is 0 for named
        // keys.
        char32_t upper;
        bool ctrl;
        bool alt;
        bool shift;
        int hotKey;
    };
    // The modifiers follow the same numbering as in the text form, so NUM_DEL with all three is
    // (44 + 40) * 8 + 7 = 679. A modifier alone never makes a code: "#" with CTRL stays noHotKey,
    // and a character record has none even for a letter that would have one as a key press.
    const Case cases[] = {
        {"Z with CTRL", iekKeyDown, 0, U'Z', true, false, false, 25 * 8 + 1},
        {"A plain", iekKeyUp, 0, U'A', false, false, false, 0},
        {"digit 9", iekKeyDown, 0, U'9', false, false, false, 35 * 8},
        {"plus with CTRL", iekKeyDown, 0, U'+', true, false, false, 289},
        {"back quote, last sign", iekKeyDown, 0, U'`', false, false, false, 44 * 8},
        {"F01 with SHIFT", iekKeyDown, 19, 0, false, false, true, 507},
        {"NUM_DEL with all three", iekKeyDown, 40, 0, true, true, true, 679},
        {"CTRL+SHIFT", iekKeyDown, 0, U'A', true, false, true, 4},
        {"CTRL+ALT", iekKeyDown, 0, U'A', true, true, false, 5},
        {"ALT+SHIFT", iekKeyDown, 0, U'A', false, true, true, 6},
        {"ALT", iekKeyDown, 0, U'A', false, true, false, 2},
        {"key outside the name table", iekKeyDown, unknownSpecialKey, 0, false, false, false, noHotKey},
        {"a sign without a key", iekKeyDown, 0, U'#', true, false, false, noHotKey},
        {"no character", iekKeyDown, 0, 0, false, false, false, noHotKey},
        {"characters have none", iekCharacter, 0, U'A', true, false, false, noHotKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so no field is carried over from the one before.
        TInputEvent event;
        event.kind = c.kind;
        event.specialKey = c.specialKey;
        event.upperCharacter = c.upper;
        event.ctrlDown = c.ctrl;
        event.altDown = c.alt;
        event.shiftDown = c.shift;
        EXPECT_EQ(event.computeHotKey(), c.hotKey);
    }
}

TEST(InputEvent, ToolkitKeyCodes)
{
    struct Case {
        int code;
        // Counted from 1 like specialKey in the record, with 0 for codes that are not named keys.
        // F1 to F12 take 19 to 30, and the keypad's cursor and editing keys follow from 31.
        int keyIndex;
        // The character that a keypad key stands for, or 0 when the code is no such key.
        char32_t keypad;
    };
    // No code gives both a key index and a keypad character, so a key is either named or known by
    // its character. Codes with neither, such as WXK_F13, must give 0 twice. The letter 'A' does
    // so too, as neither function deals with ordinary characters.
    const Case cases[] = {
        {WXK_UP, 1, 0},          {WXK_PAGEDOWN, 6, 0},    {WXK_DELETE, 10, 0},      {WXK_PAUSE, 13, 0},
        {WXK_RETURN, 14, 0},     {WXK_SPACE, 16, 0},      {WXK_TAB, 18, 0},         {WXK_F1, 19, 0},
        {WXK_F12, 30, 0},        {WXK_F13, 0, 0},         {WXK_NUMPAD_UP, 31, 0},   {WXK_NUMPAD_DELETE, 40, 0},
        {'A', 0, 0},             {WXK_NUMPAD0, 0, U'0'},  {WXK_NUMPAD5, 0, U'5'},   {WXK_NUMPAD9, 0, U'9'},
        {WXK_NUMPAD_MULTIPLY, 0, U'*'}, {WXK_NUMPAD_ADD, 0, U'+'}, {WXK_NUMPAD_SUBTRACT, 0, U'-'},
        {WXK_NUMPAD_DECIMAL, 0, U'.'}, {WXK_NUMPAD_DIVIDE, 0, U'/'}, {WXK_MULTIPLY, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both functions are asked about each code, which also catches a code that is claimed by
        // the wrong one.
        EXPECT_EQ(keyCodeToKeyIndex(c.code), c.keyIndex);
        EXPECT_EQ(keypadCharacter(c.code), c.keypad);
    }
}

TEST(InputEvent, ToolkitEventsBecomeRecords)
{
    struct Case {
        const char* name;
        int direction;
        int keyCode;
        char32_t unicode;
        bool ctrl;
        // The expected return value. Where it is false the columns after it are only fillers,
        // because the loop leaves the case before comparing them.
        bool made;
        int kind;
        int specialKey;
        // Typed characters keep their case here, while key presses and releases carry the upper
        // case form. Named keys have 0, even return and space, whose events do bring a character.
        char32_t character;
        char32_t upper;
        int hotKey;
    };
    // One key stroke can arrive as a key event and as a character event, and the rows show which
    // of them makes a record. CTRL+C is made from the press, with the code 2 * 8 + 1 = 17, and the
    // control character 3 after it is refused. Keypad 5 has no character of its own in the event,
    // so it gets '5' from its key code and the index 26 + 5 = 31.
    const Case cases[] = {
        {"c pressed with CTRL", kdDown, 'C', U'c', true, true, iekKeyDown, 0, U'C', U'C', 2 * 8 + 1},
        {"the control character that follows", kdCharacter, 3, 3, true, false, iekNone, 0, 0, 0, noHotKey},
        {"c released", kdUp, 'C', U'c', false, true, iekKeyUp, 0, U'C', U'C', 2 * 8},
        {"keypad 5 without a character", kdDown, WXK_NUMPAD5, 0, false, true, iekKeyDown, 0, U'5', U'5', 31 * 8},
        {"cursor left", kdDown, WXK_LEFT, 0, false, true, iekKeyDown, 3, 0, 0, (44 + 3) * 8},
        {"return pressed", kdDown, WXK_RETURN, 13, false, true, iekKeyDown, 14, 0, 0, (44 + 14) * 8},
        {"shift alone", kdDown, WXK_SHIFT, 0, false, false, iekKeyDown, 0, 0, 0, noHotKey},
        {"a key without a hot key", kdDown, WXK_F13, 0, false, false, iekKeyDown, 0, 0, 0, noHotKey},
        {"euro key pressed", kdDown, 0, U'€', false, false, iekKeyDown, 0, 0, 0, noHotKey},
        {"a typed", kdCharacter, 'A', U'a', false, true, iekCharacter, 0, U'a', U'A', noHotKey},
        // Typed characters keep their whole code point.
        {"e acute typed", kdCharacter, 0, U'é', false, true, iekCharacter, 0, U'é', U'é', noHotKey},
        {"euro typed", kdCharacter, 0, U'€', false, true, iekCharacter, 0, U'€', U'€', noHotKey},
        {"beyond the first plane", kdCharacter, 0, U'😀', false, true, iekCharacter, 0, U'😀', U'😀', noHotKey},
        // Every printable character reaches text input, those of named
        // keys, digits, signs and the keypad too, while the key event of a
        // named key keeps its hot key.
        {"space typed", kdCharacter, ' ', U' ', false, true, iekCharacter, 0, U' ', U' ', noHotKey},
        {"space pressed", kdDown, WXK_SPACE, U' ', false, true, iekKeyDown, 16, 0, 0, (44 + 16) * 8},
        {"digit typed", kdCharacter, '2', U'2', false, true, iekCharacter, 0, U'2', U'2', noHotKey},
        {"sign typed", kdCharacter, '.', U'.', false, true, iekCharacter, 0, U'.', U'.', noHotKey},
        {"keypad digit typed", kdCharacter, WXK_NUMPAD5, U'5', false, true, iekCharacter, 0, U'5', U'5', noHotKey},
        {"keypad sign typed", kdCharacter, WXK_NUMPAD_ADD, U'+', false, true, iekCharacter, 0, U'+', U'+', noHotKey},
        // Keys whose characters are control codes act by their key events only.
        {"return typed", kdCharacter, WXK_RETURN, 13, false, false, iekNone, 0, 0, 0, noHotKey},
        {"tab typed", kdCharacter, WXK_TAB, 9, false, false, iekNone, 0, 0, 0, noHotKey},
        {"backspace typed", kdCharacter, WXK_BACK, 8, false, false, iekNone, 0, 0, 0, noHotKey},
        {"escape typed", kdCharacter, WXK_ESCAPE, 27, false, false, iekNone, 0, 0, 0, noHotKey},
        {"delete typed", kdCharacter, WXK_DELETE, 127, false, false, iekNone, 0, 0, 0, noHotKey},
        {"no character", kdCharacter, WXK_LEFT, 0, false, false, iekNone, 0, 0, 0, noHotKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event type has to agree with the direction that is passed to makeInputEvent below.
        wxKeyEvent key(c.direction == kdCharacter ? wxEVT_CHAR : c.direction == kdUp ? wxEVT_KEY_UP : wxEVT_KEY_DOWN);
        // Key code and character are set separately, since the cases need pairs that differ, such
        // as WXK_NUMPAD5 with no character.
        key.m_keyCode = c.keyCode;
        key.m_uniChar = static_cast<wxChar>(c.unicode);
        key.SetControlDown(c.ctrl);
        TInputEvent event;
        // The position is passed in beside the key event. 7 and 9 differ so that swapped
        // coordinates would show.
        EXPECT_EQ(TGLCanvas::makeInputEvent(key, c.direction, 7, 9, event), c.made);
        // A refused event promises nothing about the record, so its fields are not looked at.
        if (!c.made) continue;
        EXPECT_EQ(event.kind, c.kind);
        EXPECT_EQ(event.specialKey, c.specialKey);
        EXPECT_EQ(event.character, c.character);
        EXPECT_EQ(event.upperCharacter, c.upper);
        // The code must already be in the record, as computeHotKey isn't called here.
        EXPECT_EQ(event.hotKey, c.hotKey);
        EXPECT_EQ(event.ctrlDown, c.ctrl);
        // A new record starts as not handled, whatever its kind.
        EXPECT_FALSE(event.handled);
        EXPECT_EQ(event.x, 7);
        EXPECT_EQ(event.y, 9);
    }
}

}  // namespace

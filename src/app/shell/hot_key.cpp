/*
 * Converts hot key codes to text and back through shared tables of characters, key names and
 * modifier combinations. str2HotKey splits the text, takes the last part as the key and lets
 * setHotKeyModifiers pack the modifiers into the code; hotKey2Str unpacks a code in the opposite
 * direction. A position in these tables is part of the code itself, so their order must not
 * change.
 */
#include "app/shell/hot_key.h"

#include <cstring>
#include <vector>

// A key's index is 44 plus its position here, so inserting a name shifts the codes of the keys
// after it: F01 at position 19 has index 63 and code 504 without modifiers.
const char* const keyNames[keyNameCount] = {
    "",         "UP",       "DOWN",     "LEFT",      "RIGHT",    "PGUP",     "PGDN",     "HOME",
    "END",      "INS",      "DEL",      "PRTSCR",    "SCRLCK",   "BREAK",    "ENTER",    "ESC",
    "SPACE",    "BACK",     "TAB",      "F01",       "F02",      "F03",      "F04",      "F05",
    "F06",      "F07",      "F08",      "F09",       "F10",      "F11",      "F12",      "NUM_UP",
    "NUM_DOWN", "NUM_LEFT", "NUM_RIGHT", "NUM_PGUP", "NUM_PGDN", "NUM_HOME", "NUM_END",  "NUM_INS",
    "NUM_DEL",
};

const char* const hotKeyGroupFileNames[hkgCount] = {
    "globalHotKeys",           "partBinWinHotKeys",        "colBinWinHotKeys",
    "colBinMenuHotKeys",       "colBinWheelHotKeys",       "editSesHotKeys",
    "editWinHotKeys",          "editWinPlacementHotKeys",  "editWinPinRotModeHotKeys",
    "editWinPinMovModeHotKeys", "editWinPinCenModeHotKeys", "pathPointKeys",
    "srcWinHotKeys",           "menuWinHotKeys",           "menuBarWinHotKeys",
    "menuOpen",                "animationHotKeys",         "macroHotKeys",
    "",
};

const char* const hotKeyGroupDisplayNames[hkgCount] = {
    "global",          "part bin window",         "color bin window",      "color bin menu",
    "color bin wheel", "edit session",            "edit window",           "edit placement control",
    "editing rotation pin", "editing movement pin", "editing selection center pin",
    "path point interaction", "source window",    "menu window",           "menu bar",
    "menus",           "animation",               "macros",                "",
};

namespace {

constexpr char modifierSeparator = '+';

// Which modifiers each combination holds, indexed by the combination.
struct TModifierFlags {
    bool ctrl, alt, shift;
};
// Entry order has to match THotKeyModifiers: entry 3 is SHIFT alone, not CTRL with ALT as bit
// flags would give.
constexpr TModifierFlags modifierFlags[hotKeyModifierCount] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
    {true, false, true},   {true, true, false},  {false, true, true},  {true, true, true},
};

// The text of a key index; empty past the named keys.
TWideString keyText(int keyIndex)
{
    if (keyIndex < 0 || keyIndex >= keyIndexNone) return TWideString();
    if (keyIndex < keyIndexFirstDigit) return TWideString(std::wstring(1, wchar_t(L'A' + keyIndex)));
    if (keyIndex < keyIndexFirstChar) {
        return TWideString(std::wstring(1, wchar_t(L'0' + keyIndex - keyIndexFirstDigit)));
    }
    // Index 44 counts as a character: hotKeyChars holds nine, indexes 36 to 44, and the ninth, the
    // backquote, takes the slot of the empty name at position 0.
    if (keyIndex <= keyIndexFirstNamed) {
        return TWideString(std::wstring(1, wchar_t(hotKeyChars[keyIndex - keyIndexFirstChar])));
    }
    return TWideString(keyNames[keyIndex - keyIndexFirstNamed]);
}

// The key index of the last part of a key text (upper case), or keyIndexNone.
int keyIndexOf(const TWideString& part)
{
    if (part.length() == 1) {
        const int keyIndex = keyIndexOfChar(static_cast<char32_t>(part[0]));
        if (keyIndex != keyIndexNone) return keyIndex;
    }
    const std::string name = part.toUTF8();
    // Position 0 is skipped because its index, 44, belongs to the backquote.
    for (int i = 1; i < keyNameCount; i++) {
        if (name == keyNames[i]) return keyIndexFirstNamed + i;
    }
    return keyIndexNone;
}

// The parts of a key text between the "+" signs, trimmed and upper-cased,
// empty ones dropped; a text ending in "+" names the + key last.
std::vector<TWideString> keyTextParts(const TWideString& text)
{
    std::vector<TWideString> parts;
    TWideString part;
    auto flush = [&]() {
        part.trim();
        part.setCase(1);
        if (!part.isEmpty()) parts.push_back(part);
        part = TWideString();
    };
    for (wchar_t c : text.text) {
        if (c == modifierSeparator) {
            flush();
        } else {
            part.text.push_back(c);
        }
    }
    flush();
    // The loop uses up the separators, so the + key is added back here: CTRL++ leaves only CTRL
    // until this line. back() needs a non-empty text, which str2HotKey checks first.
    if (text.text.back() == modifierSeparator) parts.emplace_back("+");
    return parts;
}

}  // namespace

int keyIndexOfChar(char32_t upper)
{
    if (upper >= U'A' && upper <= U'Z') return static_cast<int>(upper - U'A');
    if (upper >= U'0' && upper <= U'9') return keyIndexFirstDigit + static_cast<int>(upper - U'0');
    // strchr also matches the terminating zero, which would turn character 0 into index 45, UP.
    // The limit of 128 keeps the narrowing cast from mapping a larger character onto a listed one,
    // as U+012B onto +.
    if (upper != 0 && upper < 128) {
        const char* at = std::strchr(hotKeyChars, static_cast<char>(upper));
        if (at) return keyIndexFirstChar + static_cast<int>(at - hotKeyChars);
    }
    return keyIndexNone;
}

bool isValidHotKey(int code) { return code >= 0 && code < noHotKey; }

namespace {

// Codes outside the valid range (a script may store anything) hold no modifier.
const TModifierFlags& flagsOf(int code)
{
    // The check also protects the table access, since a negative code leaves a negative remainder:
    // -1 % 8 is -1.
    return modifierFlags[isValidHotKey(code) ? hotKeyModifiers(code) : hkmNone];
}

}  // namespace

bool hotKeyHasCtrl(int code) { return flagsOf(code).ctrl; }
bool hotKeyHasAlt(int code) { return flagsOf(code).alt; }
bool hotKeyHasShift(int code) { return flagsOf(code).shift; }

// The integer division drops the old combination before the new one is added: 201 (CTRL+Z) with
// only shift set becomes 25 * 8 + 3 = 203. noHotKey stays at 680 or above, so it still names no
// key.
int setHotKeyModifiers(int code, bool ctrl, bool alt, bool shift)
{
    for (int combination = 0; combination < hotKeyModifierCount; combination++) {
        const TModifierFlags& flags = modifierFlags[combination];
        if (flags.ctrl == ctrl && flags.alt == alt && flags.shift == shift) {
            return hotKeyIndex(code) * hotKeyModifierCount + combination;
        }
    }
    return code;
}

TWideString hotKey2Str(int code, bool brackets, bool lowerCase)
{
    if (!isValidHotKey(code)) return TWideString();
    TWideString text = keyText(hotKeyIndex(code));
    // Prefixes go on in reverse, so CTRL ends up in front: code 508 is index 63 with combination 4
    // and gives CTRL+SHIFT+F01.
    if (hotKeyHasShift(code)) text = TWideString("SHIFT+") + text;
    if (hotKeyHasAlt(code)) text = TWideString("ALT+") + text;
    if (hotKeyHasCtrl(code)) text = TWideString("CTRL+") + text;
    if (lowerCase) text.setCase(-1);
    if (brackets) text = TWideString("[") + text + TWideString("]");
    return text;
}

int str2HotKey(const TWideString& text)
{
    if (text.isEmpty()) return noHotKey;
    const std::vector<TWideString> parts = keyTextParts(text);
    if (parts.empty()) return noHotKey;
    const int keyIndex = keyIndexOf(parts.back());
    if (keyIndex == keyIndexNone) return noHotKey;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    // Modifiers may come in any order and repeat; an earlier part that is no modifier is ignored,
    // so A+B gives the code of B.
    for (const TWideString& part : parts) {
        const std::string word = part.toUTF8();
        ctrl = ctrl || word == "CTRL";
        alt = alt || word == "ALT";
        shift = shift || word == "SHIFT";
    }
    return setHotKeyModifiers(keyIndex * hotKeyModifierCount, ctrl, alt, shift);
}

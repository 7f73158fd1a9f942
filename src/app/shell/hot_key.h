#pragma once
// Hot key codes and their text form. A code is the key index times 8 plus the
// modifier combination; the text form ("CTRL+SHIFT+F01") is what the hot key
// file, the hot key dialog, scripts and menu captions use.
#include "app/shell/input_event.h"
#include "base/wide_string.h"

// The modifier combination: the low three bits of a code read as one number,
// not as bit flags.
enum THotKeyModifiers : int {
    hkmNone = 0,
    hkmCtrl = 1,
    hkmAlt = 2,
    hkmShift = 3,
    hkmCtrlShift = 4,
    hkmCtrlAlt = 5,
    hkmAltShift = 6,
    hkmCtrlAltShift = 7,
};
constexpr int hotKeyModifierCount = 8;

// Key indexes: letters A-Z, digits 0-9, nine characters, then the named keys.
constexpr int keyIndexFirstDigit = 26;
constexpr int keyIndexFirstChar = 36;
constexpr int keyIndexFirstNamed = 44;   // plus the position in the key name table
constexpr int keyIndexNone = 85;
// The characters with a key index of their own, in key index order from 36.
inline constexpr char hotKeyChars[] = "+-*/\\='\"`";

// Positions 1 to 40 of the key name table are the named keys; 0 is empty.
constexpr int keyNameCount = 41;
// Positions of the named keys that text input reads.
enum TNamedKey : int { nkIns = 9, nkDel = 10, nkEnter = 14, nkEsc = 15, nkBack = 17 };
extern const char* const keyNames[keyNameCount];

// The hot key groups under which action lists keep their keys in the file.
enum THotKeyGroup : int {
    hkgGlobal = 0,
    hkgPartBinWin,
    hkgColBinWin,
    hkgColBinMenu,
    hkgColBinWheel,
    hkgEditSes,
    hkgEditWin,
    hkgEditWinPlacement,
    hkgEditWinPinRotMode,
    hkgEditWinPinMovMode,
    hkgEditWinPinCenMode,
    hkgPathPoint,
    hkgSrcWin,
    hkgMenuWin,
    hkgMenuBarWin,
    hkgMenuOpen,
    hkgAnimation,
    hkgMacro,
    hkgNone,   // the list's keys are not stored
    hkgCount
};
// The group's name in the hot key file and the name the hot key dialog shows;
// both empty for hkgNone.
extern const char* const hotKeyGroupFileNames[hkgCount];
extern const char* const hotKeyGroupDisplayNames[hkgCount];

// The key index of an upper-case letter, digit or one of hotKeyChars;
// keyIndexNone for any other character.
int keyIndexOfChar(char32_t upper);

// Whether the code names a key: 0 to 679.
bool isValidHotKey(int code);
inline int hotKeyIndex(int code) { return code / hotKeyModifierCount; }
inline int hotKeyModifiers(int code) { return code % hotKeyModifierCount; }
bool hotKeyHasCtrl(int code);
bool hotKeyHasAlt(int code);
bool hotKeyHasShift(int code);
// The code with the same key index and the combination of the three flags.
int setHotKeyModifiers(int code, bool ctrl, bool alt, bool shift);

// The text of a code, modifiers in the order CTRL, ALT, SHIFT before the key;
// empty for the code without a key. lowerCase lowers A-Z, brackets encloses
// the text in "[" and "]".
TWideString hotKey2Str(int code, bool brackets, bool lowerCase);
// The code of a text ("ctrl + z", "CTRL++"), or noHotKey for an empty text,
// an unknown key name or a text of modifiers only.
int str2HotKey(const TWideString& text);

/*
 * Maps wxWidgets key codes to table positions and keypad characters. Both functions try a
 * contiguous range by arithmetic first, then search a small constant table, and give 0 when
 * neither matches.
 */
#include "app/shell/canvas_key_codes.h"

#include <wx/defs.h>

#include <array>
#include <utility>

namespace {

constexpr int functionKeyCount = 12;
// F1 to F12 take positions 19 to 30, the gap that namedKeys leaves between WXK_TAB at 18 and
// WXK_NUMPAD_UP at 31.
constexpr int firstFunctionKeyIndex = 19;

// Named keys other than the function keys, in key name table order.
constexpr std::array<std::pair<int, int>, 28> namedKeys{{
    {WXK_UP, 1},           {WXK_DOWN, 2},         {WXK_LEFT, 3},           {WXK_RIGHT, 4},
    {WXK_PAGEUP, 5},       {WXK_PAGEDOWN, 6},     {WXK_HOME, 7},           {WXK_END, 8},
    {WXK_INSERT, 9},       {WXK_DELETE, 10},      {WXK_SNAPSHOT, 11},      {WXK_SCROLL, 12},
    {WXK_PAUSE, 13},       {WXK_RETURN, 14},      {WXK_ESCAPE, 15},        {WXK_SPACE, 16},
    {WXK_BACK, 17},        {WXK_TAB, 18},         {WXK_NUMPAD_UP, 31},     {WXK_NUMPAD_DOWN, 32},
    {WXK_NUMPAD_LEFT, 33}, {WXK_NUMPAD_RIGHT, 34}, {WXK_NUMPAD_PAGEUP, 35}, {WXK_NUMPAD_PAGEDOWN, 36},
    {WXK_NUMPAD_HOME, 37}, {WXK_NUMPAD_END, 38},  {WXK_NUMPAD_INSERT, 39}, {WXK_NUMPAD_DELETE, 40},
}};

// Keypad codes missing here, such as WXK_NUMPAD_ENTER, give 0.
constexpr std::array<std::pair<int, char32_t>, 5> keypadOperators{{
    {WXK_NUMPAD_MULTIPLY, U'*'},
    {WXK_NUMPAD_ADD, U'+'},
    {WXK_NUMPAD_SUBTRACT, U'-'},
    {WXK_NUMPAD_DECIMAL, U'.'},
    {WXK_NUMPAD_DIVIDE, U'/'},
}};

}  // namespace

int keyCodeToKeyIndex(int code)
{
    // Relies on consecutive function key codes: WXK_F5 gives 19 + 4 = 23, while WXK_F13 falls
    // through to the table and ends at 0.
    if (code >= WXK_F1 && code < WXK_F1 + functionKeyCount) return firstFunctionKeyIndex + (code - WXK_F1);
    for (const auto& [keyCode, index] : namedKeys) {
        if (keyCode == code) return index;
    }
    return 0;
}

char32_t keypadCharacter(int keyCode)
{
    // WXK_NUMPAD7 lies 7 above WXK_NUMPAD0 and so gives '7'.
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9) return U'0' + static_cast<char32_t>(keyCode - WXK_NUMPAD0);
    for (const auto& [code, character] : keypadOperators) {
        if (code == keyCode) return character;
    }
    return 0;
}

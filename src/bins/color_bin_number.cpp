/*
 * Filters a colour number as it is typed and turns the finished text into a code.
 */
#include "bins/color_bin_number.h"

namespace {

bool hasHexPrefix(const TWideString& text) { return text.length() >= 2 && text[1] == L'x'; }

}  // namespace

bool appendColorNumberChar(TWideString& text, char32_t c)
{
    if (c >= U'0' && c <= U'9') {
        text += static_cast<wchar_t>(c);
    } else if ((c == U'x' || c == U'X') && text == TWideString("0")) {
        // Stored in lower case whichever was typed, since hasHexPrefix looks for that alone.
        text += L'x';
    } else if (hasHexPrefix(text) && ((c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F'))) {
        // After "0x1" a typed f gives "0x1F"; after "1" it is refused.
        text += static_cast<wchar_t>(c >= U'a' ? c - U'a' + U'A' : c);
    } else {
        return false;
    }
    return true;
}

unsigned parseColorNumber(const TWideString& text)
{
    TWideString trimmed = text;
    trimmed.trim();
    // Takes "0X" as well, which appendColorNumberChar does not produce but other text may hold.
    if (trimmed.length() >= 2 && trimmed[0] == L'0' && (trimmed[1] == L'x' || trimmed[1] == L'X')) {
        return trimmed.subStr(2).toUInt(0, true);
    }
    return trimmed.toUInt(0, false);
}

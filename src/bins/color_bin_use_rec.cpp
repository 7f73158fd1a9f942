/*
 * Checks, reads and writes the "code:time" lines of colour use records. isRecordLine is the strict
 * test, while the constructor turns even a bad line into a record, so a caller that must tell them
 * apart has to test first.
 */
#include "bins/color_bin_use_rec.h"

#include <algorithm>
#include <cwctype>

#include "base/wide_string_list.h"
#include "bins/color_bin_event.h"

namespace {

// Decimal, or hexadecimal behind "0x".
bool readColorCode(const TWideString& text, unsigned& code)
{
    if (text.startsWith("0x", true)) return text.subStr(2).parseUInt(&code, true);
    return text.parseUInt(&code);
}

// Digits of the base only, at least one.
bool isColorBinNumber(const std::wstring& text, bool hex)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [hex](wchar_t c) {
        return hex ? std::iswxdigit(static_cast<wint_t>(c)) != 0 : c >= L'0' && c <= L'9';
    });
}

}  // namespace

// "16", "0x1F:120" and "16:-5" pass; "1:2:3" has too many parts and "0x" alone has no digits.
bool TColorBinUseRec::isRecordLine(const TWideString& line)
{
    TWideStringList parts;
    parts.split(line, TWideString(":"), true);
    constexpr int partsOfRecord = 2;
    if (parts.isEmpty() || parts.count() > partsOfRecord) return false;
    const TWideString& code = parts[0];
    const bool hex = code.startsWith("0x", true);
    if (!isColorBinNumber(hex ? code.subStr(2).text : code.text, hex)) return false;
    if (parts.count() < partsOfRecord) return true;
    const std::wstring& time = parts[1].text;
    return isColorBinNumber(time.starts_with(L'-') ? time.substr(1) : time, false);
}

TColorBinUseRec::TColorBinUseRec(const TWideString& line) : code(colorBinNoCode), timeStamp(0)
{
    TWideStringList parts;
    parts.split(line, TWideString(":"), true);
    unsigned read = 0;
    if (parts.count() > 0 && readColorCode(parts[0], read)) code = static_cast<int>(read);
    if (parts.count() > 1) parts[1].toTime(timeStamp, false);
}

TWideString TColorBinUseRec::toLine() const
{
    // Through unsigned, a code with the top bit set is written without a minus sign: 0x80000000
    // becomes 2147483648, which isRecordLine accepts.
    return TWideString(static_cast<unsigned>(code)) + TWideString(":") + TWideString(timeStamp);
}

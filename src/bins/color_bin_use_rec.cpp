#include "bins/color_bin_use_rec.h"

#include "base/wide_string_list.h"
#include "bins/color_bin_event.h"

namespace {

// Decimal, or hexadecimal behind "0x".
bool readColorCode(const TWideString& text, unsigned& code)
{
    if (text.startsWith("0x", true)) return text.subStr(2).parseUInt(&code, true);
    return text.parseUInt(&code);
}

}  // namespace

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
    return TWideString(static_cast<unsigned>(code)) + TWideString(":") + TWideString(timeStamp);
}

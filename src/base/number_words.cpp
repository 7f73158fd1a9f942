#include "base/number_words.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/number_parser.h"

namespace {

// Scans the word at pos with the parser and moves pos behind it and its
// blanks: missing when no word is left, read only when the scan took the
// whole word and found a digit.
int scanWord(const TWideString& text, int& pos, TNumberParser& parser)
{
    const wchar_t* s = text.text.data();
    const size_t n = text.text.size();
    size_t i = static_cast<size_t>(std::max(pos, 0));
    while (i < n && isNumberBlank(s[i])) ++i;
    if (i >= n) return nwMissing;
    const size_t taken = i + static_cast<size_t>(parser.feed(s + i, static_cast<int>(n - i)));
    size_t end = taken;
    while (end < n && !isNumberBlank(s[end])) ++end;
    const bool whole = end == taken && parser.hasNumber();
    while (end < n && isNumberBlank(s[end])) ++end;
    pos = static_cast<int>(end);
    return whole ? nwRead : nwMalformed;
}

template <typename T>
int readRealWord(const TWideString& text, int& pos, T& out, T def)
{
    TNumberParser parser(false, true);
    int result = scanWord(text, pos, parser);
    const T value = result == nwRead ? static_cast<T>(parser.getDouble()) : def;
    // A value beyond the field's range would be an infinity, which has no text to be written as.
    if (!std::isfinite(value)) result = nwMalformed;
    out = result == nwRead ? value : def;
    return result;
}

}  // namespace

int readUIntWord(const TWideString& text, int& pos, unsigned& out, unsigned def)
{
    TNumberParser parser(true, false);
    int result = scanWord(text, pos, parser);
    if (result == nwRead && (parser.intOverflow || parser.intPart > std::numeric_limits<unsigned>::max())) {
        result = nwMalformed;
    }
    out = result == nwRead ? static_cast<unsigned>(parser.intPart) : def;
    return result;
}

int readFloatWord(const TWideString& text, int& pos, float& out, float def)
{
    return readRealWord(text, pos, out, def);
}

int readDoubleWord(const TWideString& text, int& pos, double& out, double def)
{
    return readRealWord(text, pos, out, def);
}

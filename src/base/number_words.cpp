#include "base/number_words.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/number_parser.h"

namespace {

// Powers of ten that doubles hold exactly, as far as a plain word needs them.
constexpr double plainPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Digits of a plain word: any 15 decimal digits stay below 2^53, so the
// significand is an exact double and one division rounds it correctly.
constexpr int maxPlainDigits = 15;
constexpr int maxPlainUIntDigits = 9;   // below 2^32 whatever the digits
constexpr int noPoint = -1;

bool isDigit(wchar_t c) { return static_cast<uint32_t>(c) - L'0' < 10u; }

// Where the blanks in front of the word at pos end; n when only blanks are left.
size_t wordStart(const wchar_t* s, size_t n, int pos)
{
    size_t i = static_cast<size_t>(std::max(pos, 0));
    while (i < n && isNumberBlank(s[i])) ++i;
    return i;
}

// Moves pos behind the blanks from i on.
void skipBlanks(const wchar_t* s, size_t n, size_t i, int& pos)
{
    while (i < n && isNumberBlank(s[i])) ++i;
    pos = static_cast<int>(i);
}

// Nearly every number of an LDraw file is a plain word: an optional minus and
// at most 15 decimal digits with at most one point among them, ended by a
// blank or the end of the text. Such a word is read here directly, to the
// value the general scanner gives it; false (nothing changed) for any other
// word, which the general scanner then reads.
bool readPlainReal(const wchar_t* s, size_t n, int& pos, double& value)
{
    size_t i = wordStart(s, n, pos);
    const bool negative = i < n && s[i] == L'-';
    if (negative) ++i;
    uint64_t significand = 0;
    int digits = 0;
    int point = noPoint;
    for (; i < n; ++i) {
        const wchar_t c = s[i];
        if (isDigit(c)) {
            significand = significand * 10 + static_cast<uint64_t>(c - L'0');
            ++digits;
        } else if (c == L'.' && point == noPoint) {
            point = digits;
        } else {
            break;
        }
    }
    if (digits == 0 || digits > maxPlainDigits || (i < n && !isNumberBlank(s[i]))) return false;
    const int fractionDigits = point == noPoint ? 0 : digits - point;
    value = static_cast<double>(significand) / plainPowers[fractionDigits];
    if (negative) value = -value;
    skipBlanks(s, n, i, pos);
    return true;
}

// The plain unsigned word: decimal digits alone, few enough for 32 bits.
bool readPlainUInt(const wchar_t* s, size_t n, int& pos, unsigned& value)
{
    size_t i = wordStart(s, n, pos);
    const size_t first = i;
    unsigned result = 0;
    for (; i < n && isDigit(s[i]); ++i) result = result * 10 + static_cast<unsigned>(s[i] - L'0');
    const size_t digits = i - first;
    if (digits == 0 || digits > maxPlainUIntDigits || (i < n && !isNumberBlank(s[i]))) return false;
    value = result;
    skipBlanks(s, n, i, pos);
    return true;
}

// Scans the word at pos with the parser and moves pos behind it and its
// blanks: missing when no word is left, read only when the scan took the
// whole word and found a digit.
int scanWord(const TWideString& text, int& pos, TNumberParser& parser)
{
    const wchar_t* s = text.text.data();
    const size_t n = text.text.size();
    const size_t i = wordStart(s, n, pos);
    if (i >= n) return nwMissing;
    const size_t taken = i + static_cast<size_t>(parser.feed(s + i, static_cast<int>(n - i)));
    size_t end = taken;
    while (end < n && !isNumberBlank(s[end])) ++end;
    const bool whole = end == taken && parser.hasNumber();
    skipBlanks(s, n, end, pos);
    return whole ? nwRead : nwMalformed;
}

template <typename T>
int readRealWord(const TWideString& text, int& pos, T& out, T def)
{
    double plain = 0;
    if (readPlainReal(text.text.data(), text.text.size(), pos, plain)) {
        // Fifteen digits stay far inside a float's range.
        out = static_cast<T>(plain);
        return nwRead;
    }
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
    if (readPlainUInt(text.text.data(), text.text.size(), pos, out)) return nwRead;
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

#include "base/number_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Powers of ten that doubles hold exactly.
constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int maxExactPower = 22;
constexpr int maxSigDigits = 19;  // 10^19 - 1 still fits an unsigned 64-bit value
constexpr uint64_t maxExactSignificand = uint64_t{1} << 53;
// Beyond this any non-zero significand overflows or underflows anyway.
constexpr uint64_t maxExponent = 100000;

}  // namespace

// Adds one decimal digit of the integer part or the fraction to the
// significand: leading zeros only move the scale, digits beyond the 19th are
// rounded into the last kept one.
inline void TNumberParser::addSignificant(int digit, bool fraction)
{
    if (sigDigits == 0 && digit == 0) {
        if (fraction) --sigScale;
    } else if (sigDigits < maxSigDigits) {
        significand = significand * 10 + static_cast<uint64_t>(digit);
        ++sigDigits;
        if (fraction) --sigScale;
    } else {
        if (!fraction) ++sigScale;
        if (!sigRounded && digit >= 5) ++significand;
        sigRounded = true;
    }
}

inline void TNumberParser::addIntDigit(int digit, unsigned base)
{
    // Both steps always run: the wrapped value still holds the low digits.
    const bool mulWrapped = __builtin_mul_overflow(intPart, uint64_t{base}, &intPart);
    const bool addWrapped = __builtin_add_overflow(intPart, static_cast<uint64_t>(digit), &intPart);
    intOverflow = intOverflow || mulWrapped || addWrapped;
}

bool TNumberParser::feed(wchar_t c)
{
    if (c >= L'a' && c <= L'z') c -= 32;
    if (c == L'E' && !intMode) {
        state = 3;
        return true;
    }
    int digit;
    if (c >= L'0' && c <= L'9') {
        digit = c - L'0';
    } else if (c >= L'A' && c <= L'F') {
        if (!hex) return false;
        digit = c - L'A' + 10;
    } else {
        digit = -1;
    }
    if (digit >= 0) {
        if (state == 0) state = 1;
        if (state == 3) {
            expPart = expPart * 10 + static_cast<uint64_t>(digit);
            ++expDigits;
            return true;
        }
        const bool fraction = state == 2;
        if (fraction) {
            ++fracDigits;
        } else {
            addIntDigit(digit, hex ? 16 : 10);
            ++intDigits;
        }
        if (!intMode) addSignificant(digit, fraction);
        return true;
    }
    switch (c) {
    case L'-':
        if (!allowSign) return false;
        if (state == 0) {
            negative = true;
            state = 1;
            return true;
        }
        if (state == 3 && !negExponent) {
            negExponent = true;
            return true;
        }
        return false;
    case L'.':
    case L',':
        if (intMode || hex || state > 1) return false;
        state = 2;
        return true;
    case L'X':
    case L'#':
        if (!intMode) return false;
        if (state == 0) {
            hex = true;
            state = 1;
            return true;
        }
        // "0x": the zero was only the prefix.
        if (state == 1 && c == L'X' && intDigits == 1 && intPart == 0) {
            intDigits = 0;
            hex = true;
            return true;
        }
        return false;
    case L' ':
    case L'\t':
    case L'\n':
    case L'\r':
        return state == 0;
    default:
        return false;
    }
}

int TNumberParser::feed(const wchar_t* chars, int size)
{
    int i = 0;
    while (i < size) {
        const wchar_t c = chars[i];
        // Decimal digits of the integer part or the fraction and the blank
        // that ends a number take the short way; everything else goes through
        // the full rules.
        if (c >= L'0' && c <= L'9' && !hex && state != 3) {
            if (state == 0) state = 1;
            const bool fraction = state == 2;
            const int first = i;
            for (wchar_t d; i < size && (d = chars[i]) >= L'0' && d <= L'9'; ++i) {
                const int digit = d - L'0';
                if (!fraction) addIntDigit(digit, 10);
                if (!intMode) addSignificant(digit, fraction);
            }
            (fraction ? fracDigits : intDigits) += i - first;
            continue;
        }
        if (c == L' ' && state != 0) break;
        if (!feed(c)) break;
        ++i;
    }
    return i;
}

double TNumberParser::getDouble() const
{
    double value = 0.0;
    if (significand != 0) {
        const int64_t exp = static_cast<int64_t>(std::min(expPart, maxExponent));
        const int64_t scale = sigScale + (negExponent ? -exp : exp);
        if (significand <= maxExactSignificand && scale >= -maxExactPower && scale <= maxExactPower) {
            // Both operands are exact, so the one rounding gives the nearest double.
            const auto sig = static_cast<double>(significand);
            value = scale < 0 ? sig / exactPowers[-scale] : sig * exactPowers[scale];
        } else {
            char buffer[48];
            const int n = std::snprintf(buffer, sizeof buffer, "%llue%lld",
                                        static_cast<unsigned long long>(significand),
                                        static_cast<long long>(scale));
            const auto result = std::from_chars(buffer, buffer + n, value);
            if (result.ec == std::errc::result_out_of_range) {
                value = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
            }
        }
    }
    return negative ? -value : value;
}

int64_t TNumberParser::getInt() const
{
    return static_cast<int64_t>(negative ? uint64_t{0} - intPart : intPart);
}

#pragma once
// TNumberParser: the one character scanner behind every number read from text.
//
// Grammar (one pass, characters fed one at a time, feed is false at the first
// character that cannot continue the number):
//   blanks* ['-'] digits ['.'|',' digits] ['E' ['-'] digits]   (real mode)
//   blanks* ['-'] ['#'|'x'|'0x'] digits                        (integer mode)
// Both '.' and ',' are decimal separators, there is no '+', the exponent minus
// may stand before or after its digits, and hexadecimal digits exist only in
// integer mode. Nothing depends on the locale.
#include <cstdint>

struct TNumberParser {
    // Integer value (wraps around beyond 64 bits, as integer texts may;
    // intOverflow tells that it did).
    uint64_t intPart = 0;
    // Exponent digits.
    uint64_t expPart = 0;
    // Up to 19 significant decimal digits of integer part and fraction, and
    // the power of ten that scales them; keeps doubles exact to the last bit.
    uint64_t significand = 0;
    int sigDigits = 0;
    int sigScale = 0;
    bool sigRounded = false;  // the first digit beyond the kept ones was seen
    int intDigits = 0;
    int fracDigits = 0;
    int expDigits = 0;
    int state = 0;  // 0 before the number, 1 integer part, 2 fraction, 3 exponent
    bool intMode = false;
    bool allowSign = false;
    bool negative = false;
    bool negExponent = false;
    bool hex = false;
    bool intOverflow = false;

    TNumberParser(bool intMode, bool allowSign, bool hex = false)
        : intMode(intMode), allowSign(allowSign), hex(hex)
    {
    }

    // True when c continues the number.
    bool feed(wchar_t c);
    // True when at least one digit was read.
    bool hasNumber() const { return intDigits > 0 || fracDigits > 0 || expDigits > 0; }
    // The value, correctly rounded from the digits read.
    double getDouble() const;
    // intPart, negated when negative (cut to the caller's width by the caller).
    int64_t getInt() const;

    // Feeds chars[0 .. size) until one does not continue the number; returns
    // how many were taken.
    int feed(const wchar_t* chars, int size);

private:
    void addSignificant(int digit, bool fraction);
    // intPart = intPart * base + digit, noting a wrap in intOverflow.
    void addIntDigit(int digit, unsigned base);
};

// Space, tab, line feed and carriage return, the blanks around number words, as
// one bit test: this runs for every character around every number read.
constexpr uint64_t numberBlankBits = (1ULL << L' ') | (1ULL << L'\t') | (1ULL << L'\n') | (1ULL << L'\r');
constexpr bool isNumberBlank(wchar_t c) { return c >= 0 && c <= L' ' && ((numberBlankBits >> c) & 1) != 0; }

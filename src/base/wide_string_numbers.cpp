// TWideString: reading and writing numbers, vectors and matrices.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <locale>

#include "base/matrix.h"
#include "base/number_parser.h"
#include "base/number_text.h"
#include "base/vec3d.h"
#include "base/vec3f.h"
#include "base/vec4f.h"
#include "base/wide_string.h"

namespace {

// The decimal point of the standard output stream's locale, read once at
// start-up (the classic "." unless the program changed the locale before).
const wchar_t streamDecimalPoint = static_cast<unsigned char>(
    std::use_facet<std::numpunct<char>>(std::cout.getloc()).decimal_point());

// A number beyond the range of its field (1e400, or 1e39 for a float) would
// become an infinity, which has no text to be written back as: it is read as
// a malformed number instead.
template <typename T>
bool finiteValue(const TNumberParser& parser, T& out)
{
    const T value = static_cast<T>(parser.getDouble());
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

template <typename T>
bool finiteOrDefault(bool ok, const TNumberParser& parser, T& out, T def)
{
    ok = ok && finiteValue(parser, out);
    if (!ok) out = def;
    return ok;
}

TNumberParser scanText(const std::wstring& text, bool intMode, bool allowSign, bool hex = false)
{
    TNumberParser parser(intMode, allowSign, hex);
    parser.feed(text.data(), static_cast<int>(text.size()));
    return parser;
}

// Scans the word at pos as a number and moves pos behind the word and the
// blanks after it, as cutWord would remove them. The scanner stops at a blank
// anyway, so scanning in place reads exactly what a copy of the word would give.
bool readNumber(const std::wstring& text, size_t& pos, TNumberParser& parser)
{
    const wchar_t* s = text.data();
    const size_t n = text.size();
    size_t i = pos;
    while (i < n && isNumberBlank(s[i])) ++i;
    if (i >= n) return false;  // no word: nothing is consumed
    size_t end = i + static_cast<size_t>(parser.feed(s + i, static_cast<int>(n - i)));
    while (end < n && !isNumberBlank(s[end])) ++end;
    while (end < n && isNumberBlank(s[end])) ++end;
    pos = end;
    return parser.hasNumber();
}

// Takes the first word off the text (with the blanks around it) and scans it.
bool cutNumber(std::wstring& text, TNumberParser& parser)
{
    size_t end = 0;
    const bool ok = readNumber(text, end, parser);
    text.erase(0, end);
    return ok;
}

// readNumber with the int position of the public read operations.
bool readNumberAt(const std::wstring& text, int& pos, TNumberParser& parser)
{
    const size_t start = static_cast<size_t>(std::max(pos, 0));
    size_t at = start;
    const bool ok = readNumber(text, at, parser);
    if (at != start) pos = static_cast<int>(at);
    return ok;
}

// Largest magnitude the fixed-decimal path splits into an unsigned 64-bit
// integer part; larger values (and non-finite ones) go through to_chars.
constexpr double maxSplitValue = 18446744073709549568.0;  // 2^64 - 2048

constexpr uint64_t powersOfTen[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL};
constexpr int maxDecimals = 15;

void appendAscii(std::wstring& out, const char* first, const char* last)
{
    for (; first != last; ++first) out += static_cast<wchar_t>(*first);
}

// Writes "[-]int[.frac]": frac holds the fraction digits (possibly empty),
// already cut or padded as wanted; trailing zeros go when trimZeros.
void appendParts(std::wstring& out, bool negative, std::string_view intDigits, std::string_view frac,
                 bool trimZeros, wchar_t point)
{
    if (trimZeros) {
        const size_t last = frac.find_last_not_of('0');
        frac = last == std::string_view::npos ? std::string_view() : frac.substr(0, last + 1);
    }
    const bool zero = intDigits == "0" && frac.find_first_not_of('0') == std::string_view::npos;
    if (negative && !zero) out += L'-';
    appendAscii(out, intDigits.data(), intDigits.data() + intDigits.size());
    if (!frac.empty()) {
        out += point;
        appendAscii(out, frac.data(), frac.data() + frac.size());
    }
}

// Free mode: the shortest fixed-notation text that reads back to the value.
void appendShortest(std::wstring& out, double value, bool trimZeros, wchar_t point)
{
    char buffer[400];  // the longest fixed form of a double is about 330 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed);
    const std::string_view digits(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t dot = digits.find('.');
    std::string frac(dot == std::string_view::npos ? std::string_view() : digits.substr(dot + 1));
    if (!trimZeros && !frac.empty() && frac.size() < maxDecimals) frac.resize(maxDecimals, '0');
    appendParts(out, value < 0, digits.substr(0, dot), frac, trimZeros, point);
}

// Fixed mode for values the integer split cannot hold: the standard
// formatter's digits with the same zero and sign rules.
void appendLarge(std::wstring& out, double value, int decimals, bool trimZeros, wchar_t point)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed, decimals);
    const std::string_view digits(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t dot = digits.find('.');
    const std::string_view frac =
        dot == std::string_view::npos ? std::string_view() : digits.substr(dot + 1);
    appendParts(out, value < 0, digits.substr(0, dot), frac, trimZeros, point);
}

void appendDouble(std::wstring& out, double value, int decimals, bool useDot, bool trimZeros)
{
    const wchar_t point = useDot ? L'.' : streamDecimalPoint;
    if (decimals < 0) {
        if (std::isfinite(value)) {
            appendShortest(out, value, trimZeros, point);
        } else {
            appendLarge(out, value, 0, true, point);
        }
        return;
    }
    const int d = std::min(decimals, maxDecimals);
    const double a = std::fabs(value);
    if (!(a <= maxSplitValue)) {
        appendLarge(out, value, d, trimZeros, point);
        return;
    }
    uint64_t intPart;
    uint64_t frac = 0;
    if (d == 0) {
        intPart = static_cast<uint64_t>(std::round(a));  // halves away from zero
    } else {
        intPart = static_cast<uint64_t>(a);
        const double scaled = std::round((a - static_cast<double>(intPart)) *
                                         static_cast<double>(powersOfTen[d]));
        frac = static_cast<uint64_t>(scaled);
        if (frac >= powersOfTen[d]) {
            ++intPart;
            frac = 0;
        }
    }
    char intBuffer[24];
    const auto intEnd = std::to_chars(intBuffer, intBuffer + sizeof intBuffer, intPart).ptr;
    char fracBuffer[maxDecimals];
    for (int i = d - 1; i >= 0; --i) {
        fracBuffer[i] = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    appendParts(out, value < 0, std::string_view(intBuffer, static_cast<size_t>(intEnd - intBuffer)),
                std::string_view(fracBuffer, static_cast<size_t>(d)), trimZeros, point);
}

// Digits of value in base 10 or as upper-case hexadecimal, padded and prefixed.
template <class T>
TWideString integerText(T value, int mode, int width)
{
    const bool hexMode = mode >= 1 && mode <= 3;
    char buffer[32];
    const char* end;
    if (hexMode) {
        end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::make_unsigned_t<T>>(value), 16).ptr;
    } else {
        end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    }
    TWideString result;
    if (mode == 2) result.text = L"0x";
    if (mode == 3) result.text = L"#";
    const int digits = static_cast<int>(end - buffer);
    if (width > digits) result.text.append(static_cast<size_t>(width - digits), L'0');
    for (const char* p = buffer; p != end; ++p) {
        result.text += static_cast<wchar_t>(*p >= 'a' ? *p - 32 : *p);
    }
    return result;
}

}  // namespace

// --- parsing ---

int TWideString::toInt(int def, bool hex) const
{
    const TNumberParser parser = scanText(text, true, true, hex);
    return parser.hasNumber() ? static_cast<int>(parser.getInt()) : def;
}

unsigned TWideString::toUInt(unsigned def, bool hex) const
{
    const TNumberParser parser = scanText(text, true, false, hex);
    return parser.hasNumber() ? static_cast<unsigned>(parser.intPart) : def;
}

bool TWideString::parseUInt(unsigned* out, bool hex) const
{
    const TNumberParser parser = scanText(text, true, false, hex);
    if (out) *out = parser.hasNumber() ? static_cast<unsigned>(parser.intPart) : 0;
    return parser.hasNumber();
}

int TWideString::toByte(int def) const
{
    const TNumberParser parser = scanText(text, true, false);
    return parser.hasNumber() && parser.intPart < 256 ? static_cast<int>(parser.intPart) : def;
}

double TWideString::toDouble(double def) const
{
    const TNumberParser parser = scanText(text, false, true);
    double value = def;
    return parser.hasNumber() && finiteValue(parser, value) ? value : def;
}

bool TWideString::parseDouble(double& out, double def) const
{
    const TNumberParser parser = scanText(text, false, true);
    const bool ok = parser.hasNumber() && finiteValue(parser, out);
    if (!ok) out = def;
    return ok;
}

bool TWideString::toTime(int64_t& out, bool nowOnFail) const
{
    const TNumberParser parser = scanText(text, true, false);
    // A time beyond the signed range would read as a negative one, which is
    // written as text that no longer reads as a time.
    if (parser.hasNumber() && parser.intPart != 0 && parser.intPart <= uint64_t{INT64_MAX}) {
        out = static_cast<int64_t>(parser.intPart);
        return true;
    }
    out = nowOnFail ? static_cast<int64_t>(std::time(nullptr)) : 0;
    return false;
}

int64_t TWideString::toTime(bool nowOnFail) const
{
    int64_t out;
    toTime(out, nowOnFail);
    return out;
}

TVec4f TWideString::toVec4f(bool withW, const TVec4f* defs) const
{
    TWideString copy(*this);
    TVec4f result;
    copy.cutVec4f(result, withW, defs);
    return result;
}

TVec3d TWideString::toVec3d(const TVec3d* defs) const
{
    TWideString copy(*this);
    TVec3d result;
    copy.cutVec3d(result, defs);
    return result;
}

namespace {

void resetPosition(TMatrix& m)
{
    m[12] = m[13] = m[14] = 0.0;
    m[3] = m[7] = m[11] = 0.0;
    m[15] = 1.0;
}

}  // namespace

TMatrix TWideString::toMatrix(bool withPos, bool withOri, const TMatrix* defs) const
{
    TMatrix result = defs ? *defs : TMatrix();
    TWideString rest(*this);
    rest.trim(true, true);
    if (rest.text.empty()) {
        if (withPos && !withOri) result.stripOri();
        if (withOri && !withPos) resetPosition(result);
        return result;
    }
    if (withPos) {
        rest.cutDouble(result[12]);
        rest.cutDouble(result[13]);
        rest.cutDouble(result[14]);
        if (!withOri) result.stripOri();
    }
    if (withOri) {
        double v[9];
        for (double& x : v) rest.cutDouble(x);
        result.setOriABC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        if (!withPos) resetPosition(result);
    }
    return result;
}

// --- cutting ---

bool TWideString::cutInt(int& out, int def)
{
    TNumberParser parser(true, true);
    const bool ok = cutNumber(text, parser);
    out = ok ? static_cast<int>(parser.getInt()) : def;
    return ok;
}

bool TWideString::cutUInt(unsigned& out, unsigned def)
{
    TNumberParser parser(true, false);
    const bool ok = cutNumber(text, parser);
    out = ok ? static_cast<unsigned>(parser.intPart) : def;
    return ok;
}

bool TWideString::cutFloat(float& out, float def)
{
    TNumberParser parser(false, true);
    const bool ok = cutNumber(text, parser);
    return finiteOrDefault(ok, parser, out, def);
}

bool TWideString::cutDouble(double& out, double def)
{
    TNumberParser parser(false, true);
    const bool ok = cutNumber(text, parser);
    return finiteOrDefault(ok, parser, out, def);
}

bool TWideString::cutVec3f(TVec3f& out, const TVec3f* defs)
{
    const TVec3f d = defs ? *defs : TVec3f();
    // Every component is cut, so one bad number does not shift the next ones.
    const bool okX = cutFloat(out.x, d.x);
    const bool okY = cutFloat(out.y, d.y);
    const bool okZ = cutFloat(out.z, d.z);
    return okX && okY && okZ;
}

bool TWideString::cutVec4f(TVec4f& out, bool withW, const TVec4f* defs)
{
    const TVec4f d = defs ? *defs : TVec4f(0.0f, 0.0f, 0.0f, 1.0f);
    const bool okX = cutFloat(out.x, d.x);
    const bool okY = cutFloat(out.y, d.y);
    const bool okZ = cutFloat(out.z, d.z);
    bool okW = true;
    if (withW) {
        okW = cutFloat(out.w, d.w);
    } else {
        out.w = d.w;
    }
    return okX && okY && okZ && okW;
}

bool TWideString::cutVec3d(TVec3d& out, const TVec3d* defs)
{
    const TVec3d d = defs ? *defs : TVec3d();
    const bool okX = cutDouble(out.x, d.x);
    const bool okY = cutDouble(out.y, d.y);
    const bool okZ = cutDouble(out.z, d.z);
    return okX && okY && okZ;
}

bool TWideString::readUInt(int& pos, unsigned& out, unsigned def) const
{
    TNumberParser parser(true, false);
    const bool ok = readNumberAt(text, pos, parser);
    out = ok ? static_cast<unsigned>(parser.intPart) : def;
    return ok;
}

bool TWideString::readFloat(int& pos, float& out, float def) const
{
    TNumberParser parser(false, true);
    const bool ok = readNumberAt(text, pos, parser);
    return finiteOrDefault(ok, parser, out, def);
}

bool TWideString::readDouble(int& pos, double& out, double def) const
{
    TNumberParser parser(false, true);
    const bool ok = readNumberAt(text, pos, parser);
    return finiteOrDefault(ok, parser, out, def);
}

// --- formatting ---

TWideString::TWideString(double value, int decimals, bool useDot, bool trimZeros)
{
    appendDouble(text, value, decimals, useDot, trimZeros);
}

void TWideString::addDouble(double value, int decimals, bool useDot, bool trimZeros)
{
    appendDouble(text, value, decimals, useDot, trimZeros);
}

TWideString::TWideString(int value, int mode, int width) : TWideString(intToStr(value, mode, width)) {}

TWideString::TWideString(unsigned value, int mode, int width)
    : TWideString(uintToStr(value, mode, width))
{
}

TWideString::TWideString(int64_t value) : TWideString(int64ToStr(value)) {}

void TWideString::addInt(int value) { text += intToStr(value).text; }

void TWideString::addUInt(unsigned value) { text += uintToStr(value).text; }

TWideString intToStr(int value, int mode, int width) { return integerText(value, mode, width); }

TWideString uintToStr(unsigned value, int mode, int width) { return integerText(value, mode, width); }

TWideString int64ToStr(int64_t value, int mode, int width) { return integerText(value, mode, width); }

TWideString vec4fToStr(const TVec4f& v, bool withW, int decimals, bool useDot, bool trimZeros,
                       bool brackets)
{
    TWideString result;
    if (brackets) result.text += L'[';
    const float parts[] = {v.x, v.y, v.z, v.w};
    for (int i = 0; i < (withW ? 4 : 3); ++i) {
        if (i > 0) result.text += L' ';
        result.addDouble(parts[i], decimals, useDot, trimZeros);
    }
    if (brackets) result.text += L']';
    return result;
}

TWideString matrixToStr(const TMatrix& m, bool withPos, bool withOri, int decimals, bool useDot,
                        bool trimZeros, bool brackets)
{
    // Position first, then the orientation in LDraw order a b c d e f g h i.
    static constexpr int posIndex[] = {12, 13, 14};
    static constexpr int oriIndex[] = {0, 4, 8, 1, 5, 9, 2, 6, 10};
    TWideString result;
    auto group = [&](const int* index, int count) {
        for (int i = 0; i < count; ++i) {
            if (i % 3 == 0) {
                if (!result.text.empty()) result.text += L' ';
                if (brackets) result.text += L'[';
            } else {
                result.text += L' ';
            }
            result.addDouble(m[index[i]], decimals, useDot, trimZeros);
            if (brackets && i % 3 == 2) result.text += L']';
        }
    };
    if (withPos) group(posIndex, 3);
    if (withOri) group(oriIndex, 9);
    return result;
}

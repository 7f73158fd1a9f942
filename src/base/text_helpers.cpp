/*
 * Formats and parses short texts: C strings on one side, sizes, versions and base-62 numbers as
 * wide text on the other. The functions keep no state between calls. The two base-62 directions
 * depend on the same digit order.
 */
#include "base/text_helpers.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string strFormat(const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the full text would have had, so the value serves only to
    // detect an error; the buffer is terminated even when the text was cut.
    const int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return written < 0 ? std::string() : std::string(buffer);
}

std::string repeatChar(char c, int n)
{
    return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string();
}

void assignCStr(char*& slot, const char* text)
{
    if (!text || !*text) {
        std::free(slot);
        slot = nullptr;
        return;
    }
    const size_t size = std::strlen(text) + 1;
    // realloc takes a null slot as a plain allocation and leaves the old block valid when it
    // fails, so the slot is overwritten only after the check.
    void* block = std::realloc(slot, size);
    if (!block) {
        return;  // the slot keeps its old text
    }
    slot = static_cast<char*>(block);
    std::memcpy(slot, text, size);
}

int strCompareNull(const char* a, const char* b)
{
    if (!a || !b) {
        // With a null a and a non-null b this is 0 - 1 = -1; two nulls give 0.
        return (a != nullptr) - (b != nullptr);
    }
    return std::strcmp(a, b);
}

bool isWhiteSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}

TWideString byteSizeToStr(int32_t bytes, int decimals)
{
    static const char* const units[] = {"Bytes", "KiB", "MiB", "GiB"};
    double size = bytes;
    int unit = 0;
    // A negative count never enters the loop and stays in "Bytes". The largest int32 is just below
    // 2 GiB, so three divisions are enough.
    while (size >= 1024.0 && unit < 3) {
        size /= 1024.0;
        ++unit;
    }
    TWideString result(size, decimals, false, true);
    result.append(" ");
    result.append(units[unit]);
    return result;
}

void strToVersion(TVersion& version, const TWideString& text)
{
    const int dot = text.findChar(L'.');
    // Without a dot the minor number keeps whatever the caller had in it.
    if (dot < 0) {
        version.major = text.toInt(0);
        return;
    }
    if (dot > 0) {
        version.major = text.subStr(0, dot).toInt(0);
    }
    TWideString minor = text.subStr(dot + 1);
    // The cut takes everything from the last zero on, not just trailing zeros: "4.605" gives minor
    // 6.
    const int lastZero = minor.findCharRev(L'0');
    if (lastZero >= 0) {
        minor.del(lastZero, -1);
    }
    version.minor = minor.toInt(0);
}

TWideString versionToStr(const TVersion& version)
{
    TWideString result(version.major);
    result.append(".");
    result.addInt(version.minor);
    return result;
}

namespace {

constexpr char base62Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The offsets 10 and 36 must match the order of base62Digits, or written numbers would not read
// back.
uint64_t base62DigitValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'A' && c <= L'Z') {
        return c - L'A' + 10;
    }
    if (c >= L'a' && c <= L'z') {
        return c - L'a' + 36;
    }
    return 0;
}

}  // namespace

TWideString uint64ToBase62(uint64_t value)
{
    std::wstring digits;
    // The remainders come out lowest digit first, so each goes in front: 62 gives "0", then "10".
    for (; value > 0; value /= 62) {
        digits.insert(digits.begin(), static_cast<wchar_t>(base62Digits[value % 62]));
    }
    return TWideString(std::move(digits));
}

void base62ToUInt64(uint64_t& value, const TWideString& text)
{
    uint64_t sum = 0;
    uint64_t weight = 1;
    // Runs from the lowest digit up: "1A" gives 10 * 1 + 1 * 62 = 72.
    for (int i = text.length() - 1; i >= 0; --i) {
        sum += base62DigitValue(text[i]) * weight;
        weight *= 62;
    }
    value = sum;
}

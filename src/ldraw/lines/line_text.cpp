#include "ldraw/lines/line_text.h"

#include <cstring>
#include <memory>

namespace {

// Flags in the low bits of the storage address (the storage is aligned for
// its 32-bit count, so they are free).
constexpr uintptr_t ownedFlag = 1;    // a heap block of the text's own
constexpr uintptr_t packedFlag = 2;   // two characters per byte
constexpr uintptr_t flagBits = ownedFlag | packedFlag;

using TCount = uint32_t;
constexpr size_t countBytes = sizeof(TCount);

// ---- packed form: the characters of numbers and the blanks between them ----

constexpr char packedChars[] = "0123456789 -.\t";
constexpr int noCode = -1;
// Packed text ends with this code instead of carrying a count.
constexpr unsigned char endCode = 0x0F;
constexpr unsigned nibbleBits = 4;
constexpr unsigned char nibbleMask = 0x0F;

// The code of each ASCII character in packedChars, noCode for the others:
// every character of every line goes through it, so it is a table.
constexpr int asciiCount = 128;
struct TCodeTable {
    signed char codes[asciiCount];
    constexpr TCodeTable() : codes()
    {
        for (signed char& code : codes) code = noCode;
        for (int i = 0; packedChars[i]; i++) codes[static_cast<unsigned char>(packedChars[i])] = static_cast<signed char>(i);
    }
};
constexpr TCodeTable codeTable;

// The code of a character packable() accepted.
unsigned packedCode(wchar_t c)
{
    return static_cast<unsigned>(codeTable.codes[c]);
}

// The packed characters are "-" to "9" but "/", the blank and the tab. The
// test runs over every character of every line loaded, so it is written as
// comparisons the compiler can do several characters at a time.
constexpr uint32_t firstRunChar = L'-';
constexpr uint32_t runLength = L'9' - L'-';

constexpr bool isPackedChar(uint32_t c)
{
    return (c - firstRunChar <= runLength && c != L'/') || c == L' ' || c == L'\t';
}

static_assert([] {
    for (uint32_t c = 0; c < asciiCount; c++) {
        if (isPackedChar(c) != (codeTable.codes[c] != noCode)) return false;
    }
    return true;
}(), "isPackedChar and the code table name the same characters");


size_t packedSize(size_t chars)
{
    return (chars + 2) / 2;   // the characters and the end code
}

// ---- byte form: UTF-8 sequences, extended to every 32-bit value ----

constexpr uint32_t asciiEnd = 0x80;
constexpr uint32_t continuationBits = 6;
constexpr unsigned char continuationMark = 0x80;
constexpr unsigned char continuationMask = 0x3F;
// The first byte of a sequence of n bytes (n = 2..7) carries n leading one bits.
constexpr int maxSequence = 7;

// Bytes of the sequence for one character: 1 for ASCII, else the shortest
// form of the classic scheme that holds the value (up to 36 bits of payload).
int sequenceLength(uint32_t c)
{
    if (c < asciiEnd) return 1;
    int length = 2;
    // A sequence of n bytes carries 5 * n + 1 bits (7 - n in the first byte,
    // 6 in each other).
    while (length < maxSequence && (c >> (5 * length + 1)) != 0) length++;
    return length;
}

char* encodeChar(uint32_t c, char* out)
{
    const int length = sequenceLength(c);
    if (length == 1) {
        *out++ = static_cast<char>(c);
        return out;
    }
    for (int i = length - 1; i > 0; i--) {
        out[i] = static_cast<char>(continuationMark | (c & continuationMask));
        c >>= continuationBits;
    }
    const unsigned lead = (0xFF00u >> length) & 0xFFu;
    out[0] = static_cast<char>(lead | c);
    return out + length;
}

// Reads one character encoded by encodeChar; at is advanced behind it.
wchar_t decodeChar(const unsigned char* bytes, size_t& at)
{
    const unsigned char lead = bytes[at++];
    if (lead < asciiEnd) return static_cast<wchar_t>(lead);
    int length = 2;
    while (length < maxSequence && (lead & (0x80u >> length))) length++;
    uint32_t c = lead & (0x7Fu >> length);
    for (int i = 1; i < length; i++) c = (c << continuationBits) | (bytes[at++] & continuationMask);
    return static_cast<wchar_t>(c);
}

size_t byteSize(const TWideString& text)
{
    size_t total = 0;
    for (const wchar_t c : text.text) total += static_cast<size_t>(sequenceLength(static_cast<uint32_t>(c)));
    return total;
}

// Walks the stored characters in order, handing each to visit; stops early
// when visit answers false. Answers whether the walk went to the end.
template <class Visit>
bool visitChars(uintptr_t data, Visit visit)
{
    const auto* storage = reinterpret_cast<const unsigned char*>(data & ~flagBits);
    if (data & packedFlag) {
        for (size_t i = 0;; i++) {
            const unsigned code = (storage[i / 2] >> (i % 2 ? nibbleBits : 0)) & nibbleMask;
            if (code == endCode) return true;
            if (!visit(static_cast<wchar_t>(packedChars[code]))) return false;
        }
    }
    TCount count = 0;
    std::memcpy(&count, storage, countBytes);
    const unsigned char* chars = storage + countBytes;
    size_t at = 0;
    for (TCount i = 0; i < count; i++) {
        if (!visit(decodeChar(chars, at))) return false;
    }
    return true;
}

}  // namespace

TLineText::TLayout TLineText::layoutOf(const TWideString& text)
{
    const size_t count = text.text.size();
    if (count == 0) return {};
    // One pass the compiler does several characters at a time: whether every
    // character packs, and whether any lies beyond ASCII.
    const wchar_t* chars = text.text.data();
    uint32_t outside = 0;
    uint32_t bits = 0;
    for (size_t i = 0; i < count; i++) {
        const auto c = static_cast<uint32_t>(chars[i]);
        outside |= static_cast<uint32_t>(!isPackedChar(c));
        bits |= c;
    }
    if (outside == 0) return {tfPacked, packedSize(count)};
    if (bits < asciiEnd) return {tfAscii, countBytes + count};
    return {tfEncoded, countBytes + byteSize(text)};
}

void TLineText::place(const TWideString& text, const TLayout& layout, char* storage)
{
    release();
    data = 0;
    if (layout.form == tfEmpty) return;
    const size_t count = text.text.size();
    const wchar_t* chars = text.text.data();
    auto* bytes = reinterpret_cast<unsigned char*>(storage);
    uintptr_t flags = 0;
    if (layout.form == tfPacked) {
        size_t i = 0;
        for (; i + 1 < count; i += 2) {
            bytes[i / 2] = static_cast<unsigned char>(packedCode(chars[i]) | packedCode(chars[i + 1]) << nibbleBits);
        }
        // The last character, if one is left, shares its byte with the end code.
        bytes[i / 2] = i < count ? static_cast<unsigned char>(packedCode(chars[i]) | endCode << nibbleBits) : endCode;
        flags = packedFlag;
    } else {
        const auto stored = static_cast<TCount>(count);
        std::memcpy(bytes, &stored, countBytes);
        char* out = storage + countBytes;
        if (layout.form == tfAscii) {
            // The byte form of ASCII is the characters themselves.
            for (size_t i = 0; i < count; i++) out[i] = static_cast<char>(chars[i]);
        } else {
            for (size_t i = 0; i < count; i++) out = encodeChar(static_cast<uint32_t>(chars[i]), out);
        }
    }
    data = reinterpret_cast<uintptr_t>(storage) | flags;
}

void TLineText::assign(const TWideString& text)
{
    const TLayout layout = layoutOf(text);
    if (layout.bytes == 0) {
        clear();
        return;
    }
    // operator new aligns for any type, so the flag bits stay free.
    auto storage = std::make_unique<char[]>(layout.bytes);
    place(text, layout, storage.get());
    storage.release();
    data |= ownedFlag;
}

void TLineText::clear()
{
    release();
    data = 0;
}

void TLineText::release()
{
    if (data & ownedFlag) delete[] reinterpret_cast<char*>(data & ~flagBits);
    data &= ~ownedFlag;
}

TWideString TLineText::wide() const
{
    TWideString out;
    if (data == 0) return out;
    visitChars(data, [&out](wchar_t c) {
        out.text.push_back(c);
        return true;
    });
    return out;
}

bool TLineText::equals(const TWideString& other) const
{
    if (data == 0) return other.isEmpty();
    size_t at = 0;
    const size_t length = other.text.size();
    const bool same = visitChars(data, [&](wchar_t c) { return at < length && other.text[at++] == c; });
    return same && at == length;
}

#include "base/utf8_decoder.h"

#include <cstdint>
#include <cstring>

namespace {

// Length of the sequence a lead byte starts, 0 when the byte cannot start one
// (continuation bytes, C0/C1 which would only give overlong forms, F5-FF).
constexpr int leadLength(unsigned char b)
{
    if (b < 0x80) return 1;
    if (b < 0xC2) return 0;
    if (b < 0xE0) return 2;
    if (b < 0xF0) return 3;
    if (b < 0xF5) return 4;
    return 0;
}

// Whether the second byte of a sequence is valid after its lead byte. The
// ranges exclude overlong forms (E0, F0), surrogates (ED) and values above
// U+10FFFF (F4).
constexpr bool validSecond(unsigned char lead, unsigned char b)
{
    switch (lead) {
    case 0xE0: return b >= 0xA0 && b <= 0xBF;
    case 0xED: return b >= 0x80 && b <= 0x9F;
    case 0xF0: return b >= 0x90 && b <= 0xBF;
    case 0xF4: return b >= 0x80 && b <= 0x8F;
    default: return (b & 0xC0) == 0x80;
    }
}

constexpr bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

wchar_t combine(const unsigned char* s, int n)
{
    switch (n) {
    case 2: return static_cast<wchar_t>(((s[0] & 0x1F) << 6) | (s[1] & 0x3F));
    case 3:
        return static_cast<wchar_t>(((s[0] & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
    default:
        return static_cast<wchar_t>(((s[0] & 0x07) << 18) | ((s[1] & 0x3F) << 12) |
                                    ((s[2] & 0x3F) << 6) | (s[3] & 0x3F));
    }
}

// Length of the valid sequence at s (available bytes: avail >= 1), 0 when the
// first byte does not start a valid sequence, -1 when the bytes so far are a
// valid but incomplete start.
int sequenceAt(const unsigned char* s, size_t avail)
{
    const int n = leadLength(s[0]);
    if (n <= 1) return n;
    for (int i = 1; i < n; ++i) {
        if (static_cast<size_t>(i) >= avail) return -1;
        if (i == 1 ? !validSecond(s[0], s[1]) : !isContinuation(s[i])) return 0;
    }
    return n;
}

}  // namespace

void TUTF8Decoder::givePendingBack(std::wstring& out)
{
    for (int i = 0; i < received; ++i) out += static_cast<wchar_t>(bytes[i]);
    received = 0;
}

void TUTF8Decoder::feed(unsigned char byte, std::wstring& out)
{
    if (received > 0) {
        const bool fits = received == 1 ? validSecond(bytes[0], byte) : isContinuation(byte);
        if (fits) {
            bytes[received++] = byte;
            if (received == expected) {
                out += combine(bytes, expected);
                received = 0;
            }
            return;
        }
        // The pending bytes are no character: give them back one by one and
        // read this byte afresh.
        givePendingBack(out);
    }
    const int n = leadLength(byte);
    if (n <= 1) {
        out += static_cast<wchar_t>(byte);
        return;
    }
    bytes[0] = byte;
    received = 1;
    expected = n;
}

void TUTF8Decoder::feed(const char* data, size_t size, std::wstring& out)
{
    size_t i = 0;
    // Complete a sequence left over from the previous block byte by byte.
    while (i < size && received > 0) feed(static_cast<unsigned char>(data[i++]), out);
    if (i == size) return;

    const auto* s = reinterpret_cast<const unsigned char*>(data) + i;
    const size_t n = size - i;
    // Never more characters than bytes: size once, write through a pointer.
    const size_t base = out.size();
    out.resize(base + n);
    wchar_t* dst = out.data() + base;
    size_t k = 0;
    while (k < n) {
        // ASCII runs eight bytes at a time.
        while (k + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, s + k, 8);
            if (word & 0x8080808080808080ULL) break;
            for (int j = 0; j < 8; ++j) dst[j] = s[k + j];
            dst += 8;
            k += 8;
        }
        if (k >= n) break;
        const unsigned char b = s[k];
        if (b < 0x80) {
            *dst++ = b;
            ++k;
            continue;
        }
        const int len = sequenceAt(s + k, n - k);
        if (len > 0) {
            *dst++ = combine(s + k, len);
            k += len;
        } else if (len == 0) {
            *dst++ = b;
            ++k;
        } else {
            // A valid start cut by the end of the block: keep it pending.
            received = static_cast<int>(n - k);
            expected = leadLength(b);
            std::memcpy(bytes, s + k, received);
            break;
        }
    }
    out.resize(dst - out.data());
}

void TUTF8Decoder::flush(std::wstring& out) { givePendingBack(out); }

void TUTF8Decoder::decode(const char* data, size_t size, std::wstring& out)
{
    TUTF8Decoder decoder;
    decoder.feed(data, size, out);
    decoder.flush(out);
}

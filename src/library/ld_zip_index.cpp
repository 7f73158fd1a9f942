#include "library/ld_zip_index.h"

#include <algorithm>
#include <cstdint>

#include "base/utf8_decoder.h"

namespace {

// Folding A-Z only keeps the order of the UTF-8 bytes the order of the
// characters: no byte of a multi-byte sequence lies in the ASCII range.
constexpr unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

constexpr uint64_t everyByte(unsigned char value) { return 0x0101010101010101ULL * value; }

// Eight bytes of text with A-Z folded, ordered so that comparing the words
// compares the bytes in text order.
uint64_t foldedWord(const char* bytes)
{
    // Read first byte highest, which compilers turn into one load.
    uint64_t word = 0;
    for (size_t i = 0; i < sizeof(word); i++) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    // Each byte's high bit tells whether its low seven bits lie in A-Z; bytes
    // with the high bit set (UTF-8 sequences) are never letters.
    const uint64_t low7 = word & everyByte(0x7F);
    const uint64_t atLeastA = low7 + everyByte(0x80 - 'A');
    const uint64_t beyondZ = low7 + everyByte(0x80 - 'Z' - 1);
    const uint64_t upper = atLeastA & ~beyondZ & ~word & everyByte(0x80);
    word |= upper >> 2;  // 0x80 >> 2 is the case bit 0x20
    return word;
}

}  // namespace

void TLDZipIndex::start(std::vector<TLDZipEntry>&& entries)
{
    directory = std::move(entries);
    size_t nameBytes = 0;
    for (const TLDZipEntry& entry : directory) nameBytes += entry.rawName.size();
    records.clear();
    records.reserve(directory.size());
    names.clear();
    names.reserve(nameBytes);
}

bool TLDZipIndex::add(uint32_t position, std::string_view name)
{
    if (names.size() + name.size() > UINT32_MAX) return false;
    records.push_back({static_cast<uint32_t>(names.size()), static_cast<uint32_t>(name.size()), position});
    names.append(name);
    return true;
}

void TLDZipIndex::sort()
{
    // Names the same but for case keep the archive's order.
    std::sort(records.begin(), records.end(), [this](const TRecord& a, const TRecord& b) {
        const int order = compareFolded(std::string_view(names).substr(a.nameOffset, a.nameLength),
                                        std::string_view(names).substr(b.nameOffset, b.nameLength));
        return order != 0 ? order < 0 : a.entry < b.entry;
    });
}

std::string_view TLDZipIndex::nameBytes(int index) const
{
    const TRecord& record = records[static_cast<size_t>(index)];
    return std::string_view(names).substr(record.nameOffset, record.nameLength);
}

TWideString TLDZipIndex::name(int index) const
{
    const std::string_view bytes = nameBytes(index);
    TWideString result;
    TUTF8Decoder::decode(bytes.data(), bytes.size(), result.text);
    return result;
}

int TLDZipIndex::compareFolded(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    // Eight bytes at a time while both names have them: sorting the index is
    // most of the time it takes to open an archive.
    for (; i + sizeof(uint64_t) <= n; i += sizeof(uint64_t)) {
        const uint64_t left = foldedWord(a.data() + i);
        const uint64_t right = foldedWord(b.data() + i);
        if (left != right) return left < right ? -1 : 1;
    }
    for (; i < n; i++) {
        const unsigned char left = fold(static_cast<unsigned char>(a[i]));
        const unsigned char right = fold(static_cast<unsigned char>(b[i]));
        if (left != right) return left < right ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool TLDZipIndex::startsWithFolded(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && compareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

int TLDZipIndex::lowerBound(std::string_view key) const
{
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compareFolded(nameBytes(middle), key) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

int TLDZipIndex::find(std::string_view key) const
{
    const int index = lowerBound(key);
    return index < count() && compareFolded(nameBytes(index), key) == 0 ? index : -1;
}

bool TLDZipIndex::toKey(const TWideString& name, std::string& key)
{
    // The encoder would drop such a character from the key.
    constexpr uint32_t beyondUnicode = 0x110000;
    for (const wchar_t c : name.text) {
        if (static_cast<uint32_t>(c) >= beyondUnicode) return false;
    }
    key = name.toUTF8();
    return true;
}

int TLDZipIndex::find(const TWideString& key) const
{
    std::string bytes;
    return toKey(key, bytes) ? find(std::string_view(bytes)) : -1;
}

int TLDZipIndex::skipPrefix(int from, std::string_view prefix) const
{
    int low = from;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (startsWithFolded(nameBytes(middle), prefix)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

#include "library/ld_zip_index.h"

#include <algorithm>
#include <cstdint>

#include "base/utf8_decoder.h"

namespace {

// Folding A-Z only keeps the order of the UTF-8 bytes the order of the
// characters: no byte of a multi-byte sequence lies in the ASCII range.
constexpr unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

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
    // Archives list their entries mostly in order already; a stable sort
    // keeps the archive's order for names that differ in case alone.
    std::stable_sort(records.begin(), records.end(), [this](const TRecord& a, const TRecord& b) {
        return compareFolded(std::string_view(names).substr(a.nameOffset, a.nameLength),
                             std::string_view(names).substr(b.nameOffset, b.nameLength)) < 0;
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
    // Names share long stretches spelled alike ("ldraw/parts/"): equal bytes
    // are skipped at memory speed, and only a difference is folded.
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (true) {
        i = static_cast<size_t>(std::mismatch(a.begin() + i, a.begin() + n, b.begin() + i).first - a.begin());
        if (i == n) break;
        const unsigned char left = fold(static_cast<unsigned char>(a[i]));
        const unsigned char right = fold(static_cast<unsigned char>(b[i]));
        if (left != right) return left < right ? -1 : 1;
        i++;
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

#include "library/ld_zip_index.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cstdint>

#include "base/utf8_decoder.h"

namespace {

// Folding A-Z only keeps the order of the UTF-8 bytes the order of the
// characters: no byte of a multi-byte sequence lies in the ASCII range.
constexpr unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

constexpr uint64_t everyByte(unsigned char value) { return 0x0101010101010101ULL * value; }

constexpr size_t wordBytes = sizeof(uint64_t);
// The rank of a name that goes on behind the key.
constexpr uint32_t continues = wordBytes + 1;

// Groups from this size on are sorted by distributing them byte by byte: a
// group of an archive's names holds long runs of equal keys (all of
// complete.zip starts with one of a handful of eight-byte keys), on which a
// comparing sort spends most of its time telling equal keys apart by entry.
constexpr size_t minRadixGroup = 256;
constexpr int bucketCount = 256;
constexpr unsigned byteBits = 8;
// The rank is the least significant digit, then the key's bytes from its last.
constexpr int digitCount = 1 + wordBytes;

// Up to eight bytes of text with A-Z folded, the first byte highest and
// missing bytes zero, so that comparing the words compares the bytes in text
// order.
uint64_t foldedWord(const char* bytes, size_t count)
{
    uint64_t word = 0;
    for (size_t i = 0; i < wordBytes; i++) {
        word = word << 8 | (i < count ? static_cast<unsigned char>(bytes[i]) : 0);
    }
    // Each byte's high bit tells whether its low seven bits lie in A-Z; bytes
    // with the high bit set (UTF-8 sequences) are never letters.
    const uint64_t low7 = word & everyByte(0x7F);
    const uint64_t atLeastA = low7 + everyByte(0x80 - 'A');
    const uint64_t beyondZ = low7 + everyByte(0x80 - 'Z' - 1);
    const uint64_t upper = atLeastA & ~beyondZ & ~word & everyByte(0x80);
    return word | upper >> 2;  // 0x80 >> 2 is the case bit 0x20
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
    TRecord record;
    record.nameOffset = static_cast<uint32_t>(names.size());
    record.nameLength = static_cast<uint32_t>(name.size());
    record.entry = position;
    records.push_back(record);
    names.append(name);
    return true;
}

void TLDZipIndex::sort()
{
    // Names sorted eight folded bytes at a time, each group of names that
    // agree so far on its own: the long stretches names share ("ldraw/parts/")
    // are looked at once per name, not once per comparison. A list of groups
    // rather than recursion, as an archive chooses how long its names are.
    std::vector<TGroup> pending{{0, records.size(), 0}};
    std::vector<TRecord> scratch;
    while (!pending.empty()) {
        const TGroup group = pending.back();
        pending.pop_back();
        sortGroup(group, pending, scratch);
    }
}

void TLDZipIndex::sortGroup(const TGroup& group, std::vector<TGroup>& pending, std::vector<TRecord>& scratch)
{
    if (group.last - group.first < 2) return;
    const auto first = records.begin() + static_cast<std::ptrdiff_t>(group.first);
    const auto last = records.begin() + static_cast<std::ptrdiff_t>(group.last);
    for (auto record = first; record != last; ++record) {
        const size_t left = record->nameLength - group.depth;
        record->key = foldedWord(names.data() + record->nameOffset + group.depth, std::min(left, wordBytes));
        record->rank = left > wordBytes ? continues : static_cast<uint32_t>(left);
    }
    // Names that all agree in these eight bytes as well (every name of
    // complete.zip starts with "ldraw/pa") need no sorting by them.
    const bool allAlike = std::all_of(first, last, [&](const TRecord& record) {
        return record.key == first->key && record.rank == continues;
    });
    if (allAlike) {
        pending.push_back({group.first, group.last, group.depth + wordBytes});
        return;
    }
    // A name that ends inside the key sorts before the longer ones of the same
    // key (it is their prefix); names the same but for case keep the
    // archive's order.
    if (group.last - group.first >= minRadixGroup) {
        radixSort(group.first, group.last, scratch);
    } else {
        std::sort(first, last, [](const TRecord& a, const TRecord& b) {
            if (a.key != b.key) return a.key < b.key;
            if (a.rank != b.rank) return a.rank < b.rank;
            return a.entry < b.entry;
        });
    }
    for (auto run = first; run != last;) {
        const auto runEnd = std::find_if(run, last, [&](const TRecord& record) {
            return record.key != run->key || record.rank != run->rank;
        });
        if (run->rank == continues && runEnd - run > 1) {
            pending.push_back({static_cast<size_t>(run - records.begin()), static_cast<size_t>(runEnd - records.begin()),
                               group.depth + wordBytes});
        }
        run = runEnd;
    }
}

void TLDZipIndex::radixSort(size_t first, size_t last, std::vector<TRecord>& scratch)
{
    // Every digit's counts in one pass; a digit all records share needs no
    // pass of its own. Each pass is stable, and the records of a group come in
    // archive order, so equal keys stay in that order.
    const auto begin = records.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = records.begin() + static_cast<std::ptrdiff_t>(last);
    const auto digitOf = [](const TRecord& record, int digit) -> size_t {
        return digit == 0 ? record.rank : (record.key >> (byteBits * (digit - 1))) & (bucketCount - 1);
    };
    std::vector<std::array<size_t, bucketCount>> counts(digitCount);
    for (auto record = begin; record != end; ++record) {
        for (int digit = 0; digit < digitCount; digit++) counts[digit][digitOf(*record, digit)]++;
    }
    const size_t size = last - first;
    scratch.resize(size);
    // Each pass distributes from one place into the other; the records come
    // back to their own place at the end.
    TRecord* from = &*begin;
    TRecord* to = scratch.data();
    for (int digit = 0; digit < digitCount; digit++) {
        std::array<size_t, bucketCount>& count = counts[digit];
        if (std::find(count.begin(), count.end(), size) != count.end()) continue;
        size_t start = 0;
        for (size_t& bucket : count) start += std::exchange(bucket, start);
        for (size_t i = 0; i < size; i++) to[count[digitOf(from[i], digit)]++] = from[i];
        std::swap(from, to);
    }
    if (from != &*begin) std::copy(from, from + size, begin);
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
    // Eight bytes at a time while both names have them.
    for (; i + wordBytes <= n; i += wordBytes) {
        const uint64_t left = foldedWord(a.data() + i, wordBytes);
        const uint64_t right = foldedWord(b.data() + i, wordBytes);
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

#pragma once
// The files of a zip archive in memory (the LDraw parts library ships as one),
// for the tests and benchmarks that go over a whole library. Header-only, on
// zlib alone: the model's tests link neither the toolkit nor anything above
// the model, and the model's own zip reader is what some of them test, so the
// archive is read here independently of it.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vornik::test {

struct TZipEntry {
    std::string name;   // path inside the archive, '/' separated
    std::string bytes;  // the uncompressed content
};

namespace zip_layout {

// The records of the zip format that a plain archive (no ZIP64, no
// encryption) is read through: the end record locates the central directory,
// whose entries locate each file's local header and data.
constexpr uint32_t endSignature = 0x06054b50;
constexpr size_t endSize = 22;
constexpr size_t endCountAt = 10;
constexpr size_t endDirOffsetAt = 16;
constexpr size_t maxCommentSize = 0xffff;

constexpr uint32_t dirSignature = 0x02014b50;
constexpr size_t dirSize = 46;
constexpr size_t dirMethodAt = 10;
constexpr size_t dirCrcAt = 16;
constexpr size_t dirPackedSizeAt = 20;
constexpr size_t dirSizeAt = 24;
constexpr size_t dirNameLengthAt = 28;
constexpr size_t dirExtraLengthAt = 30;
constexpr size_t dirCommentLengthAt = 32;
constexpr size_t dirLocalOffsetAt = 42;

constexpr uint32_t localSignature = 0x04034b50;
constexpr size_t localSize = 30;
constexpr size_t localNameLengthAt = 26;
constexpr size_t localExtraLengthAt = 28;

constexpr uint32_t methodStored = 0;
constexpr uint32_t methodDeflated = 8;

// The little-endian number of `width` bytes at `at`; the caller has checked
// that they are inside the archive.
inline uint32_t number(const std::string& archive, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; i--) value = (value << 8) | static_cast<unsigned char>(archive[at + i]);
    return value;
}

// The raw deflate stream inflated to exactly `size` bytes; false when it is
// damaged or of another length.
inline bool inflateTo(const char* packed, size_t packedSize, size_t size, std::string& out)
{
    out.assign(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed));
    stream.avail_in = static_cast<uInt>(packedSize);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(size);
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = (result == Z_STREAM_END || (result == Z_BUF_ERROR && size == 0)) && stream.total_out == size;
    inflateEnd(&stream);
    return whole;
}

// The entry of the central directory at `at` read into `entry`, and `at`
// moved past it; false when the archive is damaged there.
inline bool readEntry(const std::string& archive, size_t& at, TZipEntry& entry, size_t& localOffset)
{
    if (at + dirSize > archive.size() || number(archive, at, 4) != dirSignature) return false;
    const uint32_t method = number(archive, at + dirMethodAt, 2);
    const uint32_t crc = number(archive, at + dirCrcAt, 4);
    const size_t packedSize = number(archive, at + dirPackedSizeAt, 4);
    const size_t size = number(archive, at + dirSizeAt, 4);
    const size_t nameLength = number(archive, at + dirNameLengthAt, 2);
    localOffset = number(archive, at + dirLocalOffsetAt, 4);
    const size_t next = at + dirSize + nameLength + number(archive, at + dirExtraLengthAt, 2) +
                        number(archive, at + dirCommentLengthAt, 2);
    if (next > archive.size()) return false;
    entry.name = archive.substr(at + dirSize, nameLength);
    at = next;

    if (localOffset + localSize > archive.size() || number(archive, localOffset, 4) != localSignature) return false;
    const size_t data = localOffset + localSize + number(archive, localOffset + localNameLengthAt, 2) +
                        number(archive, localOffset + localExtraLengthAt, 2);
    if (data + packedSize > archive.size()) return false;
    if (method == methodStored) {
        if (packedSize != size) return false;
        entry.bytes = archive.substr(data, size);
    } else if (method != methodDeflated || !inflateTo(archive.data() + data, packedSize, size, entry.bytes)) {
        return false;
    }
    return crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()), static_cast<uInt>(entry.bytes.size())) == crc;
}

}  // namespace zip_layout

// Every file entry (folders left out) in archive order; textOnly leaves out the
// binary files (those holding a zero byte, such as textures). Empty when the
// archive cannot be read.
inline std::vector<TZipEntry> readZipEntries(const std::filesystem::path& zipPath, bool textOnly)
{
    using namespace zip_layout;
    std::ifstream file(zipPath, std::ios::binary);
    if (!file) return {};
    const std::string archive((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (archive.size() < endSize) return {};

    // The end record is the last thing in the archive but for its comment.
    size_t end = archive.size() - endSize;
    const size_t lowest = end > maxCommentSize ? end - maxCommentSize : 0;
    while (number(archive, end, 4) != endSignature) {
        if (end == lowest) return {};
        end--;
    }
    const size_t count = number(archive, end + endCountAt, 2);
    size_t at = number(archive, end + endDirOffsetAt, 4);

    // Read in directory order, then put in the order of the files' data.
    std::vector<std::pair<size_t, TZipEntry>> found;
    for (size_t i = 0; i < count; i++) {
        TZipEntry entry;
        size_t localOffset = 0;
        if (!readEntry(archive, at, entry, localOffset)) return {};
        if (entry.name.empty() || entry.name.back() == '/') continue;
        if (textOnly && entry.bytes.find('\0') != std::string::npos) continue;
        found.emplace_back(localOffset, std::move(entry));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TZipEntry> entries;
    entries.reserve(found.size());
    for (auto& [offset, entry] : found) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace vornik::test

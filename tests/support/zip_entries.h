#pragma once
// The files of a zip archive in memory (the LDraw parts library ships as one),
// for the tests and benchmarks that go over a whole library. Read here with
// zlib alone, apart from the model's own archive reader, which is among what
// these tests check, and without the toolkit, so that the model's tests need
// neither. Header-only: a program that includes it links zlib.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/byte_files.h"

namespace vornik::test {

struct TZipEntry {
    std::string name;   // path inside the archive, '/' separated
    std::string bytes;  // the uncompressed content
};

namespace zip_detail {

// The records of the archive format and the offsets of the fields read.
constexpr std::uint32_t endOfDirSignature = 0x06054b50;
constexpr std::uint32_t dirEntrySignature = 0x02014b50;
constexpr std::uint32_t localHeaderSignature = 0x04034b50;
constexpr size_t endOfDirSize = 22;
constexpr size_t maxArchiveComment = 0xffff;
constexpr size_t endOfDirEntryCount = 10;
constexpr size_t endOfDirOffset = 16;
constexpr size_t dirEntrySize = 46;
constexpr size_t dirEntryMethod = 10;
constexpr size_t dirEntryCompressedSize = 20;
constexpr size_t dirEntryUncompressedSize = 24;
constexpr size_t dirEntryNameLength = 28;
constexpr size_t dirEntryExtraLength = 30;
constexpr size_t dirEntryCommentLength = 32;
constexpr size_t dirEntryLocalOffset = 42;
constexpr size_t localHeaderSize = 30;
constexpr size_t localHeaderNameLength = 26;
constexpr size_t localHeaderExtraLength = 28;
constexpr int methodStored = 0;
constexpr int methodDeflated = 8;
// A negative window size makes zlib read raw deflate data, as zip stores it.
constexpr int rawDeflateWindow = -MAX_WBITS;

inline std::uint32_t read16(const std::string& data, size_t at)
{
    return static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8;
}

inline std::uint32_t read32(const std::string& data, size_t at)
{
    return read16(data, at) | read16(data, at + 2) << 16;
}

struct TDirEntry {
    std::string name;
    int method = 0;
    size_t compressedSize = 0;
    size_t size = 0;
    size_t localOffset = 0;
};

// The central directory's entries; empty when the archive ends without one.
inline std::vector<TDirEntry> readDirectory(const std::string& data)
{
    std::vector<TDirEntry> entries;
    if (data.size() < endOfDirSize) return entries;
    const size_t lowest = data.size() > endOfDirSize + maxArchiveComment ? data.size() - endOfDirSize - maxArchiveComment : 0;
    std::optional<size_t> end;
    for (size_t at = data.size() - endOfDirSize + 1; at-- > lowest;) {
        if (read32(data, at) == endOfDirSignature) {
            end = at;
            break;
        }
    }
    if (!end) return entries;
    const size_t count = read16(data, *end + endOfDirEntryCount);
    size_t at = read32(data, *end + endOfDirOffset);
    for (size_t i = 0; i < count; i++) {
        if (at + dirEntrySize > data.size() || read32(data, at) != dirEntrySignature) return {};
        TDirEntry entry;
        entry.method = static_cast<int>(read16(data, at + dirEntryMethod));
        entry.compressedSize = read32(data, at + dirEntryCompressedSize);
        entry.size = read32(data, at + dirEntryUncompressedSize);
        entry.localOffset = read32(data, at + dirEntryLocalOffset);
        const size_t nameLength = read16(data, at + dirEntryNameLength);
        entry.name = data.substr(at + dirEntrySize, nameLength);
        at += dirEntrySize + nameLength + read16(data, at + dirEntryExtraLength) + read16(data, at + dirEntryCommentLength);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The entry's content; nullopt when it cannot be read.
inline std::optional<std::string> readContent(const std::string& data, const TDirEntry& entry)
{
    const size_t header = entry.localOffset;
    if (header + localHeaderSize > data.size() || read32(data, header) != localHeaderSignature) return std::nullopt;
    const size_t start = header + localHeaderSize + read16(data, header + localHeaderNameLength) +
                         read16(data, header + localHeaderExtraLength);
    if (start + entry.compressedSize > data.size()) return std::nullopt;
    if (entry.method == methodStored) return data.substr(start, entry.compressedSize);
    if (entry.method != methodDeflated) return std::nullopt;
    std::string out(entry.size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, rawDeflateWindow) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + start));
    stream.avail_in = static_cast<uInt>(entry.compressedSize);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || stream.total_out != out.size()) return std::nullopt;
    return out;
}

}  // namespace zip_detail

// Every file entry (folders left out) in archive order; textOnly leaves out the
// binary files (those holding a zero byte, such as textures). Empty when the
// archive cannot be read.
inline std::vector<TZipEntry> readZipEntries(const std::filesystem::path& zipPath, bool textOnly)
{
    std::vector<TZipEntry> entries;
    std::ifstream file(zipPath, std::ios::binary);
    if (!file) return entries;
    const std::string data = readBytes(file);
    std::vector<zip_detail::TDirEntry> directory = zip_detail::readDirectory(data);
    std::stable_sort(directory.begin(), directory.end(),
                     [](const auto& a, const auto& b) { return a.localOffset < b.localOffset; });
    for (const zip_detail::TDirEntry& entry : directory) {
        if (!entry.name.empty() && entry.name.back() == '/') continue;
        std::optional<std::string> bytes = zip_detail::readContent(data, entry);
        if (!bytes) return {};
        if (textOnly && bytes->find('\0') != std::string::npos) continue;
        entries.push_back({entry.name, std::move(*bytes)});
    }
    return entries;
}

}  // namespace vornik::test

#pragma once
// Writes a zip archive of uncompressed entries with the names exactly as
// given, also names a careful archiver would refuse ("../x", "/abs"), so
// that readers can be tested against hostile archives.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace vornik::test {

// One entry: a name and its bytes; a name ending with "/" is a folder.
using TStoredEntry = std::pair<std::string, std::string>;

inline uint32_t zipCrc32(const std::string& bytes)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFU;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFFU] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

inline void putLE(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFU);
}

inline void writeStoredZip(const std::filesystem::path& path, const std::vector<TStoredEntry>& entries)
{
    std::string body;
    std::string directory;
    for (const auto& [name, bytes] : entries) {
        const uint32_t offset = static_cast<uint32_t>(body.size());
        const uint32_t crc = zipCrc32(bytes);
        const auto size = static_cast<uint32_t>(bytes.size());
        const auto nameSize = static_cast<uint32_t>(name.size());
        putLE(body, 0x04034b50U, 4);
        putLE(body, 20, 2);           // version needed
        putLE(body, 0, 2);            // flags
        putLE(body, 0, 2);            // stored
        putLE(body, 0, 4);            // time and date
        putLE(body, crc, 4);
        putLE(body, size, 4);
        putLE(body, size, 4);
        putLE(body, nameSize, 2);
        putLE(body, 0, 2);            // extra
        body += name;
        body += bytes;
        putLE(directory, 0x02014b50U, 4);
        putLE(directory, 20, 2);      // made by
        putLE(directory, 20, 2);
        putLE(directory, 0, 2);
        putLE(directory, 0, 2);
        putLE(directory, 0, 4);
        putLE(directory, crc, 4);
        putLE(directory, size, 4);
        putLE(directory, size, 4);
        putLE(directory, nameSize, 2);
        putLE(directory, 0, 2);       // extra
        putLE(directory, 0, 2);       // comment
        putLE(directory, 0, 2);       // disk
        putLE(directory, 0, 2);       // internal attributes
        putLE(directory, 0, 4);       // external attributes
        putLE(directory, offset, 4);
        directory += name;
    }
    std::string end;
    putLE(end, 0x06054b50U, 4);
    putLE(end, 0, 2);
    putLE(end, 0, 2);
    putLE(end, static_cast<uint32_t>(entries.size()), 2);
    putLE(end, static_cast<uint32_t>(entries.size()), 2);
    putLE(end, static_cast<uint32_t>(directory.size()), 4);
    putLE(end, static_cast<uint32_t>(body.size()), 4);
    putLE(end, 0, 2);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << body << directory << end;
}

}  // namespace vornik::test

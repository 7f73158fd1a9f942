#pragma once
// TLDZipEntry: what the central directory of a zip archive says about one
// entry, with the name still as the archive stores it. The dates are not
// kept: nothing asks for them, and converting tens of thousands of them costs
// more than the rest of the index together.
#include <cstdint>
#include <string_view>

// The compression methods an entry may use.
constexpr uint16_t zipMethodStored = 0;
constexpr uint16_t zipMethodDeflated = 8;

struct TLDZipEntry {
    std::string_view rawName;   // bytes of the name inside the archive's memory, while it is read
    uint64_t localOffset = 0;   // of the entry's local header
    uint64_t compressedSize = 0;
    uint64_t size = 0;          // declared size of the data
    uint32_t crc = 0;
    uint16_t method = zipMethodStored;
    uint16_t flags = 0;         // general purpose bits
    bool isDir = false;         // the name ends with "/" or the attributes say so
};

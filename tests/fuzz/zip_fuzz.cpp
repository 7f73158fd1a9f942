// libFuzzer target for the zip directory reader: the input is a zip archive,
// opened as a zipped library. The central directory becomes the library's
// sorted index, the library root is searched, the root folders are listed
// and the entries are read (inflated and checked) as the library reads parts.
//
// Besides the sanitizers' findings the target stops where the index fails
// its own promise: its names are sorted ignoring case, and each name is found
// again by a lookup of itself.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/byte_buffer.h"
#include "base/wide_string_list.h"
#include "library/ld_lib_location.h"
#include "fuzz_support.h"

namespace {

// Large archives only slow the search down.
constexpr size_t maxInputSize = 1 << 16;
// Entries read in full; reading more repeats the same code.
constexpr int maxEntriesRead = 16;
const char* const loaderName = "zip directory reader";

void checkIndex(const TLDLibLocation& location)
{
    const TLDZipIndex& index = location.index;
    for (int i = 0; i < index.count(); i++) {
        const TWideString name = index.name(i);
        if (i > 0 && index.name(i - 1).compare(name, true) > 0) {
            fuzzing::fail(loaderName, "index out of order", index.name(i - 1).toUTF8(), name.toUTF8());
        }
        const int found = index.find(name);
        if (found < 0 || index.name(found).compare(name, true) != 0) {
            fuzzing::fail(loaderName, "an indexed name is not found", name.toUTF8());
        }
    }
}

void readEntries(const TLDLibLocation& location)
{
    TByteBuffer data;
    TWideStringList lines;
    for (int i = 0; i < location.index.count() && i < maxEntriesRead; i++) {
        std::vector<unsigned char> buffer;
        location.readEntryData(i, buffer);
        const TWideString entry = location.index.name(i);
        location.readZipEntry(entry, data, false, nullptr, nullptr, true);
        TWideString name = entry.subStr(location.internalRoot.length());
        if (entry.startsWith(location.internalRoot, true) && location.findEntry(name) >= 0) {
            location.readZipLines(name, lines, nullptr, nullptr, true);
        }
    }
}

void listRootFolders(const TLDLibLocation& location)
{
    for (const char* prefix : {"", "parts/", "p/", "parts/s/"}) {
        TWideStringList folders;
        TWideStringList files;
        location.listFolder(TWideString(prefix), folders, files);
        location.listFolder(TWideString(prefix), files, true, false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > maxInputSize) return 0;
    fuzzing::openQuietLog();
    const std::filesystem::path path = fuzzing::scratchDir() / "library.zip";
    fuzzing::writeBytes(path, data, size);
    const TLDLibLocation location(fuzzing::widePath(path));
    if (!location.isOpen()) return 0;
    checkIndex(location);
    listRootFolders(location);
    readEntries(location);
    return 0;
}

#include "library/ld_zip_directory.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "base/byte_buffer.h"

namespace {

constexpr uint32_t endSignature = 0x06054b50;
constexpr uint32_t zip64LocatorSignature = 0x07064b50;
constexpr uint32_t zip64EndSignature = 0x06064b50;
constexpr uint32_t centralSignature = 0x02014b50;
constexpr uint32_t localSignature = 0x04034b50;
constexpr size_t endSize = 22;
constexpr size_t zip64LocatorSize = 20;
constexpr size_t zip64EndSize = 56;
constexpr size_t centralSize = 46;
constexpr size_t maxCommentSize = 0xFFFF;
// A 32-bit field holding this value has its real value in the Zip64 extra field.
constexpr uint32_t inZip64Extra = 0xFFFFFFFF;
constexpr uint16_t zip64ExtraId = 0x0001;
constexpr uint16_t flagEncrypted = 0x0001;
constexpr uint16_t flagDescriptor = 0x0008;
constexpr uint32_t dosDirectory = 0x10;
constexpr unsigned systemUnix = 3;
constexpr uint32_t unixTypeMask = 0170000;
constexpr uint32_t unixDirectory = 0040000;

// Bytes the buffer of an entry grows by while it is inflated.
constexpr int readChunk = 1 << 20;

uint16_t get16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t get32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint64_t get64(const unsigned char* p)
{
    return static_cast<uint64_t>(get32(p)) | static_cast<uint64_t>(get32(p + 4)) << 32;
}

// Where the central directory lies and how many entries it claims.
struct TDirectoryPlace {
    uint64_t offset = 0;  // as declared
    uint64_t size = 0;
    uint64_t count = 0;
    uint64_t end = 0;     // the record behind the directory
};

// The end-of-directory record, searched backwards through the comment that
// may follow it. The record whose comment reaches exactly to the end wins, so
// that a comment holding the signature does not pass for the record; failing
// that, the last one whose comment fits (bytes were appended to the archive).
bool findEndRecord(const unsigned char* archive, size_t size, size_t& at)
{
    if (size < endSize) return false;
    const size_t lowest = size - endSize > maxCommentSize ? size - endSize - maxCommentSize : 0;
    bool found = false;
    for (size_t pos = size - endSize + 1; pos-- > lowest;) {
        if (get32(archive + pos) != endSignature) continue;
        const size_t recordEnd = pos + endSize + get16(archive + pos + 20);
        if (recordEnd == size) {
            at = pos;
            return true;
        }
        if (recordEnd < size && !found) {
            at = pos;
            found = true;
        }
    }
    return found;
}

// The Zip64 end record named by the locator in front of the end record, when
// there is one; it overrides the 16- and 32-bit fields.
void applyZip64End(const unsigned char* archive, size_t size, size_t endAt, TDirectoryPlace& place)
{
    if (endAt < zip64LocatorSize) return;
    const unsigned char* locator = archive + endAt - zip64LocatorSize;
    if (get32(locator) != zip64LocatorSignature) return;
    const uint64_t recordAt = get64(locator + 8);
    if (size < zip64EndSize || recordAt > size - zip64EndSize) return;
    const unsigned char* record = archive + recordAt;
    if (get32(record) != zip64EndSignature) return;
    place.count = get64(record + 32);
    place.size = get64(record + 40);
    place.offset = get64(record + 48);
    place.end = recordAt;
}

// The sizes and offset that the 32-bit fields leave to the Zip64 extra field,
// in the order that field keeps them.
void applyZip64Extra(const unsigned char* extra, size_t length, TLDZipEntry& entry)
{
    size_t at = 0;
    while (at + 4 <= length) {
        const uint16_t id = get16(extra + at);
        const size_t dataLength = get16(extra + at + 2);
        const unsigned char* data = extra + at + 4;
        if (at + 4 + dataLength > length) return;
        if (id == zip64ExtraId) {
            size_t used = 0;
            for (uint64_t* field : {&entry.size, &entry.compressedSize, &entry.localOffset}) {
                if (*field != inZip64Extra) continue;
                if (used + 8 > dataLength) return;
                *field = get64(data + used);
                used += 8;
            }
            return;
        }
        at += 4 + dataLength;
    }
}

bool isDirectoryAttribute(unsigned system, uint32_t attributes)
{
    if (attributes & dosDirectory) return true;
    return system == systemUnix && ((attributes >> 16) & unixTypeMask) == unixDirectory;
}

// The central header at `at` (advanced behind it); false at the end of the
// directory or where it is damaged.
bool readCentralHeader(const unsigned char* archive, uint64_t& at, uint64_t end, uint64_t shift,
                       TLDZipEntry& entry)
{
    if (at + centralSize > end) return false;
    const unsigned char* header = archive + at;
    if (get32(header) != centralSignature) return false;
    const size_t nameLength = get16(header + 28);
    const size_t extraLength = get16(header + 30);
    const size_t commentLength = get16(header + 32);
    const uint64_t next = at + centralSize + nameLength + extraLength + commentLength;
    if (next > end) return false;
    entry.flags = get16(header + 8);
    entry.method = get16(header + 10);
    entry.crc = get32(header + 16);
    entry.compressedSize = get32(header + 20);
    entry.size = get32(header + 24);
    entry.localOffset = get32(header + 42);
    entry.rawName = std::string_view(reinterpret_cast<const char*>(header + centralSize), nameLength);
    entry.isDir = isDirectoryAttribute(header[5], get32(header + 38));
    applyZip64Extra(header + centralSize + nameLength, extraLength, entry);
    entry.localOffset += shift;
    at = next;
    return true;
}

}  // namespace

size_t zipLocalHeaderLength(const unsigned char* header)
{
    return zipLocalHeaderSize + get16(header + 26) + get16(header + 28);
}

bool readZipDirectory(const unsigned char* archive, size_t archiveSize, std::vector<TLDZipEntry>& entries)
{
    entries.clear();
    size_t endAt = 0;
    if (!archive || !findEndRecord(archive, archiveSize, endAt)) return false;
    const unsigned char* record = archive + endAt;
    TDirectoryPlace place;
    place.count = get16(record + 10);
    place.size = get32(record + 12);
    place.offset = get32(record + 16);
    place.end = endAt;
    applyZip64End(archive, archiveSize, endAt, place);
    // The directory ends where its end record starts; bytes in front of the
    // archive (a self-extracting stub) move every offset by the same amount.
    if (place.size > place.end || place.end - place.size < place.offset) return false;
    const uint64_t shift = place.end - place.size - place.offset;
    entries.reserve(static_cast<size_t>(std::min<uint64_t>(place.count, place.size / centralSize)));
    uint64_t at = place.offset + shift;
    TLDZipEntry entry;
    while (readCentralHeader(archive, at, place.end, shift, entry)) entries.push_back(entry);
    return !entries.empty() || place.count == 0;
}

namespace {

// The local header must be where the directory says and, unless its sizes
// follow the data, agree with the directory. dataAt gets where the data starts.
TLDZipExtract checkLocalHeader(const unsigned char* archive, size_t archiveSize, const TLDZipEntry& entry,
                               uint64_t& dataAt)
{
    if (entry.localOffset > archiveSize || archiveSize - entry.localOffset < zipLocalHeaderSize) return zxUnsupported;
    const unsigned char* header = archive + entry.localOffset;
    if (get32(header) != localSignature) return zxUnsupported;
    dataAt = entry.localOffset + zipLocalHeaderLength(header);
    if (dataAt > archiveSize) return zxDamaged;
    if (get16(header + 8) != entry.method) return zxDamaged;
    if (get16(header + 6) & flagDescriptor) return zxOk;
    const uint32_t compressedSize = get32(header + 18);
    const uint32_t size = get32(header + 22);
    const bool agrees = get32(header + 14) == entry.crc &&
                        (compressedSize == inZip64Extra || compressedSize == entry.compressedSize) &&
                        (size == inZip64Extra || size == entry.size);
    return agrees ? zxOk : zxDamaged;
}

// Inflates the raw deflate stream into exactly size bytes; false when it
// gives fewer or more, or is broken.
bool inflateData(const unsigned char* source, uint64_t sourceSize, int size, TByteBuffer& data)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(source);
    uint64_t inputLeft = sourceSize;
    const auto feed = [&] {
        if (stream.avail_in > 0 || inputLeft == 0) return;
        stream.avail_in = static_cast<uInt>(std::min<uint64_t>(inputLeft, UINT_MAX));
        inputLeft -= stream.avail_in;
    };
    int got = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        if (got == data.size) {
            if (got == size) break;
            data.setSize(got + std::min(size - got, readChunk));
        }
        feed();
        stream.next_out = data.data + got;
        stream.avail_out = static_cast<uInt>(data.size - got);
        result = inflate(&stream, Z_NO_FLUSH);
        got = data.size - static_cast<int>(stream.avail_out);
    }
    // Every declared byte arrived: the stream must end here. Asking for one
    // byte more also lets a stream that holds more show it.
    if (result == Z_OK) {
        unsigned char extra = 0;
        feed();
        stream.next_out = &extra;
        stream.avail_out = 1;
        result = inflate(&stream, Z_NO_FLUSH);
        if (stream.avail_out == 0) result = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END && got == size;
}

}  // namespace

TLDZipExtract extractZipEntry(const unsigned char* archive, size_t archiveSize, const TLDZipEntry& entry,
                              TByteBuffer& data)
{
    data.setSize(0);
    if ((entry.flags & flagEncrypted) || (entry.method != zipMethodStored && entry.method != zipMethodDeflated)) {
        return zxUnsupported;
    }
    uint64_t dataAt = 0;
    const TLDZipExtract local = checkLocalHeader(archive, archiveSize, entry, dataAt);
    if (local != zxOk) return local;
    if (entry.size >= INT_MAX || entry.compressedSize > archiveSize - dataAt) return zxDamaged;
    const int size = static_cast<int>(entry.size);
    const unsigned char* source = archive + dataAt;
    bool complete;
    if (entry.method == zipMethodStored) {
        complete = entry.compressedSize == entry.size;
        if (complete) {
            data.setSize(size);
            if (size > 0) std::memcpy(data.data, source, static_cast<size_t>(size));
        }
    } else {
        complete = inflateData(source, entry.compressedSize, size, data);
    }
    if (!complete || crc32(0, data.data, static_cast<uInt>(data.size)) != entry.crc) {
        data.setSize(0);
        return zxDamaged;
    }
    return zxOk;
}

const unsigned char* findZipEntryData(const unsigned char* archive, size_t archiveSize, const TLDZipEntry& entry)
{
    uint64_t dataAt = 0;
    if (!archive || checkLocalHeader(archive, archiveSize, entry, dataAt) != zxOk) return nullptr;
    if (entry.compressedSize > archiveSize - dataAt) return nullptr;
    return archive + dataAt;
}

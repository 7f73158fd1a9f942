#include "library/ld_header_reader.h"

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/wide_string_list.h"
#include "library/ld_dir_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_zip_folder_cache.h"

namespace {

// Bytes inflated at a time: library headers are some 400 bytes long and
// rarely pass 1000, and every byte inflated beyond the header is wasted.
constexpr size_t chunkSize = 1024;

// One inflater per thread, reset for every entry: setting one up allocates
// far more than a header needs, and thousands of headers are read in a row.
class TInflater {
public:
    TInflater() { ready = inflateInit2(&stream, -MAX_WBITS) == Z_OK; }
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;
    ~TInflater()
    {
        if (ready) inflateEnd(&stream);
    }

    z_stream stream{};
    bool ready = false;
};

// The deflated data of one archive entry, read from the archive.
struct TEntryData {
    std::vector<unsigned char> buffer;  // holds the bytes, behind the local header
    const unsigned char* bytes = nullptr;
    size_t size = 0;           // compressed size
    int64_t declaredSize = 0;  // size once inflated
};

// Reads the entry's deflated data from the archive; false when the
// entry is unknown or not deflated (a stored entry costs nothing to read
// whole, and its checksum is then checked), or its headers or sizes do not fit
// inside the archive.
bool locateEntryData(const TLDLibLocation& location, const TWideString& entryName, TEntryData& out)
{
    TWideString name = entryName;
    const int index = location.findEntry(name);
    if (index < 0) return false;
    const TLDZipEntry& entry = location.index.entry(index);
    if (entry.method != zipMethodDeflated || entry.compressedSize > UINT_MAX) return false;
    const unsigned char* bytes = location.readEntryData(index, out.buffer);
    if (!bytes) return false;
    out.bytes = bytes;
    out.size = static_cast<size_t>(entry.compressedSize);
    out.declaredSize = static_cast<int64_t>(entry.size);
    return true;
}

// Inflates the entry's text into the list until its hook stops; false when
// the data does not inflate or ends before its declared size (the list is
// then empty).
bool inflateEntryData(const TEntryData& data, TWideStringList& lines)
{
    lines.clear();
    thread_local TInflater inflater;
    z_stream& stream = inflater.stream;
    if (!inflater.ready || inflateReset(&stream) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data.bytes);
    stream.avail_in = static_cast<uInt>(data.size);
    TTextChunkState state;
    bool more = true;
    unsigned char chunk[chunkSize];
    int64_t total = 0;
    while (more) {
        stream.next_out = chunk;
        stream.avail_out = chunkSize;
        const int result = inflate(&stream, Z_NO_FLUSH);
        const size_t got = chunkSize - stream.avail_out;
        total += static_cast<int64_t>(got);
        const bool last = result == Z_STREAM_END;
        // Anything else than progress or the end is damage, and so is an
        // end that does not match the declared size.
        if ((result != Z_OK && !last) || (last && total != data.declaredSize)) {
            lines.clear();
            return false;
        }
        lines.parseTextChunk(chunk, static_cast<int>(got), state, last, more);
        if (last) break;
    }
    return true;
}

}  // namespace

bool readLibraryHeader(TLDDirCache& cache, const TWideString& name, TWideStringList& lines, TLogContext* log)
{
    // A folder is read line by line already and stops with the hook.
    if (!cache.isArchive) return cache.readLines(name, lines, log);
    auto& zipCache = static_cast<TLDZipFolderCache&>(cache);
    TWideString relative = name;
    relative.flipPathSeps(false);
    TEntryData data;
    if (locateEntryData(*zipCache.location, zipCache.subPath + relative, data) && inflateEntryData(data, lines)) {
        return true;
    }
    // Whatever the quick path cannot read is read whole, which reports why.
    return cache.readLines(name, lines, log);
}

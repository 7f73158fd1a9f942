/*
 * Builds a whole zip archive in memory and tells where its headers lie, so that a test can
 * overwrite single fields afterwards. build() appends local headers and data to the output while
 * collecting the central directory in a second string, then joins the two and closes with the end
 * records. The add functions append little-endian numbers during building; the get and put methods
 * work on finished bytes at positions counted from the start of the string, stub included.
 */
#pragma once
// Zip archives written byte by byte, for what the usual writers never make:
// Zip64 records, a stub in front of the archive, folder attributes, names
// with a leading "/", and fields to damage at known places.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vornik::test {

// deflate and zip64 are independent: a stored entry of a few bytes can still use the Zip64 fields.
struct TEntry {
    std::string name;
    std::string bytes;
    bool deflate = false;
    bool zip64 = false;       // sizes and offset given in the Zip64 extra field
    uint32_t attributes = 0;  // external attributes
    uint8_t system = 0;       // 0 MS-DOS, 3 Unix
};

struct TOptions {
    std::string stub;          // bytes in front of the archive
    std::string comment;       // archive comment behind the end record
    bool zip64End = false;     // a Zip64 end record with its locator
};

// The archive, and where each entry's local and central header start.
struct TArchive {
    std::string bytes;
    std::vector<size_t> local;
    std::vector<size_t> central;

    const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(bytes.data()); }
    // The caller keeps at + 4 within bytes. The cast through unsigned char matters where char is
    // signed: a byte 0xFF would otherwise widen to 0xFFFFFFFF and swamp the bytes above it.
    uint32_t get32(size_t at) const
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; i++) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return value;
    }
    // Overwrites in place, low byte first (0x1234 becomes 34 12), so the length and the recorded
    // positions stay valid.
    void put16(size_t at, uint16_t value)
    {
        for (int i = 0; i < 2; i++) bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
    void put32(size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; i++) bytes[at + i] = static_cast<char>(value >> (8 * i));
    }
};

// Keeps the low 16 bits alone, so names, extra fields and comments must stay below 65536 bytes for
// their lengths to come out right.
inline void add16(std::string& out, uint32_t value)
{
    for (int i = 0; i < 2; i++) out += static_cast<char>(value >> (8 * i));
}

inline void add32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; i++) out += static_cast<char>(value >> (8 * i));
}

inline void add64(std::string& out, uint64_t value)
{
    for (int i = 0; i < 8; i++) out += static_cast<char>(value >> (8 * i));
}

// Raw deflate, as zip entries hold it.
inline std::string deflateRaw(const std::string& bytes)
{
    z_stream stream{};
    // Negative window bits leave out the zlib header and trailer, which a zip entry does not have.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so that one deflate call with Z_FINISH can take all the input; the
    // string is cut to the real size afterwards.
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

inline TArchive build(const std::vector<TEntry>& entries, const TOptions& options = {})
{
    TArchive archive;
    std::string& out = archive.bytes;
    out = options.stub;
    std::string directory;
    for (const TEntry& entry : entries) {
        const std::string data = entry.deflate ? deflateRaw(entry.bytes) : entry.bytes;
        // Taken over the uncompressed bytes, also for a deflated entry, as the format requires.
        const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                                   static_cast<uInt>(entry.bytes.size()));
        const uint32_t method = entry.deflate ? 8 : 0;
        // Offsets count from the archive's own start, behind the stub.
        const size_t localAt = out.size();
        std::string extra;
        if (entry.zip64) {
            // Field id 1, then 24 bytes of content: uncompressed size, compressed size and offset,
            // 8 bytes each in this fixed order. The local and central headers both carry the
            // block.
            add16(extra, 1);
            add16(extra, 24);
            add64(extra, entry.bytes.size());
            add64(extra, data.size());
            add64(extra, localAt - options.stub.size());
        }
        // A position in bytes, not an archive offset: behind a 10-byte stub the first entry is
        // recorded at 10, while its central header gives 0.
        archive.local.push_back(localAt);
        add32(out, 0x04034b50);
        add16(out, 45);
        add16(out, 0);
        add16(out, method);
        add32(out, 0);
        add32(out, crc);
        // 0xFFFFFFFF sends the reader to the extra field for the real value. Compressed size comes
        // first here, the reverse of the extra field.
        add32(out, entry.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(data.size()));
        add32(out, entry.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(entry.bytes.size()));
        add16(out, static_cast<uint32_t>(entry.name.size()));
        add16(out, static_cast<uint32_t>(extra.size()));
        out += entry.name + extra + data;

        // Relative to the directory for now, since its start is known only once the local entries
        // are written.
        archive.central.push_back(directory.size());
        add32(directory, 0x02014b50);
        // The high byte names the system that gives the attributes their meaning: system 3 makes
        // 0x032D. The low byte 45 stands for version 4.5, the one that brought Zip64.
        add16(directory, 45 | (static_cast<uint32_t>(entry.system) << 8));
        add16(directory, 45);
        add16(directory, 0);
        add16(directory, method);
        add32(directory, 0);
        add32(directory, crc);
        add32(directory, entry.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(data.size()));
        add32(directory, entry.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(entry.bytes.size()));
        add16(directory, static_cast<uint32_t>(entry.name.size()));
        add16(directory, static_cast<uint32_t>(extra.size()));
        add16(directory, 0);
        add16(directory, 0);
        add16(directory, 0);
        // The fixed part of a central header has 46 bytes, with the attributes at 38 and the local
        // offset at 42, counted from the position in central.
        add32(directory, entry.attributes);
        add32(directory, entry.zip64 ? 0xFFFFFFFF : static_cast<uint32_t>(localAt - options.stub.size()));
        directory += entry.name + extra;
    }
    const size_t directoryAt = out.size();
    // Turns them into positions in bytes: with the directory at 100, a header at 50 within it
    // moves to 150.
    for (size_t& at : archive.central) at += directoryAt;
    out += directory;
    const uint64_t relativeAt = directoryAt - options.stub.size();
    if (options.zip64End) {
        const size_t recordAt = out.size();
        add32(out, 0x06064b50);
        // Size of the rest of the record, without the signature and this field: 2 + 2 + 4 + 4 + 4
        // * 8 = 44.
        add64(out, 44);
        add16(out, 45);
        add16(out, 45);
        add32(out, 0);
        add32(out, 0);
        add64(out, entries.size());
        add64(out, entries.size());
        add64(out, directory.size());
        add64(out, relativeAt);
        // The locator must directly precede the end record, where readers look for it; it gives
        // the offset of the Zip64 record, again without the stub.
        add32(out, 0x07064b50);
        add32(out, 0);
        add64(out, recordAt - options.stub.size());
        add32(out, 1);
    }
    add32(out, 0x06054b50);
    add16(out, 0);
    add16(out, 0);
    // The all-ones values here and below refer the reader to the Zip64 record for counts, size and
    // offset.
    add16(out, options.zip64End ? 0xFFFF : static_cast<uint32_t>(entries.size()));
    add16(out, options.zip64End ? 0xFFFF : static_cast<uint32_t>(entries.size()));
    add32(out, options.zip64End ? 0xFFFFFFFF : static_cast<uint32_t>(directory.size()));
    add32(out, options.zip64End ? 0xFFFFFFFF : static_cast<uint32_t>(relativeAt));
    // The comment closes the archive, and its length lets a reader searching backwards confirm
    // that it found the end record.
    add16(out, static_cast<uint32_t>(options.comment.size()));
    out += options.comment;
    return archive;
}

}  // namespace vornik::test

#pragma once
// Reading a zip archive that lies in memory: its central directory, and one
// entry's data, from the archive whole or from a copy of the entry's own
// bytes (its local header at the start). Nothing here keeps state, so any number of threads may
// extract entries of the same archive at once.
#include <cstddef>
#include <vector>

#include "library/ld_zip_entry.h"

class TByteBuffer;

// The entries of the central directory in archive order (Zip64 included).
// False when the archive has no readable end-of-directory record, so is no
// zip archive; a directory damaged part way gives the entries before the
// damage.
bool readZipDirectory(const unsigned char* archive, size_t archiveSize, std::vector<TLDZipEntry>& entries);

// The fixed part of an entry's local header, which says how long the name and
// extra field behind it are.
constexpr size_t zipLocalHeaderSize = 30;
// The whole local header with its name and extra field; header holds the
// fixed part.
size_t zipLocalHeaderLength(const unsigned char* header);

// Results of extractZipEntry.
enum TLDZipExtract : int {
    zxOk = 0,
    zxUnsupported = 1,  // no local header where the directory says, encrypted, or an unknown method
    zxDamaged = 2,      // the data disagrees with its declared size or checksum, or the headers disagree
};

// Inflates (or copies) the entry into data. The declared size is trusted only
// as far as bytes arrive; anything but zxOk leaves data empty.
TLDZipExtract extractZipEntry(const unsigned char* archive, size_t archiveSize, const TLDZipEntry& entry,
                              TByteBuffer& data);

// The entry's stored or deflated bytes inside the archive (entry.compressedSize
// of them), once its local header agrees with the directory and the bytes lie
// inside the archive; null otherwise. For readers that inflate only the start.
const unsigned char* findZipEntryData(const unsigned char* archive, size_t archiveSize, const TLDZipEntry& entry);

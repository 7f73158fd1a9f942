// The bytes of a !DATA block: the base64 text of its "!:" lines, read as one
// stream in line order (a group of four characters may span two lines).
#include "base/byte_buffer.h"
#include "base/logger.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_data_chunk_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// The value of a base64 character; characters outside the alphabet count as
// 0 (the line already warned about them when it was read).
int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 0;
}

void collectDataLines(TLDSubFile* subFile, TGrowArray<TLDDataChunkMetaLine*>& list, int& charCount)
{
    charCount = 0;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || line->getMetaId() != miDataChunk) continue;
        auto* chunk = static_cast<TLDDataChunkMetaLine*>(line);
        list.add(chunk);
        charCount += chunk->charCount;
    }
}

}  // namespace

bool TLDSubFile::decodeData(TByteBuffer& out, TLogContext* log)
{
    TGrowArray<TLDDataChunkMetaLine*> chunks;
    int charCount = 0;
    collectDataLines(this, chunks, charCount);
    // Three bytes per group of four; a last group of 2 or 3 characters gives 1 or 2.
    const int size = charCount / 4 * 3 + charCount % 4 * 6 / 8;
    out.setSize(size);
    if (size == 0) return true;
    int written = 0;
    int pending = 0;   // values of the group being read
    unsigned int group = 0;
    for (const TLDDataChunkMetaLine* chunk : chunks) {
        for (int i = 0; i < chunk->charCount; i++) {
            group = group << 6 | static_cast<unsigned int>(base64Value(chunk->data.data[i]));
            if (++pending < 4) continue;
            const unsigned char bytes[3] = {static_cast<unsigned char>(group >> 16),
                                            static_cast<unsigned char>(group >> 8), static_cast<unsigned char>(group)};
            out.writeAt(bytes, written, 3);
            written += 3;
            pending = 0;
            group = 0;
        }
    }
    if (pending == 2 || pending == 3) {
        group <<= 6 * (4 - pending);
        const unsigned char bytes[2] = {static_cast<unsigned char>(group >> 16), static_cast<unsigned char>(group >> 8)};
        out.writeAt(bytes, written, pending - 1);
    } else if (pending == 1 && log && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Unexpected end of base64 data.");
    }
    return true;
}

bool TLDSubFile::saveDataToFile(const TWideString& path)
{
    if (path.isEmpty()) return false;
    TByteBuffer bytes;
    decodeData(bytes, nullptr);
    return bytes.saveToFile(path);
}

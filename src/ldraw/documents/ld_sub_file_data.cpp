// The bytes of a !DATA block: the base64 text of its "!:" lines, read as one
// stream in line order (a group of four characters may span two lines), and
// the same written back when a file is embedded or replaced.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "base/byte_buffer.h"
#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_data_chunk_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

namespace {

// Base64 characters per "!:" line, the LDraw rule; three bytes give four.
constexpr int charsPerLine = 80;
// The padding value, written as "=".
constexpr unsigned char paddingValue = 64;
// The most bytes whose text still fits an int character count.
constexpr int maxEncodedBytes = INT_MAX / 4 * 3;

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

int decodedSize(int charCount) { return charCount / 4 * 3 + charCount % 4 * 6 / 8; }


// Embedding reads the document's folder, the library roots and the search
// paths, nothing else.
bool mayEmbedFrom(const TWideString& path, const TLDFile* file)
{
    const TWideString folder = file ? file->folder : TWideString();
    if (libMan) return libMan->isEmbeddableSource(path, folder);
    const std::string target = canonicalPath(path, false);
    return !target.empty() && liesInFolder(target, canonicalPath(folder, true));
}

// An empty line; lines of text without a line type count as empty lines too,
// but they hold text.
bool isBlankLine(const TLDLine* line)
{
    if (line->lineType != ltEmpty) return false;
    TWideString text = line->text;
    text.trim();
    return text.isEmpty();
}

void logEmbedRefusal(const char* format, const TWideString& path)
{
    if (logAdmits(logLevelError)) logMsg(nullptr, logLevelError, format, path.toUTF8().c_str());
}

}  // namespace

void TLDSubFile::collectDataLines(TGrowArray<TLDDataChunkMetaLine*>& list, int* charCount)
{
    int total = 0;
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || line->getMetaId() != miDataChunk) continue;
        auto* chunk = static_cast<TLDDataChunkMetaLine*>(line);
        list.add(chunk);
        total += chunk->charCount;
    }
    if (charCount) *charCount = total;
}

void TLDSubFile::getDecodedDataSize(int& byteSize, int& charCount)
{
    TGrowArray<TLDDataChunkMetaLine*> chunks;
    collectDataLines(chunks, &charCount);
    byteSize = decodedSize(charCount);
}

bool TLDSubFile::decodeData(TByteBuffer& out, TLogContext* log)
{
    TGrowArray<TLDDataChunkMetaLine*> chunks;
    int charCount = 0;
    collectDataLines(chunks, &charCount);
    // Three bytes per group of four; a last group of 2 or 3 characters gives 1 or 2.
    const int size = decodedSize(charCount);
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

bool TLDSubFile::encodeData(const unsigned char* bytes, int count)
{
    if (!isData || state <= sfLoading || count < 0 || (count > 0 && !bytes) || count > maxEncodedBytes) {
        logOutOfSync("TLDSubFile::encodeData");
        return false;
    }
    TGrowArray<TLDDataChunkMetaLine*> existing;
    collectDataLines(existing, nullptr);
    int reused = 0;
    unsigned char values[charsPerLine];
    int filled = 0;
    auto emitLine = [&]() {
        TLDDataChunkMetaLine* line = nullptr;
        if (reused < existing.count) {
            line = existing[reused++];
        } else {
            // The end of the content, as appending to step 0 would place it,
            // without asking the step list after every line.
            line = new TLDDataChunkMetaLine(file, TWideString(), this);
            insLine(lineCount, line, true);
        }
        line->setData(values, filled, true);
        filled = 0;
    };
    for (int i = 0; i < count; i += 3) {
        const int n = std::min(3, count - i);
        unsigned group = static_cast<unsigned>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        values[filled++] = static_cast<unsigned char>(group >> 18 & 63);
        values[filled++] = static_cast<unsigned char>(group >> 12 & 63);
        values[filled++] = n > 1 ? static_cast<unsigned char>(group >> 6 & 63) : paddingValue;
        values[filled++] = n > 2 ? static_cast<unsigned char>(group & 63) : paddingValue;
        if (filled == charsPerLine) emitLine();
    }
    if (filled > 0) emitLine();
    for (int i = reused; i < existing.count; i++) existing[i]->setRemoved(true, true, false);
    removeEmptyLinesBeforeData();
    // The textures made from the old content go (the library manager listens).
    TLDEvent event(hubChannelDataSubFileChanged, file, this);
    if (eventHub) eventHub->post(&event);
    return true;
}

bool TLDSubFile::setDataFromFile(const TWideString& path)
{
    if (!isRegularFile(path)) {
        logEmbedRefusal("\"%s\" is no file that can be embedded.", path);
        return false;
    }
    if (!mayEmbedFrom(path, file)) {
        logEmbedRefusal("\"%s\" lies outside the document's folder and the library, it is not embedded.", path);
        return false;
    }
    TByteBuffer bytes;
    if (!bytes.loadFromFile(path)) return false;
    if (bytes.size > maxEncodedBytes) {
        logEmbedRefusal("File \"%s\" is too large.", path);
        return false;
    }
    return encodeData(bytes.data, bytes.size);
}

void TLDSubFile::removeEmptyLinesBeforeData()
{
    bool pastLastData = false;
    for (int i = lineCount - 1; i >= 0; i--) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        if (line->getMetaId() == miDataChunk) pastLastData = true;
        if (pastLastData && isBlankLine(line)) line->setRemoved(true, true, false);
    }
}

void estimateEncodedSize(const TWideString& path, int64_t& fileSize, int64_t& encodedSize)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(std::filesystem::path(path.toUTF8()), ec);
    fileSize = ec ? 0 : static_cast<int64_t>(size);
    encodedSize = fileSize / 3 * 4;
}

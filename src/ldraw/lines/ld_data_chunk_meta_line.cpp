/*
 * Checks, stores and writes back one line of base64 text without decoding it. Text enters through
 * parseLine or setData; both size the buffer with allocate, set charCount, fill in the characters
 * and finish with pad, which depends on the first two steps. On the way out, savedText picks the
 * stored text or the text that was read, and both writeLineText and writeSourceText use it, so the
 * display and the saved line agree.
 */
#include "ldraw/lines/ld_data_chunk_meta_line.h"

#include <cstring>

#include "base/logger.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

// The LDraw rule for the length of a data line.
constexpr int maxChunkLength = 80;

const char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The padding character "=" is not accepted here, because parseLine counts it separately.
bool isBase64Char(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'+' ||
           c == L'/';
}

int roundUpToFour(int n)
{
    // 5 gives (5 + 3) / 4 * 4 = 8, while 8 stays 8 and 0 stays 0.
    return (n + 3) / 4 * 4;
}

}  // namespace

TLDDataChunkMetaLine::TLDDataChunkMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDMetaLine(file, text, subFile, miDataChunk)
{
}

void TLDDataChunkMetaLine::parseLine(TWideString& params, TLogContext* log)
{
    // Size 0 marks a line that stored nothing. Both early returns below leave it that way, so
    // savedText falls back on unreadText and a rejected line is written with the text it came
    // with.
    data.setSize(0);
    charCount = 0;
    TWideString chunk = params;
    chunk.trim();
    unreadText = chunk;
    if (chunk.isEmpty()) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Empty data chunk, will ignore whole line.");
        }
        state = lsIgnored;
        return;
    }
    // An overlong line is only reported; reading goes on with its full length.
    if (chunk.length() > maxChunkLength && log && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning,
               "Datachunk exceeds standard defined maximum of %i characters, will use anyway.", maxChunkLength);
    }
    int count = 0;
    int padding = 0;
    for (int i = 0; i < chunk.length(); i++) {
        const wchar_t c = chunk[i];
        if (isBase64Char(c)) {
            count++;
            if (padding == 0) continue;
            if (log && logAdmits(logLevelWarning)) {
                logMsg(log, logLevelWarning, "Content found after padding character(s), will use truncated string.");
            }
            break;
        }
        if (c == L'=') {
            padding++;
            continue;
        }
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError, "Invalid base64 character \"%s\" encountered, whole line will be ignored.",
                   TWideString(std::wstring(1, c)).toUTF8().c_str());
        }
        state = lsIgnored;
        return;
    }
    // The padding that was read is not kept, since pad builds its own: "QUJD====" is reported but
    // stored as "QUJD", and "QQ" becomes "QQ==".
    if (padding > 3 && log && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning, "Line has too many padding characters.");
    }
    allocate(count);
    charCount = count;
    for (int i = 0; i < count; i++) data.data[i] = static_cast<unsigned char>(chunk[i]);
    pad();
    unreadText = TWideString();
    state = lsActive;
}

void TLDDataChunkMetaLine::allocate(int count)
{
    // The extra byte is for the closing zero. A count of 0 therefore gives size 1, which savedText
    // takes as stored but empty data, unlike size 0.
    data.setSize(roundUpToFour(count) + 1);
}

void TLDDataChunkMetaLine::pad()
{
    const int end = data.size - 1;
    for (int i = charCount; i < end; i++) data.data[i] = '=';
    data.data[end] = 0;
}

TWideString TLDDataChunkMetaLine::dataText() const
{
    if (data.size == 0) return TWideString();
    // Conversion stops at the zero byte that pad puts at the end, so pad must have run after each
    // allocate.
    return TWideString(reinterpret_cast<const char*>(data.data));
}

TWideString TLDDataChunkMetaLine::savedText() const
{
    // Empty or invalid: what was read is kept.
    return data.size == 0 ? unreadText : dataText();
}

void TLDDataChunkMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    const int keywordId = kwDataChunk;
    writeMetaLine(out, &keywordId, 1, savedText());
}

TLDLine* TLDDataChunkMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }

void TLDDataChunkMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    // The row shows what a save writes, also of a line that stored nothing.
    const TWideString shown = savedText();
    if (!block.addText(TWideString("0"), "LDrawHL_lineType") || !block.addSpace(1)) return;
    // With no text to show, the row ends right after the keyword, without a trailing blank.
    if (!block.addText(keywordText(kwDataChunk), "LDrawHL_metaKW") || shown.isEmpty() || !block.addSpace(1)) return;
    block.addText(shown, "LDrawHL_metaParam");
}

bool TLDDataChunkMetaLine::isSelectable() const { return false; }

bool TLDDataChunkMetaLine::isCopyable() const { return true; }

int TLDDataChunkMetaLine::getItemKind() const { return ikNone; }

bool TLDDataChunkMetaLine::isTransferable() const { return true; }

void TLDDataChunkMetaLine::getDescription(TWideString& out) const { out = TWideString("MPD data chunk."); }

// Refuses without filling in the message, so a caller gets no reason from here.
bool TLDDataChunkMetaLine::checkAllowedIn(TLDSubFile*, TWideString*) const { return false; }

bool TLDDataChunkMetaLine::isRemovableByCleanup() const { return false; }

void TLDDataChunkMetaLine::setData(const unsigned char* bytes, int length, bool encode)
{
    // Null or negative input is treated as no data: the buffer then holds just the zero byte.
    if (length < 0 || !bytes) length = 0;
    allocate(length);
    charCount = length;
    if (encode) {
        for (int i = 0; i < length; i++) {
            // The test also keeps the index inside the 64-character alphabet. The bytes 0, 64, 1
            // give "A===": 0 becomes "A", 64 ends the data with charCount at 1, and pad fills the
            // other three places.
            if (bytes[i] < 64) {
                data.data[i] = static_cast<unsigned char>(base64Alphabet[bytes[i]]);
                continue;
            }
            charCount = i;   // everything from here on becomes padding
            break;
        }
    } else if (length > 0) {
        std::memcpy(data.data, bytes, static_cast<size_t>(length));
    }
    pad();
    markChanged();
}

/*
 * Tells whether a text file on disk is whole, and reads lists of records on that basis.
 * examineOwnTextFile runs the bytes in chunks through TUtf8Check and condenses the result into
 * existence, size and a single fault. readOwnRecordFile starts from that shape, loads the lines
 * and tests them one by one, so that its caller gets either all of them or none and a reason.
 * ownTextFaultText supplies the wording for the faults.
 */
#include "base/own_text_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "base/file_utils.h"
#include "base/logger.h"
#include "base/wide_string_list.h"

const char* const emptyFileReason = "it is empty";
const char* const brokenLinesReason = "some of its lines are broken";

namespace {

const char* const notRecordsReason = "some of its lines are no entries of it";
constexpr unsigned char ownTextLineFeed = '\n';
constexpr unsigned char ownTextReturn = '\r';
constexpr unsigned char ownTextTab = '\t';
constexpr unsigned char ownTextFirstPrintable = 0x20;
constexpr unsigned char ownTextDelete = 0x7F;
constexpr size_t ownTextChunkSize = 1 << 16;

// Checks UTF-8 sequences across the chunks of one file: the lead byte tells
// how many continuation bytes follow, and only the shortest forms of the
// characters up to U+10FFFF, without surrogates, are text.
class TUtf8Check {
public:
    // Returns false at the first byte that cannot be text. The caller must stop there, since the
    // state is not reset for a fresh start.
    bool feed(unsigned char byte)
    {
        if (pending > 0) {
            if ((byte & 0xC0) != 0x80 || byte < low || byte > high) return false;
            low = 0x80;
            high = 0xBF;
            pending--;
            return true;
        }
        if (byte < 0x80) return !isControl(byte);
        return startSequence(byte);
    }
    // False when the input ended inside a character, for example after a lone C3.
    bool complete() const { return pending == 0; }

private:
    static bool isControl(unsigned char byte)
    {
        const bool lineByte = byte == ownTextTab || byte == ownTextLineFeed || byte == ownTextReturn;
        return (byte < ownTextFirstPrintable && !lineByte) || byte == ownTextDelete;
    }

    // The ranges of the second byte that keep the form shortest and below
    // U+10FFFF; the later bytes take any continuation value.
    bool startSequence(unsigned char lead)
    {
        low = 0x80;
        high = 0xBF;
        // C0 and C1 could only begin overlong forms of ASCII characters, so they are refused as
        // lead bytes.
        if (lead >= 0xC2 && lead <= 0xDF) {
            pending = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            pending = 2;
            // E0 80 80 would be a long form of NUL and ED A0 80 the surrogate U+D800; the narrowed
            // ranges refuse both at the second byte.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            pending = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        return true;
    }

    int pending = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

}  // namespace

TOwnTextShape examineOwnTextFile(const TWideString& path)
{
    TOwnTextShape shape;
    const std::string name = path.toUTF8();
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return shape;
    shape.exists = true;
    // Tested before opening, because fopen can succeed on a folder and can wait for a writer on a
    // named pipe.
    if (!S_ISREG(info.st_mode)) {
        shape.fault = otfNotAFile;
        return shape;
    }
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        shape.fault = otfUnreadable;
        return shape;
    }
    std::string chunk(ownTextChunkSize, '\0');
    TUtf8Check check;
    // Starting with a line feed keeps an empty file, for which the loop never sets this, from
    // counting as cut short.
    unsigned char last = ownTextLineFeed;
    bool text = true;
    for (size_t got; text && (got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0;) {
        shape.size += static_cast<int64_t>(got);
        for (size_t i = 0; i < got && text; i++) text = check.feed(static_cast<unsigned char>(chunk[i]));
        last = static_cast<unsigned char>(chunk[got - 1]);
    }
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    // A failed read goes first, as the bytes seen are then only part of the file. A file that ends
    // inside a character is reported as no text rather than as cut short.
    if (readFailed) {
        shape.fault = otfUnreadable;
    } else if (!text || !check.complete()) {
        shape.fault = otfNotText;
    } else if (last != ownTextLineFeed) {
        shape.fault = otfCutShort;
    }
    return shape;
}

const char* ownTextFaultText(TOwnTextFault fault)
{
    switch (fault) {
    case otfNotAFile: return "it is not a file";
    case otfUnreadable: return "it cannot be read";
    case otfNotText: return "it holds bytes that are no text";
    case otfCutShort: return "it is cut short";
    default: return "";
    }
}

TOwnFileRead readOwnRecordFile(const TWideString& path, TWideStringList& lines,
                               const std::function<bool(const TWideString&)>& isRecord, std::string& reason)
{
    lines.clear();
    const TOwnTextShape shape = examineOwnTextFile(path);
    if (!shape.exists) return ofrMissing;
    // A last line without its line end is read as a record like any other:
    // lists are small enough to be kept by hand.
    if (shape.fault != otfNone && shape.fault != otfCutShort) {
        reason = ownTextFaultText(shape.fault);
    } else if (!lines.loadFromFile(path)) {
        reason = ownTextFaultText(otfUnreadable);
    } else {
        // Blank lines are skipped by the test but stay in the list, and isRecord sees the trimmed
        // text, not the line as loaded.
        for (int i = 0; i < lines.count() && reason.empty(); i++) {
            TWideString trimmed = lines[i];
            trimmed.trim();
            if (!trimmed.isEmpty() && !isRecord(trimmed)) reason = notRecordsReason;
        }
    }
    // The reason alone decides the result, so the caller must pass it in empty.
    if (reason.empty()) return ofrRead;
    lines.clear();
    return ofrDamaged;
}

void logOwnFileNotRead(TLogContext* context, const TWideString& path)
{
    struct stat status {};
    if (stat(path.toUTF8().c_str(), &status) != 0) {
        logText(context, logLevelInfo, "Not there yet; starting without it.");
        return;
    }
    logText(context, logLevelError, "Could not open or read from file.");
}

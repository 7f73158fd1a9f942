#pragma once
// TLDDataChunkMetaLine: "0 !: <base64>", one line of an embedded file inside a
// "!DATA" sub-file. The line keeps only the base64 text; the sub-file decodes
// the lines of a whole block into the file's bytes.
#include "base/byte_buffer.h"
#include "ldraw/lines/ld_meta_line.h"

class TLDDataChunkMetaLine : public TLDMetaLine {
public:
    // Meta id 26, no data.
    TLDDataChunkMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    // "0 !: " and the data text; a line that stored nothing writes the text it
    // read instead.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // Data lines are not made by kind: null.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    bool isSelectable() const override;
    bool isCopyable() const override;
    int getItemKind() const override;
    bool isTransferable() const override;
    void getDescription(TWideString& out) const override;
    // Never: a data line is not pasted or moved into a sub-file.
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    bool isRemovableByCleanup() const override;

    // Stores data from code. With encode each byte is a 6-bit value written as
    // its base64 character, and the first value of 64 or more ends the data
    // there; without it the bytes are base64 text already. The text is padded
    // with "=" to a multiple of four and the line is marked changed.
    void setData(const unsigned char* bytes, int length, bool encode);
    // The stored base64 text (padded); empty when nothing is stored.
    TWideString dataText() const;

    // The base64 characters padded with "=" to a multiple of four, then a zero
    // byte; empty while nothing is stored.
    TByteBuffer data;
    // The leading characters of data that were taken from the line or given
    // to setData.
    int charCount = 0;
    // The text read by a line that stored nothing (empty or invalid), trimmed.
    TWideString unreadText;

private:
    // The text behind "0 !:" as a save writes it: the data text, or what was
    // read when nothing was stored.
    TWideString savedText() const;
    // Sizes the buffer for count characters and their padding.
    void allocate(int count);
    // Pads from charCount to the multiple of four and ends with a zero byte.
    void pad();
};

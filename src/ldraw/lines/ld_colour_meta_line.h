#pragma once
// TLDColourMetaLine: "0 !COLOUR name CODE n VALUE #RRGGBB [EDGE #RRGGBB] options",
// one colour definition of an LDraw colour configuration file.
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/ldraw_colour_def.h"

class TLDColourMetaLine : public TLDMetaLine {
public:
    // Meta id 17, an empty definition.
    TLDColourMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // The name, CODE and VALUE in this order, then EDGE and the options in any
    // order; malformed (state 1) when the first part fails.
    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    void getColourDef(TLDrawColourDef& out) const;
    // Takes the record (name and material text trimmed; material kind and text
    // only with the MATERIAL finish) and marks the line changed. A name that is
    // not one word, or a material text with a line break, would not read back:
    // such a record is refused with a log line (false).
    bool setColourDef(const TLDrawColourDef& def);

    TLDrawColourDef colourDef;
    bool hasEdge = false;      // the line gave an EDGE value
    // Option tokens this version does not know, each with the words behind it up
    // to the next known option, in the order read; written back before the finish.
    TWideString unknownTokens;
    // The line could not be read: the text behind its keyword is written back
    // unchanged, also when the line is written from its fields.
    bool malformed = false;
    TWideString malformedText;

private:
    // EDGE and the options behind VALUE, from pos to the end of the text;
    // false when a number among them is malformed or out of its range.
    bool readOptions(const TWideString& text, int pos, TLogContext* log);
    // The whole line is malformed: it keeps its text and is not used.
    void setMalformed(const TWideString& text, TLogContext* log);
};

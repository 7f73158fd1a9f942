#pragma once
// TLDTextMetaLine: the base of the meta lines that keep one free text (comments,
// header texts, commands stored as text). The raw line text of TLDLine stays
// what was read; metaText is the part behind the keyword(s) as the class keeps it.
#include "ldraw/lines/ld_meta_line.h"

class TLDTextMetaLine : public TLDMetaLine {
public:
    TLDTextMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    // metaText := the text as given; state active.
    void parseLine(TWideString& text, TLogContext* log) override;
    // "0 KEYWORD" and, when there is a text, a blank and the text.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // "0", the keyword and the text in their theme colours.
    void writeSourceText(TSourceTextWriter& block, int format) const override;

    // The setter slot used by the property dialogs; the base stores the text as
    // given (no trimming, no removal).
    virtual void setText(const TWideString& value);

    // Optionally trims the value; replaces metaText when it differs
    // (case-sensitive) and marks the line changed. With removeWhenEmpty an empty
    // text removes the line and a non-empty one brings a removed line back.
    void setText(const TWideString& value, bool removeWhenEmpty, bool trim);

    TWideString metaText;
};

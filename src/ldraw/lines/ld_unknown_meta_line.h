#pragma once
// TLDUnknownMetaLine: a type-0 line whose first word starts with "!" but is no
// keyword the program knows; keyword and text are kept and written back.
#include "ldraw/lines/ld_text_meta_line.h"

class TLDUnknownMetaLine : public TLDTextMetaLine {
public:
    using TLDTextMetaLine::setText;

    TLDUnknownMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // The text behind the "0 ": the keyword word, then the text after its blank.
    void parseLine(TWideString& text, TLogContext* log) override;
    // "0 KEYWORD text"; the blank is written even when the text is empty.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // Sets the text part, trimmed.
    void setText(const TWideString& value) override;
    virtual const char* getKeywordStyle() const;
    virtual const char* getValueStyle() const;

    TWideString keyword;
};

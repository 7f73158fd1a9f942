#pragma once
// TLDLPubMetaLine: the LPUB meta of LPub, kept as text.
#include "ldraw/lines/ld_text_meta_line.h"

class TLDLPubMetaLine : public TLDTextMetaLine {
public:
    using TLDTextMetaLine::setText;

    TLDLPubMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Keeps the text and warns that the meta is not fully supported.
    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;
    // Sets the text, trimmed.
    void setText(const TWideString& value) override;
};

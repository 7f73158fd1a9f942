#pragma once
// TLDUnsupportedMetaLine: the commands the editor keeps only as text: PRINT,
// WRITE and the MLCad GROUP command, told apart by the meta id.
#include "ldraw/lines/ld_simple_text_meta_line.h"

class TLDUnsupportedMetaLine : public TLDSimpleTextMetaLine {
public:
    TLDUnsupportedMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    // The trimmed text, and an info line that the command is not supported.
    void parseLine(TWideString& text, TLogContext* log) override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;
};

#pragma once
// TLDShadowOffsetMetaLine: the internal line that the loader puts where content
// merged from a shadow file begins. It is never written to a file.
#include "ldraw/lines/ld_meta_line.h"

class TLDShadowOffsetMetaLine : public TLDMetaLine {
public:
    TLDShadowOffsetMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    // Leaves out untouched: the document code saves shadow content on its own.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isSelectable() const override;
    bool isCopyable() const override;
    bool isTransferable() const override;
};

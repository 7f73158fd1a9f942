#pragma once
// TLDEmptyLine: a blank line, or any text that does not start with a line type
// 0 to 5. It keeps its raw text and always writes it back unchanged.
#include "ldraw/lines/ld_line.h"

class TLDEmptyLine : public TLDLine {
public:
    TLDEmptyLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    bool isHeaderLine(int index, int endIndex, bool placedAllowed) const override;
    bool isSelectable() const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
};

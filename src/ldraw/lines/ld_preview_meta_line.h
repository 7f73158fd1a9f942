#pragma once
// TLDPreviewMetaLine: the "!PREVIEW" line: a colour code and a placement, read
// and written like the numbers of a reference line.
#include <cstdint>

#include "base/matrix.h"
#include "ldraw/lines/ld_meta_line.h"

class TLDPreviewMetaLine : public TLDMetaLine {
public:
    TLDPreviewMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Colour 24 becomes 16 and a non-proper orientation the identity, both
    // reported and marked corrected.
    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // Replaces both fields and marks the line changed.
    void setPreview(int32_t colourCode, const TMatrix& placement);

    int32_t colour = 16;
    TMatrix matrix;
};

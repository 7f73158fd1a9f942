#pragma once
// TLDNameMetaLine: the "Name:" line of a header (read also in the old "NAME" form).
#include "ldraw/lines/ld_simple_text_meta_line.h"

class TLDNameMetaLine : public TLDSimpleTextMetaLine {
public:
    TLDNameMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool colonForm = true);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isRemovableByCleanup() const override;

    // Turns the "NAME" form into "Name:" (marked corrected); false when it already was.
    bool upgradeKeyword();

    bool colonForm;   // true writes "Name:", false "NAME"

protected:
    int writtenKeywordId() const override;
};

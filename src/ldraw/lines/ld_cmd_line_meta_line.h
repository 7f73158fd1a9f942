/*
 * Declares a text meta line that overrides only creation, item kind and description, so changes to
 * TLDTextMetaLine's text handling reach it directly.
 */
#pragma once
// TLDCmdLineMetaLine: the "!CMDLINE" meta, kept as its text.
#include "ldraw/lines/ld_text_meta_line.h"

class TLDCmdLineMetaLine : public TLDTextMetaLine {
public:
    TLDCmdLineMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
};

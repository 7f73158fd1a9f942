/*
 * Declares a header line that adds no fields to the simple text base, just its identity, its
 * factory and a property panel.
 */
#pragma once
// TLDPartCategoryMetaLine: the "!CATEGORY" header line.
#include "ldraw/lines/ld_simple_text_meta_line.h"

class TLDPartCategoryMetaLine : public TLDSimpleTextMetaLine {
public:
    TLDPartCategoryMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;
};

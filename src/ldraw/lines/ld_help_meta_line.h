#pragma once
// TLDHelpMetaLine: the "!HELP" header line; its text is shown like a comment.
#include "ldraw/lines/ld_simple_text_meta_line.h"

class TLDHelpMetaLine : public TLDSimpleTextMetaLine {
public:
    TLDHelpMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;
    const char* getValueStyle() const override;
};

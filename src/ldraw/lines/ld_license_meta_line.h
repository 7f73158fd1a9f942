#pragma once
// TLDLicenseMetaLine: the "!LICENSE" header line.
#include "ldraw/lines/ld_simple_text_meta_line.h"

class TLDLicenseMetaLine : public TLDSimpleTextMetaLine {
public:
    TLDLicenseMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // A new line carries the edit manager's default licence.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;
};

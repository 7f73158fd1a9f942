#pragma once
// TLDKeywordsMetaLine: the "!KEYWORDS" header line, a comma-separated list.
#include "base/wide_string_list.h"
#include "ldraw/lines/ld_meta_line.h"

class TLDKeywordsMetaLine : public TLDMetaLine {
public:
    TLDKeywordsMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // Rebuilds both lists from a comma-separated text and marks the line changed.
    void setKeywords(const TWideString& value);
    // The keywords joined by ", ".
    TWideString joinedKeywords() const;

    TWideStringList keywords;         // as written, trimmed, in file order
    TWideStringList searchKeywords;   // the same in lower case, for searching

private:
    void readKeywords(const TWideString& value);
};

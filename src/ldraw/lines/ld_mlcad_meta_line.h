#pragma once
// TLDMLCadMetaLine: the MLCAD meta of MLCad, kept as text whatever its first word.
#include "ldraw/lines/ld_text_meta_line.h"

class TLDMLCadMetaLine : public TLDTextMetaLine {
public:
    using TLDTextMetaLine::setText;

    TLDMLCadMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Keeps the text and warns that the meta is not fully supported.
    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;
    // Sets the text, trimmed.
    void setText(const TWideString& value) override;

    // Whether the line is MLCad's group token "BTG", which puts the type 1
    // line behind it into a group.
    bool isGroupToken() const;

    // Group token: the type 1 line it applies to, set by the owning
    // sub-file's processing; null when it applies to none.
    TLDLine* target = nullptr;
};

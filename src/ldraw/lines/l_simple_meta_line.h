#pragma once
// TLSimpleMetaLine: the plain commands PAUSE, SAVE and CLEAR, told apart by the
// meta id; anything behind the keyword is dropped.
#include "ldraw/lines/ld_meta_line.h"

class TLSimpleMetaLine : public TLDMetaLine {
public:
    TLSimpleMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;

    virtual const char* getKeywordStyle() const;
};

#pragma once
// TVNKUnknownMetaLine: an own meta whose keyword this version does not know
// (written by a newer version, or mistyped). It stays active and is written
// back from its stored keyword, case kept, and its parameter blocks.
#include "ldraw/lines/vornik_meta_line.h"

class TVNKUnknownMetaLine : public TVornikMetaLine {
public:
    TVNKUnknownMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // The text behind "!VORNIK": its first word is the keyword, the blocks
    // behind it the parameters; reported as not supported by this version.
    void parseLine(TWideString& text, TLogContext* log) override;
    // The stored keyword and the parameters exactly as read.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    // Null: the user cannot create one.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
};

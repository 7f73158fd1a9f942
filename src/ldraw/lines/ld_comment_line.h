#pragma once
// TLDCommentLine: a comment, either "0 // text" or old style "0 text" (also any
// type-0 line whose first word is no known keyword).
#include "ldraw/lines/ld_text_meta_line.h"

class TLDCommentLine : public TLDTextMetaLine {
public:
    TLDCommentLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // The text behind the "0 " (the factory leaves any "//" in it).
    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    // False for the description line of its sub-file (and without a sub-file).
    bool isRemovableByCleanup() const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // Sets style and text (trailing blanks trimmed) and marks the line changed,
    // unless both equal the present ones.
    void setComment(const TWideString& value, bool slashStyle);

    bool slashStyle = false;   // "0 //" form; old style otherwise
};

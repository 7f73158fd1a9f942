#pragma once
// TLDAuthorMetaLine: the "Author:" header line: a real name and an optional
// bracketed user name (read also in the old "AUTHOR" form).
#include "ldraw/lines/ld_author_info_meta_line.h"

class TLDAuthorMetaLine : public TLDAuthorInfoMetaLine {
public:
    TLDAuthorMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool colonForm = true);

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // A new line carries the edit manager's default author and user.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isRemovableByCleanup() const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // Replaces the names and the bracket style unless all three are unchanged,
    // marking the line changed; with removeWhenEmpty an empty real name removes
    // the line and a non-empty one brings a removed line back.
    void setAuthor(const TWideString& realName, const TWideString& userName, bool userIsLDraw,
                   bool removeWhenEmpty);
    // Turns the "AUTHOR" form into "Author:" (marked corrected); false when it already was.
    bool upgradeKeyword();

    bool colonForm;   // true writes "Author:", false "AUTHOR"
    TWideString realName;
};

#pragma once
// TLDFileTypeMetaLine: the file type line, "0 !LDRAW_ORG ..." or the older
// "0 OFFICIAL PART" form.
#include <optional>

#include "ldraw/lines/ld_file_type_info.h"
#include "ldraw/lines/ld_meta_line.h"

class TLDFileTypeMetaLine : public TLDMetaLine {
public:
    TLDFileTypeMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // The older form was filled by the factory and reads nothing; the
    // "!LDRAW_ORG" form without a known type is unusable (state 2) and keeps the
    // line as read in unreadLine.
    void parseLine(TWideString& text, TLogContext* log) override;
    // The line as read while unreadLine is set, else built from the record.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;

    // Takes the record over (dropping unreadLine) and marks the line changed.
    void setFileType(const TLDFileTypeInfo& record);

    TLDFileTypeInfo info;
    // The whole line as read when its type could not be read, so that a copy
    // of the unusable line keeps its text.
    std::optional<TWideString> unreadLine;

private:
    // The two keyword ids of the older form; kwNone for a type without a word.
    void olderFormKeywords(int keywordIds[2]) const;
};

#pragma once
// TLDAvatarMetaLine: "0 !AVATAR CATEGORY "..." [DESCRIPTION "..."] PART a..i "name"",
// the properties in any order.
#include "ldraw/lines/ld_avatar_props.h"
#include "ldraw/lines/ld_meta_line.h"

class TLDAvatarMetaLine : public TLDMetaLine {
public:
    // Meta id 21, empty properties with the identity orientation.
    TLDAvatarMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    void parseLine(TWideString& text, TLogContext* log) override;
    // The text as read when the line holds an unknown property.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // Copies the record (category and description trimmed) and marks the line
    // changed. A text with a line break would split the line: such a record is
    // refused with a log line (false).
    bool setProps(const TLDAvatarProps& newProps);

    TLDAvatarProps props;
    // Parsing met a property it does not know: the line is read-only and written
    // back as read.
    bool unknownParams = false;
    // The text behind the keyword as read, kept while unknownParams is set.
    TWideString readParams;
};

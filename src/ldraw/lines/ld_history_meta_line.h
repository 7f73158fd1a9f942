#pragma once
// TLDHistoryMetaLine: a "!HISTORY" header line: date, bracketed user and remark.
// Four variants (item kinds 21 to 24) follow from the remark; three of them carry
// the shadow library's official-status information.
#include "ldraw/lines/ld_author_info_meta_line.h"

class THistoryEntry;

class TLDHistoryMetaLine : public TLDAuthorInfoMetaLine {
public:
    // kind 0 (factory) or 21..24 (made by kind) chooses the default remark.
    TLDHistoryMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int kind = 0);

    void parseLine(TWideString& text, TLogContext* log) override;
    // "0 !HISTORY date [user] remark"; both separating blanks and the brackets
    // are always written.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // Dated today, by the default user (inside shadow content by the shadow
    // header's author in curly braces), with the remark of the kind.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // 21 comment, 22 initial official info, 23 initial unofficial info, 24 made official.
    int getHistoryKind() const;
    void setDefaultText(int kind);
    bool isInitialInfo() const;
    // Takes the entry's fields; marks the line changed when any of them differed.
    void setEntry(const THistoryEntry& entry);

    TWideString date;     // one word as written
    TWideString remark;   // the text behind the user name

private:
    // The user name in its brackets, also when it is empty.
    TWideString historyUser() const;
};

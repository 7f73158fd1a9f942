#pragma once
// TLDBufExchgMetaLine: "0 BUFEXCHG <letter> STORE|RETRIEVE".
#include <optional>

#include "ldraw/lines/ld_meta_line.h"

class TLDBufExchgMetaLine : public TLDMetaLine {
public:
    TLDBufExchgMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool store = true,
                        char bufferName = 'A');

    // An invalid buffer name is corrected (warning); an unknown command leaves
    // the line malformed (error) and keeps the line as read in unreadLine.
    void parseLine(TWideString& text, TLogContext* log) override;
    // The line as read while unreadLine is set, else built from the fields.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    // Only in plain models of ordinary files.
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    bool store;        // STORE when true, RETRIEVE otherwise
    char bufferName;   // 'A' to 'Z'
    // The whole line as read when its command could not be read, so that a copy
    // of the malformed line keeps its text; whoever sets the fields clears it.
    std::optional<TWideString> unreadLine;
};

#pragma once
// TVNKGeneratedMetaLine: the GENERATED meta in front of the lines a content
// handler generated. It records the program version that wrote them and may
// name the master sub-file of the same document to which its sub-file belongs.
#include "ldraw/lines/vornik_meta_line.h"

class TVNKGeneratedMetaLine : public TVornikMetaLine {
public:
    TVNKGeneratedMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TWideString getMetaKeyword() const override;
    // "generator" (written only, always first, never read) and "master".
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    // A renamed sub-file or document may change what the content refers to:
    // the block is written anew at the next save and the document counts as
    // changed.
    void handleNotification(TEvent* event) override;
    // Null: only files and content handlers make GENERATED lines.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isAllowedInShadow() const override;
    bool isSelectable() const override;

    TWideString master;   // the master sub-file's name; empty for none
};

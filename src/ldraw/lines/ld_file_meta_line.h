#pragma once
// TLDFileMetaLine: the MPD delimiters "FILE", "NOFILE" and "!DATA" (meta ids 23,
// 24, 25). The text is the sub-file name (empty for NOFILE). The document layer
// places these lines itself, so they are never made by kind, selected, copied,
// moved or cleaned up.
#include "ldraw/lines/ld_simple_text_meta_line.h"

class TLDFileMetaLine : public TLDSimpleTextMetaLine {
public:
    TLDFileMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId);

    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isAllowedInShadow() const override;
    bool isSelectable() const override;
    bool isCopyable() const override;
    bool isTransferable() const override;
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    bool isRemovableByCleanup() const override;

    // Nothing on a NOFILE line; otherwise replaces a differing name and, with
    // mark, marks the line changed.
    void setFileName(const TWideString& name, bool mark);
};

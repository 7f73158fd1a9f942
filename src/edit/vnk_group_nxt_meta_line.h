#pragma once
// TVNKGroupNxtMetaLine: the GROUP_NXT meta that stands in front of a line and
// lists the runtime groups (id and item number) the line belongs to.
#include "base/grow_array.h"
#include "ldraw/lines/ld_meta_line.h"

class TVNKGroupNxtMetaLine : public TLDMetaLine {
public:
    // Meta id 56, empty id and number lists.
    TVNKGroupNxtMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Adds a membership; an id already listed is ignored.
    void addGroupRef(int groupId, int itemNr);
    // Removes the membership of the group id.
    void removeGroupRef(int groupId);
    int groupCount() const { return ids.count; }

    void parseLine(TWideString& text, TLogContext* log) override;
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isHeaderLine(int index, int endIndex, bool placedAllowed) const override;
    bool isSelectable() const override;
    bool isGroupable() const override;
    bool isTransferable() const override;
    bool isNumbered() const override;

    TGrowArray<int> ids;
    TGrowArray<int> nrs;
};

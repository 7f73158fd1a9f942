#pragma once
// TVNKGroupNxtMetaLine: the GROUP_NXT meta that stands in front of a line and
// lists the runtime groups (id and item number) the line belongs to.
#include "base/grow_array.h"
#include "ldraw/lines/vornik_meta_line.h"

class TVNKGroupNxtMetaLine : public TVornikMetaLine {
public:
    // Meta id 56, empty id and number lists.
    TVNKGroupNxtMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Adds a membership; an id already listed is ignored.
    void addGroupRef(int groupId, int itemNr);
    // Removes the membership of the group id.
    void removeGroupRef(int groupId);
    int groupCount() const { return ids.count; }

    TWideString getMetaKeyword() const override;
    // "ids" and "nrs": the group ids and item numbers, comma separated.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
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

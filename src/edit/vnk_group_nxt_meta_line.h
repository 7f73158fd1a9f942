#pragma once
// TVNKGroupNxtMetaLine: the GROUP_NXT meta that stands in front of a line and
// lists the runtime groups (id and item number) the line belongs to.
#include "edit/vnk_group_meta_line.h"

class TVNKGroupNxtMetaLine : public TVNKGroupMetaLine {
public:
    // Meta id 56, empty id and number lists.
    TVNKGroupNxtMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    // Adds a membership; an id already listed is ignored.
    void addGroupRef(int groupId, int itemNr);
    // Removes the membership of the group id.
    void removeGroupRef(int groupId);
    int groupCount() const { return ids.count; }
    // The line's GROUP_NXT upkeep (TLDLine::setGroupMembership): joining a
    // group adds it to the line's meta, made in front of the line when there
    // is none; leaving removes it, and the meta goes with the last group.
    static void updateMembership(TLDLine* line, int groupLocalId, int itemNr, bool member);

    void getDescription(TWideString& out) const override;
    bool isHeaderLine(int index, int endIndex, bool placedAllowed) const override;

protected:
    int getKeywordId() const override;
    // The line it applies to, linked in both directions.
    void linkTarget(bool link) override;
};

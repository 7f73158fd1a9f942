#pragma once
// TPartBinGroupItem: a link to a child group, by the child's name. The group
// it found is reached only through the part bin manager's list: a group the
// manager removes is looked up again, never reached through a stale pointer.
#include "bins/part_bin_item.h"

class TPartBinGroupItem : public TPartBinItem {
public:
    TPartBinGroupItem(TPartBinGroup* owner, const TWideString& groupName);

    bool setName(const TWideString& text) override;
    int getSortId() override;
    TWideString getDescription() override;
    bool canRepresent() override;
    TPartBinItem* getPreviewItem() override;
    void getExportRow(int& count, unsigned& colorCode, TWideString& outName, TWideString& description) override;

    // Finds the child group, loading its file when it is not in memory. With
    // refresh a group loaded by this call runs its source checks.
    TPartBinGroup* resolveGroup(bool refresh);
    // The child group when it is loaded and not removed; null otherwise.
    TPartBinGroup* linkedGroup() const;
    // The child group, looked up (without its source checks) while the link
    // holds none.
    TPartBinGroup* reachGroup();
    // The link hides when empty and its group is missing or holds nothing.
    bool hiddenAsEmpty();
    // Points the link at a group of the manager's list.
    void setLinkedGroup(const TPartBinGroup* group);
    // The label of the link: the group's description, caption or name.
    void getListLabel(TWideString& out) const;

    bool hideWhenEmpty = false;
    bool quietIfMissing = false;

private:
    bool resolveTried = false;
    // The group's serial number in the manager's list; 0 while unresolved.
    int groupSerial = 0;
};

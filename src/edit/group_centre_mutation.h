#pragma once
// TGroupCentreMutation: the custom centre of a nested group before and after
// an edit, both in the nested group's frame. Like the selection's centre
// record it holds only while the group has not discarded its centre since.
#include "base/vec3d.h"
#include "edit/mutation.h"

class TGroupItem;
class TItemGroup;

class TGroupCentreMutation : public TMutation {
public:
    // The new centre is given in the frame of the item's owner.
    TGroupCentreMutation(const TGroupItem* item, const TVec3d& newCentre);

    void apply() override;
    // True only when the old centre was written.
    bool undo() override;
    bool concernsSubfile(TLDSubFile*) const override { return false; }
    bool concernsAnyFile(const TGrowArray<TLDFile*>&) const override { return false; }

    TItemGroup* group;
    TVec3d oldCentre;
    TVec3d newCentre;
    int centreStamp;

private:
    bool write(const TVec3d& centre);
};

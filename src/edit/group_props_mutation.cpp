#include "edit/group_props_mutation.h"

#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_sub_file.h"

TGroupPropsMutation::TGroupPropsMutation(TItemGroup* group, const TWideString& newName, uint32_t newBits,
                                         bool newAnywhere)
    : group(group), globalId(group->globalId), oldName(group->name), newName(newName), oldBits(group->layerBits), newBits(newBits),
      oldAnywhere(group->allLayers), newAnywhere(newAnywhere)
{
}

TItemGroup* TGroupPropsMutation::target() const
{
    if (!groupMan) return nullptr;
    // Ungrouping and its undo give a group back as a new object with the same global id.
    if (globalId != 0) return groupMan->findGroupByGid(globalId);
    // A step may outlive its group: a dissolved group is deleted at the next idle tick.
    return groupMan->listsGroup(group) && group->alive ? group : nullptr;
}

void TGroupPropsMutation::apply()
{
    TItemGroup* live = target();
    if (!live) return;
    live->setName(newName);
    live->setLayers(newBits, newAnywhere);
}

bool TGroupPropsMutation::undo()
{
    TItemGroup* live = target();
    if (!live) return false;
    live->setName(oldName);
    live->setLayers(oldBits, oldAnywhere);
    return true;
}

bool TGroupPropsMutation::concernsSubfile(TLDSubFile* subFile) const
{
    const TItemGroup* live = target();
    return live && live->getSessionSubfile() == subFile;
}

bool TGroupPropsMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    const TItemGroup* live = target();
    if (!live) return true;
    const TLDSubFile* home = live->getSessionSubfile();
    return home && files.indexOf(home->file) >= 0;
}

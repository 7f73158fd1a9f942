#include "edit/group_props_mutation.h"

#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_sub_file.h"

TGroupPropsMutation::TGroupPropsMutation(TItemGroup* group, const TWideString& newName, uint32_t newBits,
                                         bool newAnywhere)
    : group(group), oldName(group->name), newName(newName), oldBits(group->layerBits), newBits(newBits),
      oldAnywhere(group->allLayers), newAnywhere(newAnywhere)
{
}

namespace {
// A step may outlive its group: a dissolved group is deleted at the next idle tick.
bool isLive(const TItemGroup* group) { return groupMan && groupMan->listsGroup(group) && group->alive; }
}  // namespace

void TGroupPropsMutation::apply()
{
    if (!isLive(group)) return;
    group->setName(newName);
    group->setLayers(newBits, newAnywhere);
}

bool TGroupPropsMutation::undo()
{
    if (!isLive(group)) return false;
    group->setName(oldName);
    group->setLayers(oldBits, oldAnywhere);
    return true;
}

bool TGroupPropsMutation::concernsSubfile(TLDSubFile* subFile) const
{
    return isLive(group) && group->getSessionSubfile() == subFile;
}

bool TGroupPropsMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    if (!isLive(group)) return true;
    const TLDSubFile* home = group->getSessionSubfile();
    return home && files.indexOf(home->file) >= 0;
}

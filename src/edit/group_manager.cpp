#include "edit/group_manager.h"

#include "edit/item_group.h"

TGroupManager* groupMan = nullptr;

TGroupManager::~TGroupManager()
{
    for (TItemGroup* group : groups) delete group;
}

void TGroupManager::addGroup(TItemGroup* group) { groups.insert(0, group); }

bool TGroupManager::listsGroup(const TItemGroup* group) const
{
    return group && groups.indexOf(const_cast<TItemGroup*>(group)) >= 0;
}

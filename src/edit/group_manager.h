#pragma once
// TGroupManager: the one owner of the runtime groups that do not belong to a
// session (model groups, flexible-part end groups, animation item sets).
#include "base/grow_array.h"

class TItemGroup;

class TGroupManager {
public:
    TGroupManager() = default;
    TGroupManager(const TGroupManager&) = delete;
    TGroupManager& operator=(const TGroupManager&) = delete;
    // Deletes every group.
    virtual ~TGroupManager();

    // Takes the group over, in front of the older ones.
    void addGroup(TItemGroup* group);
    // Whether the group is one of the manager's groups. Holders of a group
    // pointer ask this before they use it, since groups are deleted at idle.
    bool listsGroup(const TItemGroup* group) const;

    TGrowArray<TItemGroup*> groups;   // owned, newest first
};

// The process-wide group manager; null while none exists.
extern TGroupManager* groupMan;

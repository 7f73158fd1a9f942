#pragma once
// TGroupManager: the one owner of the runtime groups that do not belong to a
// session (model groups, flexible-part end groups, animation item sets). It
// also hands out the grouping stamps: a line names its runtime group only
// while the line's grouping stamp equals the stamp of the last pass.
#include <memory>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/owning_array.h"

class TEditManagerSession;
class TItemGroup;

// The kind filter of getStamp that admits every kind.
constexpr int groupKindAny = 6;

class TGroupManager : public TEventListener {
public:
    // Listens to the hub when one exists.
    TGroupManager();
    TGroupManager(const TGroupManager&) = delete;
    TGroupManager& operator=(const TGroupManager&) = delete;
    // Deletes every group.
    ~TGroupManager() override;

    // Takes the group over, in front of the older ones.
    void addGroup(std::unique_ptr<TItemGroup> group);
    // Whether the group is one of the manager's groups. Holders of a group
    // pointer ask this before they use it, since groups are deleted at idle.
    bool listsGroup(const TItemGroup* group) const;

    // The generation the session's lines are stamped with for the groups of
    // the kind (groupKindAny: all). Asked again for the same session, flag
    // and kind with nothing changed in between, the stamps in the lines are
    // still valid and the value is answered as it is; otherwise the lines of
    // the session's alive groups are stamped again under a new generation.
    int getStamp(TEditManagerSession* session, bool recursive, int kindFilter);
    // Announces the retirement (channel 43). Deferred, the group is marked not
    // alive and deleted at the next idle tick; otherwise deleted at once.
    // Nothing for a group the manager does not hold.
    void retire(TItemGroup* group, bool deferred);

    // Idle tick: deletes the retired groups; channels 37, 42 and 84 make
    // every grouping stamp stale.
    void onEvent(TEvent* event) override;

    TOwningArray<TItemGroup> groups;   // newest first

private:
    // Writes the generation and the group into the last line of every item.
    void stampGroup(TItemGroup* group, TGrowArray<TItemGroup*>& stamped);
    // Deletes the retired groups and drops them from the list.
    void deleteRetired();

    int generation = 1;
    // The question the lines were last stamped for; valid while the
    // generation has not moved on since.
    int cacheGeneration = 0;
    TEditManagerSession* cacheSession = nullptr;
    bool cacheRecursive = false;
    int cacheKind = 0;
    TGrowArray<TItemGroup*> retired;   // waiting for the idle tick, each once
};

// The process-wide group manager; null while none exists.
extern TGroupManager* groupMan;

#include "edit/group_manager.h"

#include "base/event.h"
#include "base/event_hub.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

TGroupManager* groupMan = nullptr;

namespace {
constexpr int channelGroupChanged = 37;
constexpr int channelGroupLayersChanged = 42;
constexpr int channelGroupingLayerChanged = 84;
}  // namespace

TGroupManager::TGroupManager()
{
    if (!eventHub) return;
    for (int channel : {hubChannelIdle, channelGroupChanged, channelGroupLayersChanged, channelGroupingLayerChanged})
        eventHub->subscribe(this, channel);
}

TGroupManager::~TGroupManager() = default;

void TGroupManager::addGroup(std::unique_ptr<TItemGroup> group)
{
    groups.insert(0, std::move(group));
    generation++;
}

bool TGroupManager::listsGroup(const TItemGroup* group) const
{
    return group && groups.indexOf(const_cast<TItemGroup*>(group)) >= 0;
}

int TGroupManager::getStamp(TEditManagerSession* session, bool recursive, int kindFilter)
{
    if (cacheGeneration == generation) {
        if (cacheSession == session && cacheRecursive == recursive && cacheKind == kindFilter) return generation;
        generation++;
    }
    // Sessions have no child sessions yet, so the pass covers the one session.
    TGrowArray<TItemGroup*> stamped;
    for (TItemGroup* group : groups) {
        if (!group->alive || group->session != session) continue;
        if (kindFilter != groupKindAny && group->kind != kindFilter) continue;
        stampGroup(group, stamped);
    }
    cacheGeneration = generation;
    cacheSession = session;
    cacheRecursive = recursive;
    cacheKind = kindFilter;
    return generation;
}

void TGroupManager::stampGroup(TItemGroup* group, TGrowArray<TItemGroup*>& stamped)
{
    if (stamped.indexOf(group) >= 0) return;
    stamped.add(group);
    for (int i = 0; i < group->itemCount(); i++) {
        const TGroupItem* item = group->getItem(i);
        if (item->isGroup()) {
            stampGroup(item->nested, stamped);
            continue;
        }
        TLDLine* line = item->getLine();
        if (line) line->setGroup(group, generation);
    }
}

void TGroupManager::retire(TItemGroup* group, bool deferred)
{
    const int index = groups.indexOf(group);
    if (index < 0) return;
    TItemGroupEvent event(hubChannelGroupRetired, group);
    if (eventHub) eventHub->post(&event);
    if (deferred) {
        group->alive = false;
        retired.addUnique(group);
    } else {
        const int waiting = retired.indexOf(group);
        if (waiting >= 0) retired.removeAt(waiting);
        groups.removeAt(index);
    }
    generation++;
}

void TGroupManager::deleteRetired()
{
    if (retired.count == 0) return;
    for (TItemGroup* group : retired) {
        // Every retired group is still listed: retire() lists none it does not hold.
        const int index = groups.indexOf(group);
        if (index >= 0) groups.removeAt(index);
    }
    retired.clear();
    generation++;
}

void TGroupManager::onEvent(TEvent* event)
{
    if (event->channel == hubChannelIdle)
        deleteRetired();
    else
        generation++;
}

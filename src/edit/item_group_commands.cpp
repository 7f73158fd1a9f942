// The group commands of a session's selection: grouping the selection, adding
// it to a group and ungrouping, each one undoable step; and the pieces the
// undo records use to end a group and to give a group back its identity.
#include <algorithm>
#include <memory>
#include <vector>

#include "edit/edit_manager_session.h"
#include "edit/group_ins_del_mutation.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "edit/mutation_list.h"
#include "ldraw/lines/line_path.h"

namespace {

// One undoable step of a group command, whose changes are made already: the
// group as it was (null for a group the command made) and as it is now (null
// for a group the command ended).
void registerGroupStep(TEditManagerSession* session, std::unique_ptr<TMutation> before, TItemGroup* after)
{
    if (!session) return;
    auto step = std::make_unique<TMutationList>(session, hubChannelNone);
    if (before) step->add(std::move(before));
    if (after) step->add(std::make_unique<TGroupInsDelMutation>(after, false));
    if (!step->isEmpty()) session->registerApplied(std::move(step));
}

// Whether the path begins with the prefix's lines.
bool startsWith(const TLinePath& path, const TLinePath& prefix)
{
    if (path.count < prefix.count) return false;
    for (int i = 0; i < prefix.count; i++) {
        if (path[i] != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool TItemGroup::moveIntoGroup(TItemGroup* group, const TLinePath& path, bool useCentre)
{
    if (!group || group == this || !inEditingMode() || pickRunning()) return false;
    update();
    if (items.count == 0) return false;
    // A group that had items already is recorded as it was, so that undo gives them back.
    std::unique_ptr<TMutation> before;
    if (group->itemCount() > 0 && group->kind == gkModel)
        before = std::make_unique<TGroupInsDelMutation>(group, true);
    TVec3d centre;
    const bool withCentre = useCentre && hasCustomCenter && getCenter(centre);
    const int mainAt = group->itemCount() + items.indexOf(mainItem);
    const bool hadMain = mainItem != nullptr;
    while (items.count > 0) group->addItem(takeItemAt(0), false, false);
    if (hadMain) group->setMainIndex(mainAt);
    group->markChanged();
    if (withCentre) group->setCenterChecked(centre);
    selectItem(path, group, false, scrReplaced, false);
    if (group->kind == gkModel) registerGroupStep(session, std::move(before), group);
    return true;
}

bool TItemGroup::addSelToGroup()
{
    constexpr int fewestItems = 2;
    if (!inEditingMode() || pickRunning()) return false;
    update();
    int at = -1;
    for (int i = 0; i < items.count && at < 0; i++) {
        if (items[i]->isGroup()) at = i;
    }
    if (items.count < fewestItems || at < 0) return false;
    TItemGroup* target = items[at]->nested;
    const TLinePath prefix = items[at]->path;
    std::unique_ptr<TMutation> before;
    if (target->kind == gkModel) before = std::make_unique<TGroupInsDelMutation>(target, true);
    const auto previous = copyMainItem();
    // Only items below the group item's path can be expressed in the group's frame.
    TOwningArray<TGroupItem> moving;
    for (int i = items.count - 1; i >= 0; i--) {
        if (items[i]->nested != target && startsWith(items[i]->path, prefix)) moving.insert(0, takeItemAt(i));
    }
    while (moving.count > 0) {
        std::unique_ptr<TGroupItem> item = moving.take(0);
        TLinePath inner;
        for (int k = prefix.count; k < item->path.count; k++) inner.add(item->path[k]);
        item->path = inner;
        target->addItem(std::move(item), false, false);
    }
    target->markChanged();
    markChanged();
    postSelChange(previous.get(), scrReplaced, true);
    if (target->kind == gkModel) registerGroupStep(session, std::move(before), target);
    return true;
}

bool TItemGroup::endGroupsIntoSel()
{
    if (items.count == 0 || !inEditingMode() || pickRunning()) return false;
    auto step = std::make_unique<TMutationList>(session, hubChannelNone);
    for (const TGroupItem* item : items) {
        if (item->isGroup() && item->nested->kind == gkModel && item->nested->alive)
            step->add(std::make_unique<TGroupInsDelMutation>(item->nested, true));
    }
    if (!expandGroups(nullptr)) return false;
    if (session && !step->isEmpty()) session->registerApplied(std::move(step));
    return true;
}

bool TItemGroup::expandGroups(const TItemGroup* only)
{
    update();
    const TGroupItem* main = mainItem;
    auto previous = copyMainItem();
    TOwningArray<TGroupItem> taken;
    while (items.count > 0) taken.add(takeItemAt(0));
    // The line items (and the groups that stay) go back first, in their order.
    TOwningArray<TGroupItem> ending;
    while (taken.count > 0) {
        std::unique_ptr<TGroupItem> item = taken.take(0);
        const bool ends = item->isGroup() && (!only || item->nested == only);
        if (ends) {
            ending.add(std::move(item));
            continue;
        }
        const bool wasMain = item.get() == main;
        addItem(std::move(item), false, false);
        if (wasMain) mainItem = items[items.count - 1];
    }
    if (ending.count == 0) return false;
    for (TGroupItem* item : ending) {
        // The main item's group is deleted here: the change notice names no main item then.
        if (previous && previous->nested == item->nested) previous.reset();
        item->nested->endInto(this, item->path);
    }
    markChanged();
    postSelChange(previous.get(), scrReplaced, true);
    return true;
}

bool TItemGroup::collapseIntoGroup(TItemGroup* group)
{
    if (!group || group->itemCount() == 0 || !inEditingMode()) return false;
    std::vector<int> held;
    for (int i = 0; i < group->itemCount(); i++) {
        const int at = indexOfItem(*group->getItem(i));
        if (at < 0) return false;
        held.push_back(at);
    }
    update();
    const auto previous = copyMainItem();
    const bool mainLeaves = std::find(held.begin(), held.end(), items.indexOf(mainItem)) != held.end();
    std::sort(held.begin(), held.end());
    for (auto at = held.rbegin(); at != held.rend(); ++at) removeItemAt(*at, false);
    addItem(std::make_unique<TGroupItem>(group, nullptr), false, false);
    if (mainLeaves) mainItem = items[items.count - 1];
    markChanged();
    postSelChange(previous.get(), scrReplaced, true);
    return true;
}

void TItemGroup::endInto(TItemGroup* receiver, const TLinePath& prefix)
{
    while (items.count > 0) {
        std::unique_ptr<TGroupItem> item = takeItemAt(0);
        if (!receiver) continue;
        if (prefix.count > 0) {
            TLinePath path = prefix;
            path.append(item->path);
            item->path = path;
        }
        receiver->addItem(std::move(item), false, false);
    }
    postChange(hubChannelGroupExpanded);
    // Deletes this group: nothing may follow.
    if (groupMan) groupMan->retire(this, false);
}

void TItemGroup::restoreIdentity(uint64_t gid, uint32_t bits, bool anywhere, bool customCentre,
                                 const TVec3d& centre)
{
    globalId = gid;
    layerBits = bits;
    allLayers = anywhere;
    hasCustomCenter = customCentre;
    customCenter = centre;
    centreChangeCounter++;
    syncGroupDefs(false);
}

void TItemGroup::setMainIndex(int index)
{
    if (index < 0 || index >= items.count) return;
    const int previousAt = items.indexOf(mainItem);
    mainItem = items[index];
    dirty = true;
    renumberItem(previousAt);
    renumberItem(index);
}

/*
 * Ends or rebuilds a group: endOnApply decides which of the two apply does, and undo does the
 * other. No pointer to the group is kept, only a snapshot of its identity, centre and member
 * paths. The live group is looked up by its global id each time, so the step also works on a group
 * that was rebuilt in between.
 */
#include "edit/group_ins_del_mutation.h"

#include <memory>

#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

TGroupInsDelMutation::TGroupInsDelMutation(TItemGroup* group, bool endOnApply)
    : session(group->session), home(group->getSessionSubfile()), endOnApply(endOnApply),
      globalId(group->globalId), name(group->name), layerBits(group->layerBits), allLayers(group->allLayers),
      hasCustomCenter(group->hasCustomCenter), customCenter(group->customCenter),
      mainIndex(group->getMainIndex())
{
    for (int i = 0; i < group->itemCount(); i++) {
        const TGroupItem* item = group->getItem(i);
        TMember member{item->path};
        if (item->isGroup()) {
            member.nestedHome = item->nested->getSessionSubfile();
            member.nestedId = item->nested->globalId;
            // An end group of a flexible part is found again by session and end number, any other
            // nested group by its global id; -1 marks the latter.
            member.nestedEnd = item->nested->kind == gkFlexEnd ? item->nested->flexEnd : -1;
        }
        members.push_back(member);
    }
}

void TGroupInsDelMutation::apply()
{
    if (endOnApply)
        end();
    else
        restore();
}

// The result is that of the work done, so false means that the group could not be rebuilt or was
// no longer there to end.
bool TGroupInsDelMutation::undo() { return endOnApply ? restore() : end(); }

TItemGroup* TGroupInsDelMutation::findLive() const
{
    return groupMan ? groupMan->findGroupByGid(globalId) : nullptr;
}

TItemGroup* TGroupInsDelMutation::findNested(const TMember& member) const
{
    if (!groupMan || !member.nestedHome) return nullptr;
    if (member.nestedEnd < 0) return groupMan->findGroupByGid(member.nestedId);
    const int at = groupMan->findFlexEndGroup(member.nestedHome->session, member.nestedEnd);
    return at >= 0 ? groupMan->groups[at] : nullptr;
}

bool TGroupInsDelMutation::restore()
{
    // A live group with this id blocks the rebuild, otherwise two groups would share one global
    // id.
    if (!groupMan || !session || !home || findLive()) return false;
    auto made = std::make_unique<TItemGroup>(session, name, gkModel, 0, true);
    TItemGroup* group = made.get();
    group->restoreIdentity(globalId, layerBits, allLayers, hasCustomCenter, customCenter);
    // Ownership passes to the manager here; the plain pointer taken before stays usable for
    // filling the group.
    groupMan->addGroup(std::move(made));
    int mainAt = -1;
    for (int i = 0; i < static_cast<int>(members.size()); i++) {
        const TMember& member = members[i];
        auto item = std::make_unique<TGroupItem>(member.path);
        if (member.nestedHome) {
            // A nested group that has gone since cannot come back with this one.
            item->nested = findNested(member);
            if (!item->nested) continue;
        }
        // Skipped members shift the later places, so the main item's new place is noted. With
        // mainIndex 2 and member 0 gone, member 1 lands at 0 and the main one at 1. If the main
        // member itself is skipped, mainAt stays -1 and no main item is set.
        if (i == mainIndex) mainAt = group->itemCount();
        group->addItem(std::move(item), false, false);
    }
    if (mainAt >= 0) group->setMainIndex(mainAt);
    // Posted after the members and the main item are in place, so that listeners find the group
    // complete.
    group->postChange(hubChannelGroupContent);
    // Lines that left the group into the selection go back as the group.
    session->selection.collapseIntoGroup(group);
    return true;
}

bool TGroupInsDelMutation::end()
{
    TItemGroup* group = findLive();
    if (!group) return false;
    // A selected group hands its items to the selection, as ungrouping does.
    if (session && session->selection.expandGroups(group)) return true;
    // Reached only when there is no session or its selection did not expand the group.
    group->endInto(nullptr, TLinePath());
    return true;
}

// Serves both questions: with files given, a sub-file counts by the file it belongs to, otherwise
// only the very same sub-file counts. Besides the group's home it tests the homes of nested groups
// and every line along the member paths, so a sub-file that a path merely passes through is found
// too.
bool TGroupInsDelMutation::reaches(const TLDSubFile* subFile, const TGrowArray<TLDFile*>* files) const
{
    auto hit = [&](const TLDSubFile* candidate) {
        if (!candidate) return false;
        return files ? files->indexOf(candidate->file) >= 0 : candidate == subFile;
    };
    if (hit(home)) return true;
    for (const TMember& member : members) {
        if (hit(member.nestedHome)) return true;
        for (const TLDLine* line : member.path) {
            if (hit(line->subFile)) return true;
        }
    }
    return false;
}

bool TGroupInsDelMutation::concernsSubfile(TLDSubFile* subFile) const { return reaches(subFile, nullptr); }

bool TGroupInsDelMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const { return reaches(nullptr, &files); }

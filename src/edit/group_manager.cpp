#include "edit/group_manager.h"

#include "base/event.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "edit/edit_manager_session.h"
#include "edit/group_def_list.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "edit/mutation_list_event.h"
#include "edit/session_event.h"
#include "edit/sub_file_group_metas.h"
#include "edit/vnk_group_def_meta_line.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_event.h"

TGroupManager* groupMan = nullptr;

TGroupManager::TGroupManager()
{
    if (!eventHub) return;
    for (int channel : {hubChannelIdleTick, hubChannelGroupContent, hubChannelGroupLayers, hubChannelGroupingLayer,
                        hubChannelFilesClosing, hubChannelSessionReady})
        eventHub->subscribe(this, channel);
    hubSubscribeGroup(this, mutationListEventGroup);
}

TGroupManager::~TGroupManager() = default;

TItemGroup* TGroupManager::addGroup(std::unique_ptr<TItemGroup> group)
{
    TItemGroup* added = group.get();
    groups.insert(0, std::move(group));
    generation++;
    return added;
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
    TGrowArray<TItemGroup*> tops;
    TGrowArray<TItemGroup*> nested;
    for (TItemGroup* group : groups) {
        if (!group->alive || group->session != session) continue;
        if (kindFilter != groupKindAny && group->kind != kindFilter) continue;
        tops.add(group);
        group->collectGroups(nested, true);
    }
    // A group held by another one is stamped as part of its top group,
    // whichever of the two is newer.
    TGrowArray<TItemGroup*> stamped;
    for (TItemGroup* group : tops) {
        if (nested.indexOf(group) < 0) stampGroup(group, group, stamped);
    }
    cacheGeneration = generation;
    cacheSession = session;
    cacheRecursive = recursive;
    cacheKind = kindFilter;
    return generation;
}

void TGroupManager::stampGroup(TItemGroup* group, TItemGroup* top, TGrowArray<TItemGroup*>& stamped)
{
    if (stamped.indexOf(group) >= 0) return;
    stamped.add(group);
    for (int i = 0; i < group->itemCount(); i++) {
        const TGroupItem* item = group->getItem(i);
        if (item->isGroup()) {
            // Lines of a nested group name the topmost group that holds them.
            stampGroup(item->nested, top, stamped);
            continue;
        }
        TLDLine* line = item->getLine();
        if (line) line->setGroup(top, generation);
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
    // Only readiness reports in a row, as the sessions of a document give
    // when it has loaded, see the documents as the walks before them did.
    if (event->channel != hubChannelSessionReady) groupFreeInBurst.clear();
    const bool undoStep = event->channel >= 0 && event->channel < hubChannelCount &&
                          hubChannelGroups[event->channel] == mutationListEventGroup;
    if (undoStep) return;
    if (event->channel == hubChannelIdleTick) {
        deleteRetired();
    } else if (event->channel == hubChannelFilesClosing) {
        const TGrowArray<TLDFile*>* files = static_cast<TLDEvent*>(event)->fileList;
        if (files) dissolveGroupsOfFiles(*files);
    } else if (event->channel == hubChannelSessionReady) {
        // A queued report names no session once that session closed; a plain
        // event on the channel names none at all.
        if (event->getGroup() == sessionEventGroup)
            buildGroups(static_cast<TSessionEvent*>(event)->session, nullptr, true);
    } else {
        generation++;
    }
}

void TGroupManager::dissolveGroupsOfFiles(const TGrowArray<TLDFile*>& files)
{
    TGrowArray<TItemGroup*> closing;
    for (TItemGroup* group : groups) {
        if (!group->alive || group->kind == gkFlexEnd) continue;
        const TLDSubFile* home = group->getSessionSubfile();
        bool touches = home && files.indexOf(home->file) >= 0;
        for (int i = 0; i < group->groupDefCount() && !touches; i++) {
            const TLDSubFile* holder = group->getGroupDef(i)->subFile;
            touches = holder && files.indexOf(holder->file) >= 0;
        }
        if (touches) closing.addUnique(group);
    }
    // The documents are closing as they are: the groups let go of their metas
    // first.
    TGrowArray<TEditManagerSession*> sessions;
    for (TItemGroup* group : closing) {
        group->releaseGroupDefs();
        if (group->session) sessions.addUnique(group->session);
    }
    for (TItemGroup* group : closing) group->dissolveIfAlive();
    // Each session waits and is ready again once the files are gone: nothing
    // else reports a session ready whose own file stays, and its readiness
    // builds its groups anew from the metas that remain. Reports for sessions
    // that close with their files are dropped.
    for (TEditManagerSession* session : sessions) {
        session->setWaiting(true, true);
        session->setWaiting(false, true);
    }
}

TItemGroup* TGroupManager::newGroup(TEditManagerSession* session, const TWideString& name, int layer)
{
    const TWideString used = name.isEmpty() ? makeUniqueName(session, TWideString("Group"), false) : name;
    return addGroup(std::make_unique<TItemGroup>(session, used, gkModel, layer, true));
}

TWideString TGroupManager::makeUniqueName(TEditManagerSession* session, const TWideString& base,
                                          bool plainFirst) const
{
    auto taken = [&](const TWideString& candidate) {
        return findGroupByName(session, groupKindAny, candidate, true) != nullptr;
    };
    if (plainFirst && !taken(base)) return base;
    for (int n = 1;; n++) {
        TWideString candidate = base + TWideString(" ") + TWideString(n);
        if (!taken(candidate)) return candidate;
    }
}

bool TGroupManager::isNameUnique(const TWideString& name, TEditManagerSession* session,
                                 const TItemGroup* except) const
{
    for (const TItemGroup* group : groups) {
        if (group->alive && group->session == session && group != except && group->name == name) return false;
    }
    return true;
}

TItemGroup* TGroupManager::findGroupByName(TEditManagerSession* session, int kind, const TWideString& name,
                                           bool ignoreCase) const
{
    for (TItemGroup* group : groups) {
        if (!group->alive || group->session != session) continue;
        if (kind != groupKindAny && group->kind != kind) continue;
        if (ignoreCase ? group->name.compare(name, true) == 0 : group->name == name) return group;
    }
    return nullptr;
}

TItemGroup* TGroupManager::findGroupByGid(uint64_t globalId) const
{
    for (TItemGroup* group : groups) {
        if (group->alive && group->kind == gkModel && group->globalId == globalId) return group;
    }
    return nullptr;
}

TItemGroup* TGroupManager::getOrCreateFromDef(TVNKGroupDefMetaLine* definition)
{
    TItemGroup* found = findGroupByGid(definition->globalId);
    if (found) return found;
    return addGroup(std::make_unique<TItemGroup>(definition));
}

void TGroupManager::buildSessionGroups(TEditManagerSession* session, TGrowArray<TItemGroup*>* orphans)
{
    buildGroups(session, orphans, false);
}

void TGroupManager::buildGroups(TEditManagerSession* session, TGrowArray<TItemGroup*>* orphans, bool inBurst)
{
    if (!session) return;
    TGroupBuild build{orphans, inBurst && !orphans, {}, {}, {}};
    enterGroupsOf(session, build);
    // Depth first with a stack of its own: a chain of sub-models many
    // thousand levels deep must not exhaust the thread's stack.
    while (!build.frames.empty()) {
        TGroupBuildFrame& top = build.frames.back();
        TLDSubFile* subFile = top.subFile;
        if (top.nextLine < subFile->lineCount) {
            TLDLine* line = subFile->getLine(top.nextLine++);
            TLDSubFile* referenced = line->state == lsActive && line->isRef() ? line->getRefSubFile() : nullptr;
            // Entering may grow the stack: top is not used after it.
            if (referenced && referenced->session) enterGroupsOf(referenced->session, build);
            continue;
        }
        const std::vector<TItemGroup*> toFill = std::move(top.toFill);
        const bool groupFree = top.groupFree;
        build.onPath.erase(subFile);
        build.frames.pop_back();
        if (!build.frames.empty()) build.frames.back().groupFree &= groupFree;
        if (build.sharesBurst && groupFree) groupFreeInBurst.insert(subFile);
        for (TItemGroup* group : toFill) {
            rebuildGroupMembers(subFile, group);
            if (group->itemCount() == 0) group->dissolveIfAlive();
        }
    }
    generation++;
}

void TGroupManager::enterGroupsOf(TEditManagerSession* session, TGroupBuild& build)
{
    TLDSubFile* subFile = session->subFile;
    if (!subFile) return;
    TGroupBuildFrame* user = build.frames.empty() ? nullptr : &build.frames.back();
    if (build.onPath.count(subFile)) {
        logMsg(nullptr, logLevelError, "Circular reference detected while processing \"%s\".",
               subFile->name.toUTF8().c_str());
        if (user) user->groupFree = false;
        return;
    }
    // Walked by an earlier walk of the same run of readiness reports and
    // found without any group definition below it: walking it again would
    // change nothing. Without this each session of a chain of sub-models
    // walked the whole chain below it again.
    if (build.sharesBurst && groupFreeInBurst.count(subFile)) return;
    // Reached again through another reference: its groups are built already.
    if (!build.visited.insert(subFile).second) {
        if (user) user->groupFree = false;
        return;
    }

    TGroupDefList definitions;
    collectGroupDefs(subFile, definitions, false);
    const bool groupFree = definitions.count == 0;
    std::vector<TItemGroup*> toFill;
    for (TVNKGroupDefMetaLine* definition : definitions) {
        TItemGroup* existing = findGroupByGid(definition->globalId);
        if (existing) {
            if (!definition->topLevel) existing->addGroupDef(definition);
            continue;
        }
        const bool orphan = !definition->topLevel;
        if (orphan && !build.orphans) continue;
        definition->topLevel = true;
        TItemGroup* group = getOrCreateFromDef(definition);
        if (orphan) build.orphans->add(group);
        toFill.push_back(group);
    }

    // The referenced sub-files are walked first, so that their groups exist
    // when this sub-file's groups take them in as nested items.
    build.onPath.insert(subFile);
    build.frames.push_back({subFile, 0, std::move(toFill), groupFree});
}

void TGroupManager::removeUnusedGroupInfo(TEditManagerSession* session)
{
    TGrowArray<TItemGroup*> orphans;
    buildSessionGroups(session, &orphans);
    for (TItemGroup* orphan : orphans) orphan->dissolveIfAlive();
}

void TGroupManager::dissolveSessionGroups(TEditManagerSession* session, bool allLayers)
{
    // Collected first: dissolving posts events whose listeners change the list.
    TGrowArray<TItemGroup*> ending;
    for (TItemGroup* group : groups) {
        if (!group->alive || (session && group->session != session)) continue;
        if (allLayers || (session && group->isOnLayer(session->groupingLayer))) ending.add(group);
    }
    for (TItemGroup* group : ending) group->dissolveIfAlive();
}

void TGroupManager::removeSessionGroups(TEditManagerSession* session)
{
    for (int i = groups.count - 1; i >= 0; i--) {
        TItemGroup* group = groups[i];
        if (session && group->session != session) continue;
        const int waiting = retired.indexOf(group);
        if (waiting >= 0) retired.removeAt(waiting);
        groups.removeAt(i);
    }
    generation++;
}

int TGroupManager::findFlexEndGroup(TEditManagerSession* session, int end) const
{
    for (int i = 0; i < groups.count; i++) {
        const TItemGroup* group = groups[i];
        if (group->alive && group->kind == gkFlexEnd && group->session == session && group->flexEnd == end) return i;
    }
    return -1;
}

int TGroupManager::findFlexEndGroupByName(TEditManagerSession* session, const TWideString& codeName) const
{
    const int end = flexEndFromCodeName(codeName);
    return end == feNone ? -1 : findFlexEndGroup(session, end);
}

bool TGroupManager::updateFlexEndGroup(TEditManagerSession* session, const TGrowArray<TLDLine*>& lines, int end)
{
    constexpr int fewestLines = 2;
    if (end < 0 || end >= flexEndCount) return false;
    const int stamp = session ? session->getGroupingStamp() : -1;
    const int at = findFlexEndGroup(session, end);
    bool conflict = false;
    if (at >= 0) {
        TItemGroup* group = groups[at];
        if (lines.count < fewestLines) {
            group->dissolveIfAlive();
            return true;
        }
        const bool changed = group->refillFromLines(lines, stamp, conflict);
        if (conflict) group->dissolveIfAlive();
        return conflict || changed;
    }
    if (lines.count < fewestLines) return false;
    auto group = std::make_unique<TItemGroup>(session, TWideString(flexEndDisplayNames[end]), gkFlexEnd,
                                              groupLayerAllBits, false);
    group->flexEnd = end;
    group->refillFromLines(lines, stamp, conflict);
    if (conflict) return false;
    addGroup(std::move(group));
    return true;
}

namespace {

// Adds the sub-file, and with throughFiles every sub-file of its file, to the
// list; answers whether anything was new.
bool addSubFileOrFile(TGrowArray<TLDSubFile*>& list, TLDSubFile* subFile, bool throughFiles)
{
    const int before = list.count;
    if (throughFiles && subFile->file) {
        for (TLDSubFile* sibling : subFile->file->subFiles) list.addUnique(sibling);
    }
    list.addUnique(subFile);
    return list.count > before;
}

// The sub-files whose sessions' groups a collection takes in. The list grows
// while it is walked: every entry, a sibling brought in with its file too, has
// its direct uses added once.
void collectGroupSubFiles(TLDSubFile* start, bool recursive, bool throughFiles, TGrowArray<TLDSubFile*>& out)
{
    addSubFileOrFile(out, start, throughFiles);
    if (!recursive) return;
    for (int i = 0; i < out.count; i++) {
        TGrowArray<TLDSubFile*> used;
        out[i]->collectUsedParts(used, false, 0, false, 0, true);
        for (TLDSubFile* subFile : used) addSubFileOrFile(out, subFile, throughFiles);
    }
}

}  // namespace

void TGroupManager::collectGroups(TEditManagerSession* session, TGrowArray<TItemGroup*>& out, bool recursive,
                                  bool throughFiles) const
{
    TGrowArray<TEditManagerSession*> sessions;
    if (session) sessions.add(session);
    if (session && session->subFile) {
        TGrowArray<TLDSubFile*> subFiles;
        collectGroupSubFiles(session->subFile, recursive, throughFiles, subFiles);
        for (TLDSubFile* subFile : subFiles) {
            if (subFile->session) sessions.addUnique(subFile->session);
        }
    }
    for (TItemGroup* group : groups) {
        if (group->alive && (!session || sessions.indexOf(group->session) >= 0)) out.addUnique(group);
    }
}

bool TGroupManager::renewGIDs(TEditManagerSession* session, bool recursive)
{
    TGrowArray<TItemGroup*> found;
    collectGroups(session, found, recursive, true);
    bool renewed = false;
    for (TItemGroup* group : found) {
        if (!group->hasMetaMirror()) continue;
        group->renewGID();
        renewed = true;
    }
    return renewed;
}

void TGroupManager::keepGIDs(TEditManagerSession* session, std::vector<std::pair<TItemGroup*, uint64_t>>& out) const
{
    TGrowArray<TItemGroup*> found;
    collectGroups(session, found, false, true);
    for (TItemGroup* group : found) {
        if (group->hasMetaMirror()) out.emplace_back(group, group->globalId);
    }
}

void TGroupManager::restoreGIDs(const std::vector<std::pair<TItemGroup*, uint64_t>>& kept)
{
    for (const auto& [group, id] : kept) {
        if (listsGroup(group)) group->takeBackGID(id);
    }
}

// The group metas of a sub-file's header: the GROUP_DEF lines that define the
// model groups of the editing sessions, and the GROUP_OBJ lines that make
// non-line objects members of them. The group code rebuilds these lines from
// the runtime groups, so lines that lose their meaning are deleted, not
// removed for undo.
#include "edit/sub_file_group_metas.h"

#include <algorithm>

#include "edit/group_def_list.h"
#include "edit/group_manager.h"
#include "edit/item_group.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_path.h"

namespace {

bool isActiveGroupMeta(const TLDLine* line, int metaId)
{
    return line->state == lsActive && line->getMetaId() == metaId;
}

TVNKGroupDefMetaLine* newDefinition(TLDSubFile* subFile, const TItemGroup* group, int localId)
{
    auto* line = new TVNKGroupDefMetaLine(subFile->file, TWideString(), subFile);
    line->localId = localId;
    line->globalId = group->globalId;
    line->topLevel = true;
    line->layers = 1;
    line->center = TVec3d();
    return line;
}

TVNKGroupDefMetaLine* insertDefinition(TLDSubFile* subFile, TVNKGroupDefMetaLine* line, int index)
{
    if (subFile->insLine(index, line, true) >= 0) return line;
    delete line;
    return nullptr;
}

}  // namespace

TVNKGroupDefMetaLine* addGroupDefLine(TLDSubFile* subFile, TItemGroup* group)
{
    const int headerEnd = subFile->getHeaderEnd();
    int first = -1;
    for (int i = 0; i < headerEnd && first < 0; i++) {
        if (isActiveGroupMeta(subFile->getLine(i), miGroupDef)) first = i;
    }
    if (first < 0) return insertDefinition(subFile, newDefinition(subFile, group, 0), headerEnd);
    // The definitions stand together: the new one goes behind the last of them.
    int nextId = 0;
    int point = first;
    for (int i = first; i < headerEnd; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->getMetaId() != miGroupDef) continue;
        auto* definition = static_cast<TVNKGroupDefMetaLine*>(line);
        if (definition->globalId == group->globalId) return definition;
        nextId = std::max(nextId, definition->localId + 1);
        point = i + 1;
    }
    return insertDefinition(subFile, newDefinition(subFile, group, nextId), point);
}

void updateGroupObjMeta(TLDSubFile* subFile, const TWideString& objectName, TVNKGroupDefMetaLine* definition,
                        int itemNr, bool add)
{
    const int headerEnd = subFile->getHeaderEnd();
    TVNKGroupObjMetaLine* found = nullptr;
    for (int i = 0; i < headerEnd && !found; i++) {
        TLDLine* line = subFile->getLine(i);
        if (!isActiveGroupMeta(line, miGroupObj)) continue;
        auto* groupObj = static_cast<TVNKGroupObjMetaLine*>(line);
        if (groupObj->refName == objectName) found = groupObj;
    }
    const int at = found ? found->ids.indexOf(definition->localId) : -1;
    if (!found && add) {
        found = new TVNKGroupObjMetaLine(subFile->file, TWideString(), subFile);
        found->refName = objectName;
        if (subFile->insLine(headerEnd, found, true) < 0) {
            delete found;
            return;
        }
    }
    if (!found) return;
    if (add) {
        // An object is a member of a group once.
        if (at >= 0) return;
        found->ids.add(definition->localId);
        found->nrs.add(itemNr);
        found->markChanged();
        return;
    }
    if (at < 0) return;
    found->ids.removeAt(at);
    found->nrs.removeAt(at);
    found->markChanged();
    if (found->ids.isEmpty()) subFile->deleteLineObject(found, false);
}

void dropGroupObjMeta(TLDSubFile* subFile, TVNKGroupObjMetaLine* line)
{
    const int headerEnd = subFile->getHeaderEnd();
    TGrowArray<TLDLine*> definitions;
    for (int i = 0; i < headerEnd; i++) {
        TLDLine* other = subFile->getLine(i);
        if (isActiveGroupMeta(other, miGroupDef) &&
            line->ids.indexOf(static_cast<TVNKGroupDefMetaLine*>(other)->localId) >= 0) {
            definitions.add(other);
        }
    }
    subFile->deleteLineObject(line, false);
    if (definitions.isEmpty()) return;
    // Definitions that lines still use stay.
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* other = subFile->getLine(i);
        if (!isActiveGroupMeta(other, miGroupNxt)) continue;
        const auto* groupNxt = static_cast<const TVNKGroupNxtMetaLine*>(other);
        for (int k = definitions.count - 1; k >= 0; k--) {
            if (groupNxt->ids.indexOf(static_cast<TVNKGroupDefMetaLine*>(definitions[k])->localId) >= 0) {
                definitions.removeAt(k);
            }
        }
    }
    for (TLDLine* definition : definitions) subFile->deleteLineObject(definition, false);
}

namespace {

// The group meta that makes the line a group member: a GROUP_OBJ line itself,
// or the GROUP_NXT in front of the line; null for neither.
TVNKGroupMetaLine* groupMetaOf(TLDLine* line)
{
    if (line->getMetaId() == miGroupObj) return static_cast<TVNKGroupMetaLine*>(line);
    return static_cast<TVNKGroupMetaLine*>(line->getGroupNxtMeta());
}

// One sub-file of the walk. The path holds the lines from the top down to
// the reference that led here; a sub-file already on it is not entered again.
void addGroupMembersOf(TLDSubFile* subFile, TItemGroup* itemGroup, TLinePath& path,
                       TGrowArray<TLDSubFile*>& ancestors)
{
    if (!subFile->session || ancestors.indexOf(subFile) >= 0) return;
    auto* definition = static_cast<TVNKGroupDefMetaLine*>(findGroupDefOf(subFile, itemGroup));
    const int stamp = groupMan ? groupMan->getStamp(subFile->session, false, gkFlexEnd) : -1;
    ancestors.add(subFile);
    const int end = subFile->getUserContentEnd();
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        TVNKGroupMetaLine* meta = groupMetaOf(line);
        TLDSubFile* refSubFile = line->isRef() ? line->getRefSubFile() : nullptr;
        if (!meta && !refSubFile) continue;
        path.add(line);
        int itemNr = 0;
        if (definition && meta && meta->getNrOf(definition->localId, itemNr)) {
            if (line->group() && line->groupingStamp() == stamp) line->group()->dissolveIfAlive();
            itemGroup->addItemPath(itemNr, path);
        }
        if (refSubFile && mayEnter(ancestors.count, refSubFile)) {
            addGroupMembersOf(refSubFile, itemGroup, path, ancestors);
        }
        path.removeAt(path.count - 1);
    }
    ancestors.removeAt(ancestors.count - 1);
}

}  // namespace

void rebuildGroupMembers(TLDSubFile* subFile, TItemGroup* itemGroup)
{
    itemGroup->clearItems();
    TLinePath path;
    TGrowArray<TLDSubFile*> ancestors;
    addGroupMembersOf(subFile, itemGroup, path, ancestors);
}

bool updateAutoGroups(TLDSubFile* subFile, bool update)
{
    TContentHandler* contentHandler = subFile->contentHandler.get();
    TEditManagerSession* session = subFile->session;
    const int base = contentHandler ? contentHandler->getEndGroupBase() : egNone;
    if (base == egNone || !session || !groupMan) return false;
    bool changed = false;
    for (int end = 0; end < endGroupsPerHandler; end++) {
        if (update) {
            TGrowArray<TLDLine*> lines;
            contentHandler->collectEndGroupLines(end, lines);
            changed = groupMan->updateFlexEndGroup(session, lines, base + end) || changed;
            continue;
        }
        const int at = groupMan->findFlexEndGroup(session, base + end);
        if (at < 0) continue;
        groupMan->groups[at]->dissolveIfAlive();
        changed = true;
    }
    return changed;
}

namespace {

// The header of a sub-file for the group definitions: from the start up to the
// first active line that is neither a GROUP_DEF nor a header line.
template <class Visit>
void walkHeaderGroupDefs(TLDSubFile* sf, Visit visit)
{
    for (int i = 0; i < sf->lineCount; i++) {
        TLDLine* line = sf->getLine(i);
        if (line->state != lsActive) continue;
        if (line->getMetaId() == miGroupDef) {
            if (!visit(static_cast<TVNKGroupDefMetaLine*>(line))) return;
        } else if (!line->isHeaderLine(i, sf->lineCount, false)) {
            return;
        }
    }
}

}  // namespace

void collectGroupDefs(TLDSubFile* subFile, TGroupDefList& list, bool topLevelOnly)
{
    list.clear();
    walkHeaderGroupDefs(subFile, [&](TVNKGroupDefMetaLine* definition) {
        if (!topLevelOnly || definition->topLevel) list.add(definition);
        return true;
    });
}

TLDLine* findGroupDefOf(TLDSubFile* subFile, const TItemGroup* group)
{
    TLDLine* found = nullptr;
    walkHeaderGroupDefs(subFile, [&](TVNKGroupDefMetaLine* definition) {
        if (definition->group == group) found = definition;
        return found == nullptr;
    });
    return found;
}

void collectGroupDefIds(TLDSubFile* subFile, TGrowArray<int>& ids, bool topLevelOnly)
{
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || line->getMetaId() != miGroupDef) continue;
        auto* definition = static_cast<TVNKGroupDefMetaLine*>(line);
        if (!topLevelOnly || definition->topLevel) ids.add(definition->localId);
    }
}

/*
 * Keeps an ordered list of items, each a line reached through a path or a nested group, and
 * mirrors it into meta lines of the sub-files that hold the members. Additions and removals run
 * through addItem and takeItemAt, which let mirrorItem write the membership and count members per
 * definition. Changes set the dirty flag, and update() then picks the main item and totals anew on
 * the next query. markChanged also posts a content event that comes back to the groups through
 * onEvent, where undo steps, dissolved groups and closing files arrive as well.
 */
#include "edit/item_group.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "base/number_helpers.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/item_group_event.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/selection_change_event.h"
#include "edit/session_event.h"
#include "edit/sub_file_group_metas.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_event.h"

namespace {

// Process-wide: every new selection and every selection change takes the next value.
int selectionStampCounter = 0;

// The channels every group follows: group content, dissolved and expanded
// groups, and the undo steps that insert, remove or replace lines.
constexpr int groupChannels[] = {hubChannelGroupContent,       hubChannelGroupDissolved,
                                 hubChannelGroupExpanded,      hubChannelChangeLinesInserted,
                                 hubChannelChangeLinesRemoved, hubChannelChangeLinesReplaced};
// What a session's selection and hide stack follow besides: the current
// session and closing files.
constexpr int sessionGroupChannels[] = {hubChannelCurSessionChanged, hubChannelFilesClosing};
// And the selection alone: group layers and the selection of missing parts.
constexpr int selectionChannels[] = {hubChannelGroupLayers, hubChannelSelectMissing};

bool isPlacementEditable(TLDLine* line) { return line && line->state == lsActive && line->getPosOri(); }

// Takes a group's definition out of its sub-file, with the membership meta in
// front of it: left behind, that meta would make the next line a member.
void deleteDefinition(TVNKGroupDefMetaLine* definition)
{
    // The link to the group goes first, so the definition no longer leads back to it even when it
    // lies in no sub-file and nothing is deleted.
    definition->group = nullptr;
    TLDSubFile* holder = definition->subFile;
    if (!holder) return;
    TLDLine* membership = definition->getGroupNxtMeta();
    // Detached before it is deleted, so the definition never points at a deleted meta.
    definition->setGroupNxtMeta(nullptr);
    if (membership) holder->deleteLineObject(membership, false);
    holder->deleteLineObject(definition, false);
}

}  // namespace

// Increments before returning, so the first stamp handed out is 1.
int nextSelectionStamp() { return ++selectionStampCounter; }

// Indexed by the flex end number: recordMembership writes the name at that index and
// flexEndFromCodeName turns it back, so order and spelling must stay in step with the enum and
// with stored metas.
const char* const flexEndCodeNames[flexEndCount] = {"pathStart", "pathEnd", "springStart", "springEnd"};
const char* const flexEndDisplayNames[flexEndCount] = {"Path start", "Path end", "Spring start", "Spring end"};

int flexEndFromCodeName(const TWideString& name) { return name.indexIn(flexEndCodeNames, flexEndCount, feNone, true); }

// Sets up layers, stamp and subscriptions for every kind, but only a persistent group gets a
// global id and a home definition in the session's sub-file. Without a session or a definition
// line the group still works, with an empty definition list.
TItemGroup::TItemGroup(TEditManagerSession* session, const TWideString& name, int kind, int layer, bool persist)
    : session(session), kind(kind), name(name)
{
    setLayerMask(layer);
    renewStamp();
    if (kind == gkHiddenStack) bumpHideGeneration();
    if (eventHub) {
        // The sum fits a selection, the one kind that follows all three lists: 6 + 2 + 2 = 10. A
        // hidden stack subscribes to 8 channels, other kinds to 6.
        expectSubscriptions(std::size(groupChannels) + std::size(sessionGroupChannels) +
                            std::size(selectionChannels));
        for (int channel : groupChannels) eventHub->subscribe(this, channel);
        if (kind == gkHiddenStack || kind == gkSelection) {
            for (int channel : sessionGroupChannels) eventHub->subscribe(this, channel);
        }
        if (kind == gkSelection) {
            for (int channel : selectionChannels) eventHub->subscribe(this, channel);
        }
    }
    if (!persist) return;
    // The id must exist before syncFromGroup below carries the group's data into the definition.
    rand64(globalId);
    mirrored = true;
    TLDSubFile* home = getSessionSubfile();
    TVNKGroupDefMetaLine* definition = home ? addGroupDefLine(home, this) : nullptr;
    if (!definition) return;
    groupDefs.add(definition);
    // This count stands for the home definition itself, not for a member. Two members in the same
    // sub-file raise it to 3, and removing both brings it back to 1, so the home definition
    // outlives its members.
    groupDefCounts.add(1);
    definition->syncFromGroup(this, true);
}

// Builds the group from a definition line that already exists: the data flows from the line to the
// group, so nothing is synced back. The session comes from the line's sub-file and is null when
// the line lies in none.
TItemGroup::TItemGroup(TVNKGroupDefMetaLine* definition)
    : session(definition->subFile ? definition->subFile->session : nullptr),
      globalId(definition->globalId), name(definition->name), layerBits(definition->layers),
      allLayers(definition->allLayers)
{
    if (eventHub) {
        for (int channel : groupChannels) eventHub->subscribe(this, channel);
    }
    setCenterFromMeta(definition->center);
    mirrored = true;
    groupDefs.add(definition);
    groupDefCounts.add(1);
    definition->group = this;
}

TItemGroup::~TItemGroup()
{
    // A stack goes with its session: its snapshots end without notices, which
    // would reach the session's selection while the session is taken apart.
    items.clear();
    snapshots.clear();
    // Only cuts the links; the definition lines stay in their sub-files.
    releaseGroupDefs();
}

TLDSubFile* TItemGroup::getSessionSubfile() const { return session ? session->subFile : nullptr; }

bool TItemGroup::inEditingMode() const { return session && session->inEditingMode(); }

bool TItemGroup::pickRunning() const { return session && session->pickMode != 0; }

// ---- layers, names and ids ----

void TItemGroup::setLayerMask(int layer)
{
    // Both fields are reset first, so a value outside the known ones leaves the group on no layer.
    // Layer 3 sets bit 2, a mask of 4.
    layerBits = 0;
    allLayers = false;
    if (layer == groupLayerAnywhere)
        allLayers = true;
    else if (layer == groupLayerAllBits)
        layerBits = ~0u;
    else if (layer >= 1 && layer <= groupLayerCount)
        layerBits = 1u << (layer - 1);
}

bool TItemGroup::isOnLayer(int layer) const
{
    // Being on all layers is a separate flag: a group that has it answers true here, but for a
    // numbered layer only its own bit counts.
    if (layer == groupLayerAnywhere) return allLayers;
    if (layer < 1 || layer > groupLayerCount) return false;
    return (layerBits & (1u << (layer - 1))) != 0;
}

void TItemGroup::setName(const TWideString& newName)
{
    if (newName == name) return;
    TItemGroupEvent event(hubChannelGroupName, this);
    // The event carries the old name, while the group and its definitions already hold the new one
    // when listeners run.
    event.name = name;
    name = newName;
    syncGroupDefs(false);
    if (eventHub) eventHub->post(&event);
}

void TItemGroup::setLayers(uint32_t bits, bool anywhere)
{
    if (bits == layerBits && anywhere == allLayers) return;
    layerBits = bits;
    allLayers = anywhere;
    syncGroupDefs(false);
    TItemGroupEvent event(hubChannelGroupLayers, this);
    event.layerBits = bits;
    event.allLayers = anywhere;
    if (eventHub) eventHub->post(&event);
}

void TItemGroup::renewGID()
{
    // A group that is not mirrored has no definition to store an id in, so it keeps the one it
    // has.
    if (!mirrored) return;
    rand64(globalId);
    syncGroupDefs(false);
}

void TItemGroup::takeBackGID(uint64_t id)
{
    if (!mirrored) return;
    globalId = id;
    syncGroupDefs(true);
}

// ---- centre and placement ----

bool TItemGroup::isCenterRelative() const { return kind != gkSelection || !staticCentre; }

bool TItemGroup::getMainMatrix(TMatrix& out)
{
    out.setIdentity();
    const TGroupItem* main = getMainItem();
    return main && main->getMatrix(out);
}

bool TItemGroup::getMainPos(TVec3d& out)
{
    out = TVec3d();
    TMatrix matrix;
    if (!getMainMatrix(matrix)) return false;
    out = TVec3d(matrix[12], matrix[13], matrix[14]);
    return true;
}

bool TItemGroup::getCenter(TVec3d& out)
{
    // A selection stores its centre in absolute coordinates once it is static or custom. Other
    // groups store it in the frame of the main item, so it moves and turns with that item.
    const bool absolute = kind == gkSelection && (staticCentre || hasCustomCenter);
    if (absolute) {
        out = customCenter;
        return true;
    }
    TMatrix matrix;
    if (!getMainMatrix(matrix)) {
        out = TVec3d();
        return false;
    }
    // With an unrotated main item at (10, 0, 0), a stored centre of (0, 5, 0) comes out as (10, 5,
    // 0). Without a custom centre the origin is transformed, which gives the main item's position.
    out = hasCustomCenter ? customCenter : TVec3d();
    out.transform(matrix);
    return true;
}

// The inverse of getCenter: an absolute point is stored as it is, otherwise it is carried into the
// main item's frame, so (10, 5, 0) with an unrotated main item at (10, 0, 0) is stored as (0, 5,
// 0). It leaves hasCustomCenter alone and fails without a main matrix.
bool TItemGroup::setCenter(const TVec3d& point)
{
    if (kind == gkSelection && (staticCentre || hasCustomCenter)) {
        customCenter = point;
        return true;
    }
    TMatrix matrix;
    if (!getMainMatrix(matrix)) return false;
    matrix.invert();
    customCenter = point;
    customCenter.transform(matrix);
    return true;
}

bool TItemGroup::getMatrix(TMatrix& out)
{
    if (!getMainMatrix(out)) return false;
    // The orientation is the main item's in both cases; only the translation in elements 12 to 14
    // is replaced, and only when the centre can differ from the main item's position.
    if (!hasCustomCenter && !(kind == gkSelection && staticCentre)) return true;
    TVec3d centre;
    getCenter(centre);
    out[12] = centre.x;
    out[13] = centre.y;
    out[14] = centre.z;
    return true;
}

bool TItemGroup::getCenterOrMainPos(TVec3d& out)
{
    if (hasCustomCenter) return getCenter(out);
    return getMainPos(out);
}

// Sets the centre and decides whether it counts as custom: a point within selCentreTolerance of
// the main item's position drops the custom centre, so the centre follows the main item again. The
// definitions are synced in each case.
void TItemGroup::setCenterChecked(const TVec3d& point)
{
    if (!isCenterRelative()) {
        setCenter(point);
        hasCustomCenter = true;
    } else {
        TVec3d mainPos;
        if (getMainPos(mainPos)) {
            // The flag first: a selection stores its custom centre as it is.
            hasCustomCenter = !point.sameAs(mainPos, selCentreTolerance);
            if (hasCustomCenter) setCenter(point);
        } else {
            hasCustomCenter = false;
        }
    }
    syncGroupDefs(false);
}

void TItemGroup::setCenterFromMeta(const TVec3d& centre)
{
    // A zero vector stands for no custom centre. In the main item's frame it would name that
    // item's own position, so nothing is lost by it.
    hasCustomCenter = centre.x != 0 || centre.y != 0 || centre.z != 0;
    customCenter = centre;
    centreChangeCounter++;
}

// ---- items ----

void TItemGroup::markChanged()
{
    dirty = true;
    // The event reaches all live groups that follow the channel, this one included. They set their
    // dirty flag too, because an outer group's line total includes the lines of the groups nested
    // in it.
    postChange(hubChannelGroupContent);
}

void TItemGroup::postChange(int channel)
{
    TItemGroupEvent event(channel, this);
    if (eventHub) eventHub->post(&event);
}

bool TItemGroup::addItem(std::unique_ptr<TGroupItem> item, bool unique, bool post)
{
    if (!item) return false;
    if (unique && indexOfItem(*item) >= 0) return false;
    const int at = items.add(std::move(item));
    itemNrs.add(at);
    // Runs after the item is in the list, since mirrorItem reads it by index and derives its
    // number from its place.
    mirrorItem(at, true);
    if (post) markChanged();
    // Set once more after the notice, because a listener that queries the group runs update(),
    // which clears the flag.
    dirty = true;
    return true;
}

bool TItemGroup::addGroupItem(TItemGroup* group, bool unique, bool post)
{
    if (unique && indexOfGroup(group) >= 0) return false;
    // The check for duplicates was made above by group pointer, so addItem is told not to compare
    // again.
    return addItem(std::make_unique<TGroupItem>(group, nullptr), false, post);
}

bool TItemGroup::addLineItem(TLDLine* line, bool unique, bool post)
{
    if (unique && findItemOfLine(line, false) >= 0) return false;
    return addItem(std::make_unique<TGroupItem>(TLinePath(), line), false, post);
}

bool TItemGroup::addItemCopy(const TGroupItem& item, bool unique, bool post)
{
    auto copy = std::make_unique<TGroupItem>(item.path);
    copy->nested = item.nested;
    return addItem(std::move(copy), unique, post);
}

std::unique_ptr<TGroupItem> TItemGroup::takeItemAt(int index)
{
    // The membership is taken back while the item is still in the list and still known as main,
    // because both its index and its sign go into the number that is passed on.
    mirrorItem(index, false);
    // The main pointer does not own its item, so it must be cleared before the caller can destroy
    // the item.
    if (items[index] == mainItem) mainItem = nullptr;
    itemNrs.removeAt(index);
    dirty = true;
    return items.take(index);
}

bool TItemGroup::removeItemAt(int index, bool post)
{
    if (index < 0 || index >= items.count) return false;
    // The returned owner is dropped at once, which destroys the item.
    takeItemAt(index);
    if (post) markChanged();
    return true;
}

bool TItemGroup::removeLine(TLDLine* line, bool post)
{
    bool removed = false;
    // Runs from the end so that a removal does not shift the items still to be looked at; the
    // notice follows once, after the loop.
    for (int i = items.count - 1; i >= 0; i--) {
        // The line may stand anywhere in the path: an item reached through a removed reference
        // line goes along with it, not just one whose member is that line.
        if (items[i]->path.indexOf(line) < 0) continue;
        removeItemAt(i, false);
        removed = true;
    }
    if (removed && post) markChanged();
    return removed;
}

bool TItemGroup::removeGroup(TItemGroup* group, bool post)
{
    bool removed = false;
    for (int i = items.count - 1; i >= 0; i--) {
        if (items[i]->nested != group) continue;
        removeItemAt(i, false);
        removed = true;
    }
    if (removed && post) markChanged();
    return removed;
}

bool TItemGroup::removeItemEqual(const TGroupItem& item, bool post)
{
    bool removed = false;
    for (int i = items.count - 1; i >= 0; i--) {
        if (!items[i]->equals(item)) continue;
        removeItemAt(i, false);
        removed = true;
    }
    if (removed && post) markChanged();
    return removed;
}

bool TItemGroup::removeItems(bool lines, bool groups, bool post)
{
    bool removed = false;
    for (int i = items.count - 1; i >= 0; i--) {
        const bool isGroup = items[i]->isGroup();
        if ((isGroup && !groups) || (!isGroup && !lines)) continue;
        removeItemAt(i, false);
        removed = true;
    }
    // Emptying a group whole keeps only its home definition and is always announced.
    if (removed && lines && groups && mirrored) dropGroupDefs(1);
    if (removed && (post || (lines && groups))) markChanged();
    return removed;
}

bool TItemGroup::replaceLine(TLDLine* oldLine, TLDLine* newLine, bool post)
{
    // Restricted to one sub-file because the membership meta handed over below refers to
    // definitions by an id local to that sub-file.
    if (!oldLine || !newLine || oldLine->subFile != newLine->subFile || items.count == 0) return false;
    bool replaced = false;
    for (TGroupItem* item : items) {
        const int at = item->path.indexOf(oldLine);
        if (at < 0) continue;
        item->path[at] = newLine;
        replaced = true;
        TLDLine* meta = oldLine->getGroupNxtMeta();
        // Only the last line of a path is the member and carries its meta along; a reference line
        // further up is merely passed through. The meta moves once: for a second item with the
        // same line getGroupNxtMeta finds it gone.
        if (!meta || at != item->path.count - 1) continue;
        oldLine->setGroupNxtMeta(nullptr);
        newLine->setGroupNxtMeta(meta);
        newLine->ensureGroupNxtFirst();
    }
    if (replaced && post) markChanged();
    return replaced;
}

// Adds a member whose metas already stand in the sub-file, so it writes none and posts no event;
// it only counts the member. A group definition or end group meta as the last line adds that group
// as a nested item.
void TItemGroup::addItemPath(int number, const TLinePath& path)
{
    if (path.count == 0) return;
    // Numbers count from 1 and a negative one marks the main item: 3 and -3 both become 2, and -3
    // also sets mainItem.
    const int itemNr = number < 0 ? -number - 1 : number - 1;
    // In front of equal numbers.
    const int low = static_cast<int>(std::lower_bound(itemNrs.begin(), itemNrs.end(), itemNr) - itemNrs.begin());
    TLDLine* member = path[path.count - 1];
    std::unique_ptr<TGroupItem> item;
    if (member->getMetaId() == miGroupDef || member->getMetaId() == miGroupObj) {
        TItemGroup* nested = nullptr;
        if (member->getMetaId() == miGroupDef)
            nested = static_cast<TVNKGroupDefMetaLine*>(member)->getGroup();
        else
            static_cast<TVNKGroupObjMetaLine*>(member)->getEndGroup(nested);
        // An unresolved group is skipped, and so is this group itself, since nesting it in itself
        // would make the recursive queries endless.
        if (!nested || nested == this) return;
        item = std::make_unique<TGroupItem>(nested, &path);
    } else {
        item = std::make_unique<TGroupItem>(path);
    }
    // items and itemNrs take the entry at the same place, so the search on itemNrs also gives the
    // right index into items. With numbers 0, 1, 3 a new 1 goes in at index 1.
    TGroupItem* added = items[items.insert(low, std::move(item))];
    itemNrs.insert(low, itemNr);
    if (number < 0) mainItem = added;
    dirty = true;
    // The member keeps the definition of its sub-file, as one added in the editor does.
    const TLDLine* holder = added->isGroup() ? member : added->getLine();   // a meta of the member's sub-file
    const int at = holder ? indexOfDefIn(holder->subFile) : -1;
    if (at >= 0) groupDefCounts[at]++;
}

// Drops the items without going through mirrorItem, so the membership metas in the sub-files stay
// as they are.
void TItemGroup::clearItems()
{
    items.clear();
    itemNrs.clear();
    mainItem = nullptr;
    dirty = true;
    // Each definition keeps only the count that stands for itself.
    for (int& count : groupDefCounts) count = 1;
}

// ---- queries ----

void TItemGroup::update()
{
    if (!dirty) return;
    dirty = false;
    // Looks the pointer up in the list without following it, so an item that is gone is not
    // touched.
    if (mainItem && items.indexOf(mainItem) < 0) mainItem = nullptr;
    // A main item whose line can be moved is kept. Otherwise the first item with such a line takes
    // over, and if there is none the present main item stays, or the first item becomes main.
    if (!mainItem || !isPlacementEditable(mainItem->getLine())) {
        TGroupItem* editable = nullptr;
        for (TGroupItem* item : items) {
            if (isPlacementEditable(item->getLine())) {
                editable = item;
                break;
            }
        }
        if (editable)
            mainItem = editable;
        else if (!mainItem && items.count > 0)
            mainItem = items[0];
    }
    lineItems = groupItems = totalLines = 0;
    for (const TGroupItem* item : items) {
        if (item->isGroup())
            groupItems++;
        else
            lineItems++;
        totalLines += item->getLineCount();
    }
}

const TGroupItem* TItemGroup::getMainItem()
{
    update();
    return mainItem;
}

TLDLine* TItemGroup::getMainLine()
{
    const TGroupItem* main = getMainItem();
    return main ? main->getLine() : nullptr;
}

int TItemGroup::getTotalLineCount()
{
    update();
    return totalLines;
}

// Follows the main items down through nested groups. An empty nested group ends the descent, and
// the item that stands for it is returned.
const TGroupItem* TItemGroup::getDeepMainItem()
{
    const TGroupItem* main = getMainItem();
    while (main && main->isGroup()) {
        const TGroupItem* inner = main->nested->getMainItem();
        if (!inner) break;
        main = inner;
    }
    return main;
}

std::unique_ptr<TLinePath> TItemGroup::getMainLinePath()
{
    const TGroupItem* main = getMainItem();
    if (!main) return nullptr;
    auto path = std::make_unique<TLinePath>(main->path);
    while (main && main->isGroup()) {
        main = main->nested->getMainItem();
        // Each nested path continues the one before it: [A] for the group and [B, C] inside give
        // [A, B, C]. If an inner group is empty, the path ends at that group.
        if (main) path->append(main->path);
    }
    return path;
}

TItemGroup* TItemGroup::findGroupOfLine(const TLDLine* line)
{
    for (const TGroupItem* item : items) {
        if (!item->isGroup()) continue;
        // Nested groups are asked before this group's own items, so the innermost group that holds
        // the line wins.
        TItemGroup* inner = item->nested->findGroupOfLine(line);
        if (inner) return inner;
    }
    return findItemOfLine(line, false) >= 0 ? this : nullptr;
}

void TItemGroup::collectGroups(TGrowArray<TItemGroup*>& out, bool recursive) const
{
    for (const TGroupItem* item : items) {
        // The output doubles as the list of visited groups: a group reached twice is entered once,
        // and one the caller passed in is skipped together with what it contains.
        if (!item->isGroup() || out.indexOf(item->nested) >= 0) continue;
        out.add(item->nested);
        if (recursive) item->nested->collectGroups(out, true);
    }
}

int TItemGroup::indexOfItem(const TGroupItem& item) const
{
    for (int i = 0; i < items.count; i++) {
        if (items[i]->equals(item)) return i;
    }
    return -1;
}

int TItemGroup::indexOfGroup(const TItemGroup* group) const
{
    for (int i = 0; i < items.count; i++) {
        if (items[i]->nested == group) return i;
    }
    return -1;
}

// A line matches only as the last of an item's path, the member itself. With deep set, a line
// inside a nested group gives the index of the outer item that holds the group.
int TItemGroup::findItemOfLine(const TLDLine* line, bool deep) const
{
    for (int i = 0; i < items.count; i++) {
        const TGroupItem* item = items[i];
        if (!item->isGroup() && item->path.count > 0 && item->path[item->path.count - 1] == line) return i;
        if (deep && item->isGroup() && item->nested->holdsLine(line)) return i;
    }
    return -1;
}

void TItemGroup::collectLines(TGrowArray<TLDLine*>& out) const
{
    // Seeded with the lines already in out, so several groups can be collected into one array
    // without duplicates.
    std::unordered_set<const TLDLine*> seen(out.begin(), out.end());
    collectLinesInto(out, seen);
}

void TItemGroup::collectLinesInto(TGrowArray<TLDLine*>& out, std::unordered_set<const TLDLine*>& seen) const
{
    for (const TGroupItem* item : items) {
        if (item->isGroup()) {
            item->nested->collectLinesInto(out, seen);
        } else if (item->path.count > 0) {
            TLDLine* line = item->path[item->path.count - 1];
            if (seen.insert(line).second) out.add(line);
        }
    }
}

void TItemGroup::flattenItems(TOwningArray<TGroupItem>& out) const
{
    for (const TGroupItem* item : items) {
        if (!item->isGroup()) {
            out.add(std::make_unique<TGroupItem>(item->path));
            continue;
        }
        TOwningArray<TGroupItem> inner;
        item->nested->flattenItems(inner);
        for (const TGroupItem* innerItem : inner) {
            // Copied for each inner item, as append would otherwise pile one inner path onto the
            // next.
            TLinePath path = item->path;
            path.append(innerItem->path);
            out.add(std::make_unique<TGroupItem>(path));
        }
    }
}

bool TItemGroup::touchesFiles(const TGrowArray<TLDFile*>& files) const
{
    for (const TGroupItem* item : items) {
        for (const TLDLine* line : item->path) {
            if (line->subFile && files.indexOf(line->subFile->file) >= 0) return true;
        }
        if (item->isGroup() && item->nested->touchesFiles(files)) return true;
    }
    return false;
}

// ---- group metas ----

int TItemGroup::indexOfDefIn(const TLDSubFile* subFile) const
{
    for (int i = 0; i < groupDefs.count; i++) {
        if (groupDefs[i]->subFile == subFile) return i;
    }
    return -1;
}

void TItemGroup::syncGroupDefs(bool quiet)
{
    for (TVNKGroupDefMetaLine* definition : groupDefs) definition->syncFromGroup(this, quiet);
}

// Records or takes back the membership of the item at index, in the sub-file where its member
// lies. The first member in a sub-file brings a definition there, and the last one to leave takes
// it away. An item with no such sub-file is not recorded.
void TItemGroup::mirrorItem(int index, bool add)
{
    if (!mirrored) return;
    const TGroupItem* item = items[index];
    TLDLine* holder = nullptr;
    TLDSubFile* target = nullptr;
    if (!item->isGroup()) {
        holder = item->getLine();
        target = holder ? holder->subFile : nullptr;
    } else if (item->nested->groupDefCount() > 0) {
        holder = item->nested->getGroupDef(0);
        target = holder->subFile;
    } else if (item->nested->kind == gkFlexEnd) {
        // An end group without a definition has no line to carry the membership, so holder stays
        // null and recordMembership writes an object meta instead.
        target = item->nested->getSessionSubfile();
    }
    if (!target) return;
    // The stored form counts from 1 with a minus sign for the main item: index 2 is written as 3,
    // or as -3 when it is main. addItemPath decodes the same form.
    const int itemNr = item == mainItem ? -(index + 1) : index + 1;
    int at = indexOfDefIn(target);
    if (add) {
        if (at >= 0) {
            groupDefCounts[at]++;
        } else {
            TVNKGroupDefMetaLine* definition = addGroupDefLine(target, this);
            if (!definition) return;
            at = groupDefs.add(definition);
            // Here the count of 1 stands for the member just added, unlike the home definition's.
            // Two members in this sub-file give 2, and removing both reaches 0 and deletes the
            // definition.
            groupDefCounts.add(1);
            definition->syncFromGroup(this, false);
        }
        recordMembership(holder, item, groupDefs[at], itemNr, true);
        return;
    }
    if (at < 0) return;
    // The membership goes before the definition, whose localId is needed to find it.
    recordMembership(holder, item, groupDefs[at], itemNr, false);
    if (--groupDefCounts[at] > 0) return;
    TVNKGroupDefMetaLine* definition = groupDefs[at];
    groupDefs.removeAt(at);
    groupDefCounts.removeAt(at);
    deleteDefinition(definition);
}

void TItemGroup::recordMembership(TLDLine* holder, const TGroupItem* item, TVNKGroupDefMetaLine* definition,
                                  int itemNr, bool add)
{
    if (holder) {
        holder->setGroupMembership(definition->localId, itemNr, add);
        return;
    }
    // An end group is no line: its membership stands in a GROUP_OBJ meta.
    const int end = item->nested->flexEnd;
    // A group that is no flex end has no code name to be stored under, so it gets no membership.
    if (end < 0 || end >= flexEndCount) return;
    updateGroupObjMeta(definition->subFile, TWideString(flexEndCodeNames[end]), definition, itemNr, add);
}

// Brings the items into the order of the given lines: each line is left in place, swapped into
// place or inserted, and surplus items are cut off at the end. On a conflict it stops, keeping the
// changes made so far and trimming nothing; the caller learns of it through the flag.
bool TItemGroup::refillFromLines(const TGrowArray<TLDLine*>& lines, int groupingStamp, bool& conflict)
{
    conflict = false;
    bool changed = false;
    auto takenByModelGroup = [&](const TLDLine* line) {
        const TItemGroup* owner = line->group();
        // A line counts as taken only if its group was set under the same grouping stamp and
        // another group of this session, no end group, really holds it; a link left from an
        // earlier pass does not block.
        return line->groupingStamp() == groupingStamp && owner && owner != this && owner->kind != gkFlexEnd &&
               owner->session == session && owner->holdsLine(line);
    };
    for (int i = 0; i < lines.count; i++) {
        TLDLine* line = lines[i];
        const int at = findItemOfLine(line, false);
        if (at == i) continue;
        if (at > i) {
            // Swapped into place: the item at i goes where the line's item was.
            std::unique_ptr<TGroupItem> found = items.take(at);
            std::unique_ptr<TGroupItem> displaced = items.take(i);
            items.insert(i, std::move(found));
            items.insert(at, std::move(displaced));
            changed = true;
            continue;
        }
        if (takenByModelGroup(line)) {
            conflict = true;
            break;
        }
        items.insert(i < items.count ? i : items.count, std::make_unique<TGroupItem>(TLinePath(), line));
        itemNrs.insert(i < itemNrs.count ? i : itemNrs.count, i);
        changed = true;
    }
    // The wanted lines now fill the front, so what lies beyond lines.count is surplus: with 2
    // lines and 4 items the last two go.
    while (!conflict && items.count > lines.count) {
        removeItemAt(items.count - 1, false);
        changed = true;
    }
    if (changed) markChanged();
    return changed;
}

void TItemGroup::renumberItem(int index)
{
    if (!mirrored || index < 0 || index >= items.count) return;
    const TGroupItem* item = items[index];
    // A nested group is recorded on its first definition, the same choice mirrorItem makes; one
    // without a definition has no holder and is left alone.
    TLDLine* holder = item->isGroup() ? (item->nested->groupDefCount() > 0 ? item->nested->getGroupDef(0) : nullptr)
                                      : item->getLine();
    const int at = holder ? indexOfDefIn(holder->subFile) : -1;
    auto* meta = holder ? static_cast<TVNKGroupMetaLine*>(holder->getGroupNxtMeta()) : nullptr;
    if (at < 0 || !meta) return;
    // ids and nrs run in parallel, one entry per group the line belongs to, so the place of this
    // definition's id also gives its number.
    const int k = meta->ids.indexOf(groupDefs[at]->localId);
    const int itemNr = item == mainItem ? -(index + 1) : index + 1;
    // An equal number returns early, so the meta is marked as changed only for a real difference.
    if (k < 0 || k >= meta->nrs.count || meta->nrs[k] == itemNr) return;
    meta->nrs[k] = itemNr;
    meta->markChanged();
}

void TItemGroup::addGroupDef(TVNKGroupDefMetaLine* definition)
{
    const int at = groupDefs.indexOf(definition);
    // A definition added again only raises its count, so it stays until as many members have left.
    if (at >= 0) {
        groupDefCounts[at]++;
        return;
    }
    mirrored = true;
    groupDefs.add(definition);
    groupDefCounts.add(1);
    definition->syncFromGroup(this, true);
}

void TItemGroup::releaseGroupDefs()
{
    for (TVNKGroupDefMetaLine* definition : groupDefs) {
        // Cleared only while it still points here, since another group may have taken the
        // definition over.
        if (definition->group == this) definition->group = nullptr;
    }
    groupDefs.clear();
    groupDefCounts.clear();
}

void TItemGroup::dropGroupDefs(int keep)
{
    // Drops from the end, so keep = 1 leaves the definition added first; a negative keep counts as
    // 0.
    while (groupDefs.count > std::max(keep, 0)) {
        TVNKGroupDefMetaLine* definition = groupDefs[groupDefs.count - 1];
        groupDefs.removeAt(groupDefs.count - 1);
        groupDefCounts.removeAt(groupDefCounts.count - 1);
        deleteDefinition(definition);
    }
}

// ---- lifecycle and events ----

void TItemGroup::dissolveIfAlive()
{
    if (!alive) return;
    removeItems(true, true, false);
    postChange(hubChannelGroupDissolved);
    if (groupMan) groupMan->retire(this, true);
}

void TItemGroup::handleGroupGone(TItemGroup* group)
{
    if (group == this) {
        // The group's own notice comes back to it here and removes the last definitions, the home
        // definition included.
        dropGroupDefs(0);
        return;
    }
    if (!removeGroup(group, true)) return;
    // Dissolving can climb: a model group that held nothing but the lost group goes too, and its
    // notice reaches the groups around it. A selection or hidden stack may stay empty.
    if (items.count == 0 && kind == gkModel) dissolveIfAlive();
}

void TItemGroup::handleStepEvent(TEvent* event)
{
    auto* stepEvent = static_cast<TMutationListEvent*>(event);
    TMutationList* step = stepEvent->step;
    if (!step) return;
    bool changed = false;
    if (event->channel == hubChannelChangeLinesReplaced) {
        for (int i = 0; i < step->mutations.count; i++) {
            TLDLine* left = nullptr;
            TLDLine* came = nullptr;
            if (!step->getReplacedPair(*stepEvent, i, left, came)) continue;
            // A replacement in the same sub-file keeps the item and its place; otherwise the old
            // line is treated as removed.
            if (came && left && came->subFile == left->subFile) {
                changed |= replaceLine(left, came, false);
            } else if (left && removeLine(left, false)) {
                changed = true;
                if (items.count == 1 && kind == gkModel) dissolveIfAlive();
            }
        }
    } else {
        // Lines vanish when a removal is applied or an insertion is taken back: Removed with
        // applied true and Inserted with applied false both give true. The other two cases bring
        // lines in, which changes no group.
        const bool removing = (event->channel == hubChannelChangeLinesRemoved) == stepEvent->applied;
        if (!removing) return;
        for (const TMutation* mutation : step->mutations) {
            TLDLine* touched = mutation->getTouchedLine();
            if (touched) changed |= removeLine(touched, false);
        }
        if (changed && items.count == 0 && kind == gkModel) dissolveIfAlive();
    }
    if (changed) markChanged();
}

void TItemGroup::dropItemsInFiles(const TGrowArray<TLDFile*>& files)
{
    // The stack's snapshots and its own items alike may point into the files.
    if (kind == gkHiddenStack) {
        for (TItemGroup* snapshot : snapshots) snapshot->dropItemsInFiles(files);
    }
    update();
    // Taken before the removal, since the reason posted below depends on it: a selection of 1 line
    // gives scrCleared, one of 2 or more scrRemoved.
    const int previousLines = totalLines;
    bool removed = false;
    for (int i = items.count - 1; i >= 0; i--) {
        TGroupItem* item = items[i];
        bool touches = item->isGroup() && item->nested->touchesFiles(files);
        for (const TLDLine* line : item->path) {
            if (line->subFile && files.indexOf(line->subFile->file) >= 0) touches = true;
        }
        if (!touches) continue;
        removeItemAt(i, false);
        removed = true;
    }
    if (!removed) return;
    markChanged();
    // The item that was main may lie in a closed file: the notice names none.
    if (kind == gkSelection) postSelChange(nullptr, previousLines < 2 ? scrCleared : scrRemoved, true);
}

void TItemGroup::onEvent(TEvent* event)
{
    // A group that is no longer alive may still be subscribed, so it ignores what arrives.
    if (!alive) return;
    if (kind == gkSelection && handleSelectionEvent(event)) return;
    const int channel = event->channel;
    // Inserted and removed lines are not listed: when they change a group, handleStepEvent posts a
    // content event, and that one renews the stamp.
    const bool restamp = channel == hubChannelGroupContent || channel == hubChannelChangeLinesReplaced ||
                         channel == hubChannelCurSessionChanged;
    if (kind == gkSelection && restamp) {
        // -1 marks both cached counts as unknown, as they depend on the content that just changed.
        if (channel == hubChannelGroupContent) visibleCount = otherCount = -1;
        renewStamp();
    }
    if (kind == gkHiddenStack && restamp) {
        bumpHideGeneration();
    }
    switch (channel) {
        case hubChannelGroupContent:
            // Set for the content of any group, not just this one, because a nested group may be
            // the one that changed.
            dirty = true;
            break;
        case hubChannelFilesClosing: {
            const TGrowArray<TLDFile*>* files = static_cast<TLDEvent*>(event)->fileList;
            if (files) dropItemsInFiles(*files);
            break;
        }
        case hubChannelGroupDissolved:
        case hubChannelGroupExpanded:
            handleGroupGone(static_cast<TItemGroupEvent*>(event)->group);
            break;
        case hubChannelChangeLinesInserted:
        case hubChannelChangeLinesRemoved:
        case hubChannelChangeLinesReplaced:
            handleStepEvent(event);
            break;
        default:
            break;
    }
}

bool TItemGroup::deselectItems(const TOwningArray<TLinePath>& paths, int reason)
{
    bool removed = false;
    // The call stands before the || so that it runs for each path; the other way round, the first
    // success would skip the rest.
    for (const TLinePath* path : paths) removed = deselectItem(*path, reason) || removed;
    return removed;
}

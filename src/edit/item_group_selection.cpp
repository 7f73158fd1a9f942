// The selection operations of a session's selection and its change notice.
#include <algorithm>
#include <unordered_map>

#include "base/event_hub.h"
#include "base/logger.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "edit/selection_change_event.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

namespace {

// Reasons that always discard a custom centre, and those that discard it
// only when the selection had no main item.
bool discardsCentre(int reason, bool hadMain)
{
    // Reasons not listed keep the custom centre, among them scrAdded, scrRemoved and scrMainItem.
    switch (reason) {
        case scrNothingSelected: case scrReplaced: case scrCleared: case scrPickMode: case scrDuplicated:
        case scrFromText: case scrInserted: case scrHidden: case scrUnhidden: case scrDragged:
            return true;
        case scrSelectAll: case scrInvert: case scrByPart: case scrByPartColour: case scrByColour:
        case scrInStep: case scrSameSteps: case scrMissing: case scrByFileProperty:
            return !hadMain;
        default:
            return false;
    }
}

// Gives null for an empty path, which the callers have to expect.
TLDLine* lastLineOf(const TLinePath& path) { return path.count > 0 ? path[path.count - 1] : nullptr; }

// What two equal items share: the nested group, or the line a line item ends with.
const void* keyOf(const TGroupItem& item)
{
    // The nested group takes precedence, so all items of one group share a key whatever their
    // paths are.
    if (item.nested) return item.nested;
    return lastLineOf(item.path);
}

// A given reason passes through unchanged. For 0 the earlier line count decides: adding to an
// empty selection reports scrReplaced, adding to one with lines scrAdded.
int addOrReplaceReason(int reason, bool add, int previousLines)
{
    if (reason != 0) return reason;
    return add && previousLines > 0 ? scrAdded : scrReplaced;
}

// Needs the line count from before the removal: for reason 0, a count of 1 gives scrCleared and 5
// gives scrRemoved.
int removalReason(int reason, int previousLines)
{
    if (reason != 0) return reason;
    return previousLines < 2 ? scrCleared : scrRemoved;
}

}  // namespace

// The callers follow this with postSelChange, so that emptying and refilling reach the listeners
// as one change.
void TItemGroup::emptySelection() { removeItems(true, true, false); }

// The copy lets a notice name the former main item after the selection has dropped it. Null means
// there was none, which postSelChange takes into account.
std::unique_ptr<TGroupItem> TItemGroup::copyMainItem() const
{
    if (!mainItem) return nullptr;
    auto copy = std::make_unique<TGroupItem>(mainItem->path);
    copy->nested = mainItem->nested;
    return copy;
}

// A line that belongs to a current group yields an item for the whole group, so picking one member
// selects them all.
std::unique_ptr<TGroupItem> TItemGroup::itemForPath(const TLinePath& path) const
{
    TLDLine* line = lastLineOf(path);
    TItemGroup* group = line && session ? session->currentGroupOf(line) : nullptr;
    if (group) return std::make_unique<TGroupItem>(group, &path);
    return std::make_unique<TGroupItem>(path);
}

bool TItemGroup::selectItem(const TLinePath& path, TItemGroup* group, bool add, int reason, bool makeMain)
{
    // A group is reached through the path's lines; an empty path reaches one of the session's sub-file.
    if (!inEditingMode() || (path.count == 0 && !group)) return false;
    update();
    const auto previous = copyMainItem();
    // Read before emptySelection, since the reason depends on what was selected earlier.
    const int previousLines = totalLines;
    if (!add) emptySelection();
    std::unique_ptr<TGroupItem> item = group ? std::make_unique<TGroupItem>(group, &path) : itemForPath(path);
    // Ownership moves into addItem, so the plain pointer is kept for making the item the main one.
    TGroupItem* added = item.get();
    addItem(std::move(item), false, false);
    if (makeMain) {
        mainItem = added;
        // When an addition takes over from an earlier main item, the notice says scrMainItem and
        // the caller's reason is not used. Without an earlier one the ordinary notice below
        // applies.
        if (previous && add) {
            markChanged();
            postSelChange(previous.get(), scrMainItem, true);
            return true;
        }
    }
    markChanged();
    postSelChange(previous.get(), addOrReplaceReason(reason, add, previousLines), true);
    return true;
}

// Unlike selectItem, this looks up no group: the line is added on its own even when it belongs to
// one.
bool TItemGroup::selectLine(TLDLine* line, bool add, int reason)
{
    if (!inEditingMode() || !line) return false;
    update();
    const auto previous = copyMainItem();
    const int previousLines = totalLines;
    if (!add) emptySelection();
    addItem(std::make_unique<TGroupItem>(TLinePath(), line), false, false);
    markChanged();
    postSelChange(previous.get(), addOrReplaceReason(reason, add, previousLines), true);
    return true;
}

// Adds a whole batch under one notice. It returns true and posts even when each path was empty or
// already present.
bool TItemGroup::selectItems(const TOwningArray<TLinePath>& paths, bool add, int reason)
{
    if (!inEditingMode()) return false;
    update();
    const auto previous = copyMainItem();
    const int previousLines = totalLines;
    if (!add) emptySelection();
    // Equal items end with the same line or stand for the same group: only
    // those are compared, so selecting a whole model stays linear.
    std::unordered_multimap<const void*, const TGroupItem*> present;
    // Built after the selection may have been emptied, so replaced items do not count as
    // duplicates.
    for (const TGroupItem* item : items) present.emplace(keyOf(*item), item);
    for (const TLinePath* path : paths) {
        if (path->count == 0) continue;
        std::unique_ptr<TGroupItem> item = itemForPath(*path);
        const void* key = keyOf(*item);
        const auto [first, last] = present.equal_range(key);
        if (std::any_of(first, last, [&](const auto& entry) { return entry.second->equals(*item); })) continue;
        const TGroupItem* added = item.get();
        addItem(std::move(item), false, false);
        // New items join the table too, which lets a path given twice in the same batch be
        // recognised.
        present.emplace(key, added);
    }
    markChanged();
    if (reason == 0) reason = previousLines == 0 || !add ? scrReplaced : scrAdded;
    postSelChange(previous.get(), reason, true);
    return true;
}

// Replaces the content of a nested group and puts it back as one item; null paths take it out
// instead. A group is never nested in itself.
void TItemGroup::setSubGroupItems(TItemGroup* nested, const TOwningArray<TLinePath>* paths)
{
    if (!nested || nested == this) return;
    update();
    bool removed = false;
    // Runs backwards because taking an item out shifts those after it.
    for (int i = items.count - 1; i >= 0; i--) {
        if (items[i]->nested != nested) continue;
        takeItemAt(i);
        removed = true;
    }
    nested->removeItems(true, true, false);
    // With nothing to show and nothing taken out, the listeners are not disturbed.
    if (!paths && !removed) return;
    if (paths) {
        for (const TLinePath* path : *paths) {
            if (path->count > 0) nested->addItem(std::make_unique<TGroupItem>(*path), false, false);
        }
        addItem(std::make_unique<TGroupItem>(nested, nullptr), false, false);
    }
    // The work colour does not follow what is only a preview.
    const bool suspended = editMan && editMan->workColorAdoptionSuspended;
    // Stays set while the listeners run and then returns to its earlier value, so a suspension
    // already in force outlasts this call.
    if (editMan) editMan->workColorAdoptionSuspended = true;
    markChanged();
    postSelChange(mainItem, scrAdded, true);
    if (editMan) editMan->workColorAdoptionSuspended = suspended;
}

bool TItemGroup::deselectItem(const TLinePath& path, int reason)
{
    if (!inEditingMode()) return false;
    TLDLine* line = lastLineOf(path);
    if (!line) return false;
    update();
    const auto previous = copyMainItem();
    const int previousLines = totalLines;
    TItemGroup* group = session ? session->currentGroupOf(line) : nullptr;
    // For a grouped line the item of the whole group is removed, not just the line.
    const int at = group ? indexOfGroup(group) : findItemOfLine(line, false);
    if (!removeItemAt(at, true)) return false;
    postSelChange(previous.get(), removalReason(reason, previousLines), true);
    return true;
}

// Uses the same group lookup as deselectItem, so the test and the action concern the same item.
// Reason 0 leaves the choice of reason to the call made.
bool TItemGroup::toggleItem(const TLinePath& path)
{
    TLDLine* line = lastLineOf(path);
    if (!line) return false;
    TItemGroup* group = session ? session->currentGroupOf(line) : nullptr;
    const bool selected = group ? indexOfGroup(group) >= 0 : findItemOfLine(line, false) >= 0;
    return selected ? deselectItem(path, 0) : selectItem(path, nullptr, true, 0, false);
}

// Works outside editing mode as well, and hands on the reason as given, without replacing 0.
bool TItemGroup::clearSel(int reason)
{
    if (items.count == 0) return false;
    update();
    const auto previous = copyMainItem();
    emptySelection();
    postSelChange(previous.get(), reason, true);
    return true;
}

bool TItemGroup::setMainItem(const TLinePath& path)
{
    if (!inEditingMode() || pickRunning()) return false;
    TLDLine* line = lastLineOf(path);
    const int at = findItemOfLine(line, false);
    if (at >= 0) {
        // Already the main item: this counts as success, and no notice is posted.
        if (items[at] == mainItem) return true;
        const auto previous = copyMainItem();
        const int previousAt = items.indexOf(mainItem);
        mainItem = items[at];
        // The group metas name the main item by its number: both numbers change.
        renumberItem(previousAt);
        renumberItem(at);
        postSelChange(previous.get(), scrMainItem, true);
        return true;
    }
    // The line is no item of its own here, so the group item that holds it becomes the main item.
    for (TGroupItem* item : items) {
        if (item->isGroup() && item->nested->holdsLine(line)) {
            mainItem = item;
            return true;
        }
    }
    return false;
}

// With a new stamp, lines that left the selection no longer match and need not be visited; only
// the selected ones are marked.
void TItemGroup::renewStamp()
{
    stamp = nextSelectionStamp();
    stampLines();
}

// Marks with the present value, which selectByFilter uses to refresh the marks without a new
// stamp.
void TItemGroup::stampLines()
{
    TGrowArray<TLDLine*> lines;
    collectLines(lines);
    for (TLDLine* line : lines) line->setGroupStamp(stamp);
}

// Settles the centre and the stamp before posting, so listeners meet the finished state. For
// scrSelectAll a custom centre is dropped if previousMain is null and kept otherwise. A static
// centre is never dropped.
void TItemGroup::postSelChange(const TGroupItem* previousMain, int reason, bool renew)
{
    if (!staticCentre && discardsCentre(reason, previousMain != nullptr)) {
        hasCustomCenter = false;
        // Counts on even when no custom centre was set.
        centreChangeCounter++;
    }
    if (renew) renewStamp();
    if (logAdmits(logLevelInfo)) logMsg(nullptr, logLevelInfo, "Selection now holds %i items.", items.count);
    TSelectionChangeEvent event(hubChannelSelectionChanged, this, reason, previousMain);
    if (eventHub) eventHub->post(&event);
}

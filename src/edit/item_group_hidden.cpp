// Hidden items: the hidden-items stack of a session holds hide snapshots, each
// a group of copies of the items one hide command took out of view. The stack
// also stamps the session's nesting exclusions, so the views, picking, the
// exports and the walks skip both with one test: a line is hidden while its
// hide stamp equals the stack's stamp, renewed whenever the process-wide hide
// generation moved on since the stack last stamped.
#include <algorithm>
#include <unordered_set>

#include "base/event.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "ldraw/lines/ld_line.h"

namespace {

// Shared by all stacks: one bump makes each of them stamp afresh at its next query.
int hideGeneration = 0;
// Every stamping takes a value of its own, so neither a stale stamp nor the
// stamp of another session's stack matches.
int hideStampCounter = 0;

void postHiddenItemsChanged()
{
    TEvent event(hubChannelHiddenItems);
    if (eventHub) eventHub->post(&event);
}

// The visibility flag bit of a line: bit 1 in the session's own sub-file,
// bit 0 in the sub-files it references.
constexpr uint8_t shownInOwnSubFile = 2;
constexpr uint8_t shownElsewhere = 1;
// Both bits together, 2 | 1 = 3; holdsAllShown compares a line's flags with this exact value.
constexpr uint8_t shownEverywhere = shownInOwnSubFile | shownElsewhere;

}  // namespace

// Has to follow every change to what is hidden; without it hiddenStamp keeps returning the old
// stamp and the change goes unseen.
void TItemGroup::bumpHideGeneration() { hideGeneration++; }

// Moves the hideable items of the selection into a new snapshot on this stack. Items that cannot
// be hidden stay selected, and if there are no others the call returns false with nothing changed.
bool TItemGroup::hideSel()
{
    if (!inEditingMode()) return false;
    TItemGroup& selection = session->selection;
    if (selection.getTotalLineCount() == 0) return false;
    // Hiding lines that the stack already holds would only add a snapshot without effect.
    if (holdsAllShown(selection)) return false;
    auto snapshot = std::make_unique<TItemGroup>(session, TWideString(), gkHideSnapshot, 0, false);
    snapshot->stack = this;
    TGrowArray<int> hideable;
    for (int i = 0; i < selection.itemCount(); i++) {
        const TGroupItem* item = selection.getItem(i);
        if (!item->isHideable()) continue;
        // The snapshot takes copies because the selection gives up its own items below.
        snapshot->addItemCopy(*item, false, false);
        hideable.add(i);
    }
    if (snapshot->itemCount() == 0) return false;
    snapshot->markChanged();
    if (hideable.count == selection.itemCount()) {
        selection.clearSel(scrHidden);
    } else {
        // The main item may be removed in the loop, so its value is saved for the notice first.
        auto previous = std::make_unique<TGroupItem>(TLinePath());
        const TGroupItem* main = selection.getMainItem();
        if (main) *previous = *main;
        // Goes from the highest index down, so the indexes still to be removed stay right.
        for (int k = hideable.count - 1; k >= 0; k--) selection.removeItemAt(hideable[k], false);
        selection.markChanged();
        selection.postSelChange(main ? previous.get() : nullptr, scrHidden, true);
    }
    // The snapshots list owns the group, and the item added next only refers to it. The two lists
    // have to be changed together.
    TItemGroup* added = snapshots.add(std::move(snapshot)) >= 0 ? snapshots[snapshots.count - 1] : nullptr;
    addGroupItem(added, false, true);
    // The bump comes before the notice, so a listener that asks isHidden gets the new state.
    bumpHideGeneration();
    postHiddenItemsChanged();
    return true;
}

bool TItemGroup::unhideLast(bool selectionEmpty)
{
    if (items.count == 0) return false;
    // Selecting comes before ending the snapshot, because selectSnapshots copies the items that
    // endSnapshot then removes.
    if (selectionEmpty && inEditingMode()) session->selection.selectSnapshots(this, false, scrUnhidden);
    endSnapshot(items.count - 1, true, true);
    bumpHideGeneration();
    postHiddenItemsChanged();
    return true;
}

bool TItemGroup::unhideAll(bool selectionEmpty)
{
    if (!inEditingMode() || items.count == 0) return false;
    if (selectionEmpty) session->selection.selectSnapshots(this, true, scrUnhidden);
    endAllSnapshots();
    bumpHideGeneration();
    postHiddenItemsChanged();
    return true;
}

bool TItemGroup::showSelected()
{
    TItemGroup& selection = session->selection;
    bool removed = false;
    TGrowArray<TItemGroup*> held;
    for (const TGroupItem* item : items) held.add(item->nested);
    for (TItemGroup* snapshot : held) {
        // The |= evaluates the call each time, so every selected item is tried against every
        // snapshot even after one was removed.
        for (int i = 0; i < selection.itemCount(); i++) removed |= snapshot->removeItemEqual(*selection.getItem(i), false);
    }
    if (!removed) return false;
    markChanged();
    bumpHideGeneration();
    postHiddenItemsChanged();
    return true;
}

// Stamps lazily: after a bump the first query takes a new number and marks the hidden lines with
// it, and later queries return at once until the next bump. Lines shown again keep their old mark,
// which no longer matches, so no mark needs clearing.
int TItemGroup::hiddenStamp()
{
    if (hiddenGenerationStamped == hideGeneration) return hiddenStampValue;
    hiddenStampValue = ++hideStampCounter;
    for (const TGroupItem* item : items) {
        TGrowArray<TLDLine*> lines;
        item->nested->collectLines(lines);
        for (TLDLine* line : lines) line->setHiddenMark(hiddenStampValue);
    }
    if (session) {
        for (TLDLine* line : session->hiddenLines) line->setHiddenMark(hiddenStampValue);
    }
    hiddenGenerationStamped = hideGeneration;
    return hiddenStampValue;
}

bool TItemGroup::isHidden(const TLDLine* line)
{
    // The stamp is fetched first because that call may renew the marks compared next.
    const int current = hiddenStamp();
    return line->hiddenMark() == current;
}

// An empty list gives true; hideSel rules that case out by its line count beforehand.
bool TItemGroup::holdsAll(const TGrowArray<TLDLine*>& lines) const
{
    std::unordered_set<const TLDLine*> held;
    for (const TGroupItem* item : items) {
        TGrowArray<TLDLine*> hidden;
        item->nested->collectLines(hidden);
        held.insert(hidden.begin(), hidden.end());
    }
    return std::all_of(lines.begin(), lines.end(), [&](const TLDLine* line) { return held.contains(line); });
}

// One line with a flag missing, say flags of 1 or 2, makes the answer false even when the stack
// holds every line.
bool TItemGroup::holdsAllShown(const TItemGroup& selection) const
{
    TGrowArray<TLDLine*> lines;
    selection.collectLines(lines);
    const bool shown = std::all_of(lines.begin(), lines.end(),
                                   [](const TLDLine* line) { return line->showFlags == shownEverywhere; });
    return shown && holdsAll(lines);
}

void TItemGroup::endSnapshot(int index, bool remove, bool post)
{
    if (index < 0 || index >= items.count) return;
    TItemGroup* snapshot = items[index]->nested;
    // Without remove, the snapshot is only emptied and keeps its place in the stack.
    snapshot->removeItems(true, true, false);
    if (!remove) return;
    // The item goes before the group it points to, which is destroyed when it leaves snapshots.
    removeItemAt(index, post);
    const int owned = snapshots.indexOf(snapshot);
    if (owned >= 0) snapshots.removeAt(owned);
}

// Works from the inside out: the content of the snapshots, the items that refer to them, and last
// the groups themselves.
void TItemGroup::endAllSnapshots()
{
    for (const TGroupItem* item : items) item->nested->removeItems(true, true, false);
    removeItems(true, true, false);
    snapshots.clear();
}

// Called on the selection, whose content is replaced by copies of the snapshots' items, so it must
// run while the stack still holds them.
bool TItemGroup::selectSnapshots(TItemGroup* hiddenStack, bool all, int reason)
{
    const TGroupItem* main = getMainItem();
    auto previous = std::make_unique<TGroupItem>(TLinePath());
    if (main) *previous = *main;
    emptySelection();
    const int count = hiddenStack->itemCount();
    // With three snapshots this visits 0, 1 and 2 for all, or else only 2. An empty stack starts
    // at -1 or 0 and visits none.
    for (int i = all ? 0 : count - 1; i >= 0 && i < count; i++) {
        const TItemGroup* snapshot = hiddenStack->getItem(i)->nested;
        for (int k = 0; k < snapshot->itemCount(); k++) addItemCopy(*snapshot->getItem(k), false, false);
    }
    markChanged();
    postSelChange(main ? previous.get() : nullptr, reason, true);
    return true;
}

void TItemGroup::countVisible()
{
    TItemGroup* hiddenStack = session ? &session->hiddenItems : nullptr;
    TGrowArray<TLDLine*> lines;
    collectLines(lines);
    visibleCount = otherCount = 0;
    for (const TLDLine* line : lines) {
        // The bit depends on where the line lives: flags of 2 show a line of the session's own
        // sub-file, but not one inside a referenced sub-file.
        const uint8_t bit = line->subFile == getSessionSubfile() ? shownInOwnSubFile : shownElsewhere;
        const bool hidden = hiddenStack && hiddenStack->isHidden(line);
        if (line->isPlaceable() && !hidden && (line->showFlags & bit))
            visibleCount++;
        else
            otherCount++;
    }
}

bool TItemGroup::hasVisibleLines()
{
    // A negative count means not counted yet, while 0 is a valid result. One count fills both
    // numbers, so hasOtherLines can use it as well.
    if (visibleCount < 0) countVisible();
    return visibleCount > 0;
}

bool TItemGroup::hasOtherLines()
{
    if (otherCount < 0) countVisible();
    return otherCount > 0;
}

// Hidden items: the hidden-items stack of a session holds hide snapshots, each
// a group of copies of the items one hide command took out of view. A line is
// hidden while its hide stamp equals the process-wide hide generation after the
// stack stamped its lines for that generation.
#include "base/event.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "edit/item_group_event.h"
#include "ldraw/lines/ld_line.h"

namespace {

int hideGeneration = 0;

void postHiddenItemsChanged()
{
    TEvent event(hubChannelHiddenItems);
    if (eventHub) eventHub->post(&event);
}

// The visibility flag bit of a line: bit 1 in the session's own sub-file,
// bit 0 in the sub-files it references.
constexpr uint8_t shownInOwnSubFile = 2;
constexpr uint8_t shownElsewhere = 1;

}  // namespace

int currentHideGeneration() { return hideGeneration; }

void TItemGroup::bumpHideGeneration() { hideGeneration++; }

bool TItemGroup::hideSel()
{
    if (!inEditingMode()) return false;
    TItemGroup& selection = session->selection;
    if (selection.getTotalLineCount() == 0) return false;
    if (hiddenGenerationStamped != hideGeneration) stampHidden();
    if (selection.allLinesHiddenAs(hideGeneration)) return false;
    auto snapshot = std::make_unique<TItemGroup>(session, TWideString(), gkHideSnapshot, 0, false);
    snapshot->stack = this;
    TGrowArray<int> hideable;
    for (int i = 0; i < selection.itemCount(); i++) {
        const TGroupItem* item = selection.getItem(i);
        if (!item->isHideable()) continue;
        snapshot->addItemCopy(*item, false, false);
        hideable.add(i);
    }
    if (snapshot->itemCount() == 0) return false;
    snapshot->markChanged();
    if (hideable.count == selection.itemCount()) {
        selection.clearSel(scrHidden);
    } else {
        auto previous = std::make_unique<TGroupItem>(TLinePath());
        const TGroupItem* main = selection.getMainItem();
        if (main) *previous = *main;
        for (int k = hideable.count - 1; k >= 0; k--) selection.removeItemAt(hideable[k], false);
        selection.markChanged();
        selection.postSelChange(main ? previous.get() : nullptr, scrHidden, true);
    }
    TItemGroup* added = snapshots.add(std::move(snapshot)) >= 0 ? snapshots[snapshots.count - 1] : nullptr;
    addGroupItem(added, false, true);
    bumpHideGeneration();
    postHiddenItemsChanged();
    return true;
}

bool TItemGroup::unhideLast(bool selectionEmpty)
{
    if (items.count == 0) return false;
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
        for (int i = 0; i < selection.itemCount(); i++) removed |= snapshot->removeItemEqual(*selection.getItem(i), false);
    }
    if (!removed) return false;
    markChanged();
    bumpHideGeneration();
    postHiddenItemsChanged();
    return true;
}

void TItemGroup::stampHidden()
{
    for (const TGroupItem* item : items) {
        TGrowArray<TLDLine*> lines;
        item->nested->collectLines(lines);
        for (TLDLine* line : lines) line->setHiddenMark(hideGeneration);
    }
    hiddenGenerationStamped = hideGeneration;
}

bool TItemGroup::isHidden(const TLDLine* line)
{
    if (hiddenGenerationStamped != hideGeneration) stampHidden();
    return line->hiddenMark() == hideGeneration;
}

void TItemGroup::endSnapshot(int index, bool remove, bool post)
{
    if (index < 0 || index >= items.count) return;
    TItemGroup* snapshot = items[index]->nested;
    snapshot->removeItems(true, true, false);
    if (!remove) return;
    removeItemAt(index, post);
    const int owned = snapshots.indexOf(snapshot);
    if (owned >= 0) snapshots.removeAt(owned);
}

void TItemGroup::endAllSnapshots()
{
    for (const TGroupItem* item : items) item->nested->removeItems(true, true, false);
    removeItems(true, true, false);
    snapshots.clear();
}

bool TItemGroup::selectSnapshots(TItemGroup* hiddenStack, bool all, int reason)
{
    const TGroupItem* main = getMainItem();
    auto previous = std::make_unique<TGroupItem>(TLinePath());
    if (main) *previous = *main;
    emptySelection();
    const int count = hiddenStack->itemCount();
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
    if (visibleCount < 0) countVisible();
    return visibleCount > 0;
}

bool TItemGroup::hasOtherLines()
{
    if (otherCount < 0) countVisible();
    return otherCount > 0;
}

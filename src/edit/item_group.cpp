#include "edit/item_group.h"

#include <algorithm>

#include "base/matrix.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/item_group_event.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

namespace {
// Process-wide: every group and every selection change takes the next value.
int selectionStampCounter = 0;

const TLDLine* lastLineOf(const TLinePath& path) { return path.count > 0 ? path[path.count - 1] : nullptr; }
}  // namespace

TItemGroup::TItemGroup() : stamp(++selectionStampCounter) {}

TItemGroup::~TItemGroup() = default;

bool TItemGroup::getMatrix(TMatrix& out) const
{
    out.setIdentity();
    return mainItem && mainItem->getPosOri(out, getSessionSubfile());
}

TLDSubFile* TItemGroup::getSessionSubfile() const { return session ? session->subFile : nullptr; }

void TItemGroup::selectItem(const TLinePath& path, TItemGroup*, bool add, bool makeMain)
{
    if (!add) deleteItems();
    TLinePath* item = items[items.add(std::make_unique<TLinePath>(path))];
    itemNrs.add(0);
    if (makeMain || !mainItem) mainItem = item;
    restamp();
}

bool TItemGroup::deselectItem(const TLinePath& path)
{
    const TLDLine* line = lastLineOf(path);
    for (int i = 0; i < items.count; i++) {
        if (lastLineOf(*items[i]) != line) continue;
        if (items[i] == mainItem) mainItem = nullptr;
        items.removeAt(i);
        itemNrs.removeAt(i);
            if (!mainItem && items.count > 0) mainItem = items[0];
        restamp();
        return true;
    }
    return false;
}

void TItemGroup::clearSel(int)
{
    if (items.count == 0) return;
    deleteItems();
    restamp();
}

void TItemGroup::setMainItem(const TLinePath& path)
{
    const TLDLine* line = lastLineOf(path);
    for (TLinePath* item : items) {
        if (lastLineOf(*item) == line) {
            mainItem = item;
            return;
        }
    }
}

void TItemGroup::selectItems(const TOwningArray<TLinePath>& paths, bool add)
{
    if (!add) deleteItems();
    for (const TLinePath* path : paths) {
        TLinePath* item = items[items.add(std::make_unique<TLinePath>(*path))];
        itemNrs.add(0);
        if (!mainItem) mainItem = item;
    }
    // One stamp for the whole range rather than one per line.
    restamp();
}

bool TItemGroup::deselectItems(const TOwningArray<TLinePath>& paths)
{
    bool removed = false;
    for (int i = items.count - 1; i >= 0; i--) {
        const TLDLine* line = lastLineOf(*items[i]);
        bool listed = false;
        for (const TLinePath* path : paths) listed = listed || lastLineOf(*path) == line;
        if (!listed) continue;
        if (items[i] == mainItem) mainItem = nullptr;
        items.removeAt(i);
        itemNrs.removeAt(i);
        removed = true;
    }
    if (!removed) return false;
    if (!mainItem && items.count > 0) mainItem = items[0];
    restamp();
    return true;
}

void TItemGroup::clearItems() { deleteItems(); }

void TItemGroup::addItemPath(int number, const TLinePath& path)
{
    const int itemNr = number < 0 ? -number - 1 : number - 1;
    // In front of equal numbers.
    const int low = static_cast<int>(std::lower_bound(itemNrs.begin(), itemNrs.end(), itemNr) - itemNrs.begin());
    TLinePath* item = items[items.insert(low, std::make_unique<TLinePath>(path))];
    itemNrs.insert(low, itemNr);
    if (number < 0) mainItem = item;
}

void TItemGroup::dissolveIfAlive()
{
    if (!alive) return;
    deleteItems();
    TItemGroupEvent event(hubChannelGroupDissolved, this);
    if (eventHub) eventHub->post(&event);
    if (groupMan) groupMan->retire(this, true);
}

void TItemGroup::deleteItems()
{
    items.clear();
    itemNrs.clear();
    mainItem = nullptr;
}

void TItemGroup::restamp()
{
    stamp = ++selectionStampCounter;
    for (TLinePath* item : items) {
        if (item->count > 0) (*item)[item->count - 1]->setGroupStamp(stamp);
    }
}

#include "edit/item_group.h"

#include "base/matrix.h"
#include "edit/edit_manager_session.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

namespace {
// Process-wide: every group and every selection change takes the next value.
int selectionStampCounter = 0;

const TLDLine* lastLineOf(const TLinePath& path) { return path.count > 0 ? path[path.count - 1] : nullptr; }
}  // namespace

TItemGroup::TItemGroup() : stamp(++selectionStampCounter) {}

TItemGroup::~TItemGroup() { deleteItems(); }

bool TItemGroup::getMatrix(TMatrix& out) const
{
    out.setIdentity();
    return mainItem && mainItem->getPosOri(out, getSessionSubfile());
}

TLDSubFile* TItemGroup::getSessionSubfile() const { return session ? session->subFile : nullptr; }

void TItemGroup::selectItem(const TLinePath& path, TItemGroup*, bool add, bool makeMain)
{
    if (!add) deleteItems();
    auto* item = new TLinePath(path);
    items.add(item);
    if (makeMain || !mainItem) mainItem = item;
    restamp();
}

bool TItemGroup::deselectItem(const TLinePath& path)
{
    const TLDLine* line = lastLineOf(path);
    for (int i = 0; i < items.count; i++) {
        if (lastLineOf(*items[i]) != line) continue;
        if (items[i] == mainItem) mainItem = nullptr;
        delete items[i];
        items.removeAt(i);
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

void TItemGroup::deleteItems()
{
    for (TLinePath* item : items) delete item;
    items.clear();
    mainItem = nullptr;
}

void TItemGroup::restamp()
{
    stamp = ++selectionStampCounter;
    for (TLinePath* item : items) {
        if (item->count > 0) (*item)[item->count - 1]->groupStamp = stamp;
    }
}

#include "bins/part_bin_view_state.h"

#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_filter.h"
#include "edit/edit_manager.h"

namespace {

enum TRotateAxis : int { raX = 0, raY = 1 };
// The path text of a tab that stays at the bin selection.
constexpr char sysRootPathPart[] = "?sysRoot?";

}  // namespace

TPartBinViewState::TPartBinViewState(TPartBinView* view) : view(view)
{
    if (partBinMan) rotCtrl.setOrientation(partBinMan->defCellOri);
}

TPartBinViewState::~TPartBinViewState() = default;

void TPartBinViewState::pushGroup(TPartBinGroup* group)
{
    if (!group) return;
    levels.push_back(group->newCellList(this, levels.empty()));
    changeCount++;
    if (view) view->requestRedraw();
}

void TPartBinViewState::setDepth(int depth)
{
    // Popping leaves the first level in place.
    if (depth < 0 && levels.size() < 2) return;
    const int keep = depth < 0 ? int(levels.size()) + depth : depth;
    if (keep < 0 || keep > int(levels.size())) return;
    // The window compares its shown level with the new one before it paints
    // again, so it must not keep the address of a level that goes.
    for (size_t i = size_t(keep); i < levels.size(); i++) {
        if (view && view->shownLevel == levels[i].get()) view->shownLevel = nullptr;
    }
    levels.resize(size_t(keep));
    changeCount++;
    if (view) view->requestRedraw();
}

TPartBinCellList* TPartBinViewState::shownLevel()
{
    for (size_t i = 0; i < levels.size(); i++) {
        if (!levels[i]->group()) {
            setDepth(int(i));
            break;
        }
    }
    return levels.empty() ? nullptr : levels.back().get();
}

void TPartBinViewState::ensureStart(TPartBinGroup* root)
{
    if (shownLevel() || !root) return;
    if (root->itemCount() == 1) {
        setPathText(TWideString(), root);
    } else {
        pushGroup(root);
    }
}

TWideString TPartBinViewState::getPathText() const
{
    TWideString path;
    for (size_t i = 0; i < levels.size(); i++) {
        const TPartBinGroup* group = levels[i]->group();
        if (!group) break;
        if (partBinMan && group == partBinMan->rootGroup) {
            if (i == 0) path = TWideString(sysRootPathPart);
        } else if (path.isEmpty() || path == TWideString(sysRootPathPart)) {
            path = group->bin;
        } else {
            path += TWideString(":") + group->name;
        }
    }
    return path;
}

namespace {

// The group the root's item of that name links to; the first linked one for an empty name.
TPartBinGroup* rootChild(TPartBinGroup& root, const TWideString& name)
{
    for (TPartBinItem* item : root.getItems()) {
        if (item->itemKind != pbikGroup || (!name.isEmpty() && item->getName() != name)) continue;
        TPartBinGroup* group = static_cast<TPartBinGroupItem*>(item)->resolveGroup(false);
        if (group || !name.isEmpty()) return group;
    }
    return nullptr;
}

// The group of that name (case ignored) in the bin, loaded from its file
// when needed; null when there is none or it is flagged for removal.
TPartBinGroup* binGroup(const TWideString& bin, const TWideString& name)
{
    bool loaded = false;
    TPartBinGroup* group = partBinMan ? partBinMan->loadGroupFile(name, bin, loaded, false, true) : nullptr;
    return group && !group->removed ? group : nullptr;
}

}  // namespace

void TPartBinViewState::setPathText(const TWideString& text, TPartBinGroup* root)
{
    setDepth(0);
    if (!root) return;
    std::vector<TWideString> parts;
    TWideString rest = text;
    while (!rest.isEmpty()) {
        TWideString part;
        rest.splitAt(TWideString(":"), part, rest, true, true);
        if (!part.isEmpty()) parts.push_back(part);
    }
    const bool singleBin = root->itemCount() == 1;
    if (!singleBin) {
        pushGroup(root);
        if (!parts.empty() && parts[0] == TWideString(sysRootPathPart)) return;
    }
    TPartBinGroup* top = parts.empty() ? nullptr : rootChild(*root, parts[0]);
    if (!top) {
        pushGroup(rootChild(*root, TWideString()));
        return;
    }
    pushGroup(top);
    for (size_t i = 1; i < parts.size(); i++) {
        TPartBinGroup* group = binGroup(top->bin, parts[i]);
        if (!group) return;
        pushGroup(group);
    }
}

const TMatrix& TPartBinViewState::orientation() { return rotCtrl.getMatrix(); }

void TPartBinViewState::setOrientation(const TMatrix& ori)
{
    rotCtrl.setOrientation(ori);
    oriVersion++;
}

void TPartBinViewState::rotate(double degrees, int axis)
{
    TMatrix m = rotCtrl.getMatrix();
    m.mulRotateAB(true, degrees, axis == raX ? 1.0 : 0.0, axis == raY ? 1.0 : 0.0, 0.0);
    rotCtrl.setOrientation(m);
    oriVersion++;
}

void TPartBinViewState::beginRotateDrag(int x, int y, const TRect& viewport)
{
    rotCtrl.beginDrag(x, y, viewport);
    changeCount++;
}

void TPartBinViewState::rotateDrag(int x, int y)
{
    rotCtrl.drag(x, y);
    oriVersion++;
}

TPartBinCell* TPartBinViewState::locate(TLDSubFile* subFile)
{
    const TPartBinGroup* searched = nullptr;
    for (int i = depth() - 1; i >= 0; i--) {
        TPartBinGroup* group = levels[size_t(i)]->group();
        if (!group) continue;
        std::vector<TPartBinGroup*> path;
        TPartBinItem* item = group->findSubFileItem(subFile, searched, &path);
        searched = group;
        if (!item) continue;
        // The tab walks down to the group that holds the item, also when
        // that lies below the shown level.
        if (i != depth() - 1 || path.size() > 1) {
            setDepth(i);
            for (TPartBinGroup* step : path) pushGroup(step);
        }
        TPartBinCellList* level = shownLevel();
        TPartBinCell* cell = level ? level->cellOfItem(item) : nullptr;
        if (level && (!cell || !cell->visible) && level->filter) {
            level->filter->clearText();
            cell = level->cellOfItem(item);
        }
        if (!cell) return nullptr;
        if (editMan) editMan->setWorkPartSubfile(subFile, false);
        return cell;
    }
    return nullptr;
}

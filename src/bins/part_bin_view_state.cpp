#include "bins/part_bin_view_state.h"

#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_view.h"

namespace {

enum TRotateAxis : int { raX = 0, raY = 1 };

}  // namespace

TPartBinViewState::TPartBinViewState(TPartBinView* view) : view(view)
{
    if (partBinMan) rotCtrl.setOrientation(partBinMan->defCellOri);
}

TPartBinViewState::~TPartBinViewState() = default;

void TPartBinViewState::pushGroup(TPartBinGroup* group)
{
    if (!group) return;
    levels.push_back(std::make_unique<TPartBinCellList>(this, group, levels.empty()));
    changeCount++;
    if (view) view->requestRedraw();
}

void TPartBinViewState::setDepth(int depth)
{
    const int keep = depth < 0 ? int(levels.size()) + depth : depth;
    if (keep < 0 || keep >= int(levels.size())) return;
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
    pushGroup(root);
}

TWideString TPartBinViewState::getPathText() const
{
    TWideString path;
    for (const auto& level : levels) {
        const TPartBinGroup* group = level->group();
        if (!group) break;
        if (!path.isEmpty()) path += TWideString("/");
        path += group->getKey();
    }
    return path;
}

const TMatrix& TPartBinViewState::orientation() { return rotCtrl.getMatrix(); }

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

// What the part bin window's commands do to the window: scrolling, the
// display filters, the previews' orientation, inserting, exporting and
// locating a part.
#include "app/shell/env_manager.h"
#include "app/shell/nav_action.h"
#include "base/event_hub.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_export.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_view_state.h"

namespace {

constexpr char locatingText[] = "Searching for selection in part bin tree, please wait.";

}  // namespace

void TPartBinView::activate()
{
    // The base call runs first, then this window becomes the manager's active view, the one
    // beforeReleaseGL later gives up.
    TGLDockWin::activate();
    if (partBinMan) partBinMan->setActiveView(this);
}

void TPartBinView::beforeReleaseGL()
{
    TGLDockWin::beforeReleaseGL();
    // Only the window that is still the active one clears the pointer; if another view has been
    // activated since, it stays active.
    if (partBinMan && partBinMan->activeView == this) partBinMan->setActiveView(nullptr);
}

bool TPartBinView::navigates(int command) const
{
    // A line is a row in portrait and a column in landscape.
    if (command == navUp || command == navDown) return !landscape;
    if (command == navLeft || command == navRight) return landscape;
    // Paging, home and end work in both arrangements. The range check turns away every other code,
    // negative ones included.
    return command >= 0 && command < navCommandCount;
}

bool TPartBinView::navigate(int command)
{
    if (!navigates(command)) return false;
    const int page = scrollBar.pageSize;
    // With zoom above 1 a page step keeps one line of the old page in sight: a page of 4 lines
    // moves by 3. A page of 1 must not be reduced, or the step would be 0 and paging would stand
    // still.
    const int step = zoom > 1 && page >= 2 ? page - 1 : page;
    bool moved = false;
    switch (command) {
    case navUp:
    case navLeft:
        moved = scrollBar.scroll(-1, true, false);
        break;
    case navDown:
    case navRight:
        moved = scrollBar.scroll(1, true, false);
        break;
    case navPageUp:
    case navPageDown:
        moved = scrollBar.scroll(command == navPageUp ? -step : step, true, false);
        break;
    case navHome:
        // Home and end pass a position to go to, where the cases above pass a distance.
        moved = scrollBar.scroll(0, false, false);
        break;
    case navEnd:
        moved = scrollBar.scroll(scrollBar.maxPosition, false, false);
        break;
    default:
        return false;
    }
    if (moved) {
        thumbDirty = true;
        requestRedraw();
    }
    return moved;
}

bool TPartBinView::runFilterDialog()
{
    TPartBinCellList* level = currentView().shownLevel();
    if (!level || !level->filter || !envMan) return false;
    envMan->runPartBinDisplayFilterDlg(*level->filter);
    requestRedraw();
    return true;
}

void TPartBinView::clearFilters(bool all)
{
    TPartBinCellList* shown = currentView().shownLevel();
    for (auto& tab : views) {
        for (auto& level : tab->levels) {
            const bool cleared = all || level.get() == shown;
            // Levels without text are skipped, because clearText refreshes the filter and tells
            // its level even when nothing changes.
            if (cleared && level->filter && !level->filter->getText().isEmpty()) level->filter->clearText();
        }
    }
    requestRedraw();
}

bool TPartBinView::useFilterForAll()
{
    TPartBinCellList* level = currentView().shownLevel();
    if (!level || !level->filter) return false;
    // A copy: the shown level takes the record again too.
    const TPartBinDisplayFilter record = level->filter->getRecord();
    level->applyToLevels(record, false);
    requestRedraw();
    return true;
}

void TPartBinView::resetRotation(bool all)
{
    if (!partBinMan) return;
    for (auto& tab : views) {
        // Without all, the address comparison picks the current tab alone.
        if (all || tab.get() == &currentView()) tab->setOrientation(partBinMan->defCellOri);
    }
    requestRedraw();
}

void TPartBinView::rotationForAll()
{
    const TMatrix ori = currentView().orientation();
    for (auto& tab : views) {
        if (tab.get() != &currentView()) tab->setOrientation(ori);
    }
    requestRedraw();
}

bool TPartBinView::insertHotPart()
{
    TPartBinCellList* level = currentView().shownLevel();
    // Cells have hit codes from 0 up; the tabs, buttons and scroll bar parts have negative hot ids
    // and are turned away here.
    if (hotId < 0 || !level) return false;
    return level->activateHit(hotId);
}

bool TPartBinView::exportGroup()
{
    TPartBinCellList* level = currentView().shownLevel();
    TPartBinGroup* group = level ? level->group() : nullptr;
    return group && exportGroupContent(group, level->filter.get());
}

bool TPartBinView::locate(TLDSubFile* subFile)
{
    if (!subFile) return false;
    if (envMan) envMan->setBusyText(true, TWideString(locatingText));
    TPartBinCell* cell = currentView().locate(subFile);
    // The busy text is taken down before the result is looked at, so a failed search does not
    // leave it standing.
    if (envMan) envMan->setBusyText(false, TWideString());
    if (!cell) return false;
    // The level is read after the search, since finding the sub-file may have changed which level
    // the tab shows.
    TPartBinCellList* level = currentView().shownLevel();
    // A stale layout is redone before scrolling, so that the cell is sought with the grid of the
    // present window size and zoom.
    if (layoutDirty) calcLayout();
    updateShownLevel(level);
    if (level && level->scrollToCell(cell)) thumbDirty = true;
    requestRedraw();
    return true;
}

void TPartBinView::indicationChanged(int kind)
{
    requestRedraw();
    TPartBinWinEvent changed(hubChannelPartBinWinIndication, this, kind);
    if (eventHub) eventHub->post(&changed);
}

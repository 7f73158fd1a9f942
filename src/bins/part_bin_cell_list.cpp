/*
 * Keeps the cells of one group in step with it and maps them to slots of the window's grid for
 * drawing, hit testing and scrolling. Events mostly just mark a stage stale and ask for a redraw;
 * update() later runs rebuild, filter pass and layout in that order, each forcing the next.
 * Drawing, hit testing and clicks call update() first, since the slot arithmetic rests on the
 * cellsPerLine and shownCount it leaves behind. The scroll bar belongs to the view and is shared
 * by its levels, so a level saves its position when hidden and gives it back in its next layout.
 */
#include "bins/part_bin_cell_list.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/shell/session_host.h"
#include "app/theme/gui_colors.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_view_state.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/session_event.h"
#include "library/ld_event.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "view/ses_panel_gl.h"

namespace {

// The light of the previews, from above the viewer's left shoulder.
constexpr float previewLight[4] = {-0.5f, 1.0f, 1.0f, 0.0f};
constexpr int upImageSize = 128;
constexpr int upImageInset = 6;
constexpr float upImageMaxScale = 2.0f;
constexpr int hotInset = 4;
constexpr int workPartInset = 5;

// Notifications after which the model may use other parts.
constexpr int usageChannels[] = {hubChannelFileCleanedUp, hubChannelSessionReady, hubChannelCurSessionChanged};

}  // namespace

TPartBinCellList::TPartBinCellList(TPartBinViewState* viewState, TPartBinGroup* group, bool firstLevel)
    : viewState(viewState), groupSerial(group ? group->serial : 0), firstLevel(firstLevel)
{
    // The filter asks for the group's overrides while it is made.
    filter = std::make_unique<TPartBinViewFilter>(this);
    // A group just opened shows its first line, wherever its parent was scrolled to.
    scrollPosToRestore = 0;
    for (int channel : usageChannels) hubSubscribe(this, channel);
    hubSubscribe(this, hubChannelPartBinWinIndication);
    hubSubscribeGroup(this, mutationListEventGroup);
}

bool TPartBinCellList::isShownLevel() const
{
    const TPartBinView* view = viewState->view;
    if (!view || view->curView < 0 || size_t(view->curView) >= view->views.size()) return false;
    return view->views[size_t(view->curView)].get() == viewState && !viewState->levels.empty() &&
           viewState->levels.back().get() == this;
}

bool TPartBinCellList::countsDown()
{
    TPartBinGroup* shown = group();
    return shown && viewState->view->countDownActive && shown->hasCountdown();
}

void TPartBinCellList::onEvent(TEvent* event)
{
    TPartBinView* view = viewState->view;
    if (event->channel == hubChannelPartBinWinIndication) {
        const auto* flip = event->getGroup() == partBinWinEventGroup ? static_cast<TPartBinWinEvent*>(event) : nullptr;
        if (!flip || flip->view != view || !isShownLevel()) return;
        if (flip->detail == pbiCountdown) {
            filterChangeSeen = -1;
            // With the countdown just switched off, the filter pass no longer asks the cells for
            // their uses, so what they found earlier is cleared here.
            if (!view->countDownActive) {
                for (auto& cell : cells) cell->resetUsage();
            }
        }
        view->requestRedraw();
        return;
    }
    if (!isShownLevel()) return;
    const auto* step =
        event->getGroup() == mutationListEventGroup ? static_cast<TMutationListEvent*>(event)->step : nullptr;
    // An event without a step does not tell what changed in the model, so it counts as a change of
    // usage.
    const bool usageMayChange = !step || step->changesPartUsage();
    if (usageMayChange && countsDown()) {
        filterChangeSeen = -1;
        view->requestRedraw();
    }
    TPartBinGroup* shown = step ? group() : nullptr;
    if (shown && shown->tracksSession()) view->requestRedraw();
}

// Defined here because the header only declares TPartBinViewFilter, and unique_ptr needs the full
// type to delete it.
TPartBinCellList::~TPartBinCellList() = default;

const TPartBinDisplayFilterOverrides* TPartBinCellList::filterOverrides() const
{
    TPartBinGroup* shown = group();
    return shown ? shown->displayFilterOverrides.get() : nullptr;
}

void TPartBinCellList::filterChanged()
{
    filterChangeSeen = -1;
    // A new filter shows its first line, now or when the level is shown again.
    if (active) {
        viewState->view->scrollBar.scroll(0, false, false);
    } else {
        scrollPosToRestore = 0;
    }
    viewState->view->thumbDirty = true;
    viewState->view->requestRedraw();
}

void TPartBinCellList::applyToLevels(const TPartBinDisplayFilter& record, bool)
{
    for (auto& tab : viewState->view->views) {
        for (auto& level : tab->levels) {
            if (level->filter) level->filter->setRecord(record);
        }
    }
}

TPartBinGroup* TPartBinCellList::group() const
{
    TPartBinGroup* found = partBinMan ? partBinMan->findGroupBySerial(groupSerial) : nullptr;
    return found && !found->removed ? found : nullptr;
}

bool TPartBinCellList::update()
{
    TPartBinGroup* shown = group();
    if (!shown) {
        // The cells' items went with their group.
        cells.clear();
        visibleCells.clear();
        return false;
    }
    if (shown->changeCount != groupChangeSeen || shown->contentStale) rebuildCells(*shown);
    if (filterChangeSeen < 0) filterPass();
    if (layoutPending) layout();
    return true;
}

void TPartBinCellList::rebuildCells(TPartBinGroup& shown)
{
    // The cells go before the items are read, since they hold bare pointers to items that the read
    // may replace.
    cells.clear();
    visibleCells.clear();
    // Reading the items rebuilds computed content first.
    const TOwningArray<TPartBinItem>& items = shown.getItems();
    cells.reserve(size_t(items.count));
    // One cell per item in the same order, which cellOfItem relies on when it uses an item's index
    // to find its cell.
    for (TPartBinItem* item : items) cells.push_back(newPartBinCell(this, item));
    allVisible = true;
    filterChangeSeen = -1;
    // Taken after the read, so a count that the read itself moved does not cause another rebuild
    // on the next update().
    groupChangeSeen = shown.changeCount;
}

bool TPartBinCellList::displayFilterPasses(TPartBinItem& item, bool defaultVisible) const
{
    return !filter || filter->getText().isEmpty() ? defaultVisible : filter->passes(item);
}

void TPartBinCellList::filterPass()
{
    visibleCells.clear();
    allVisible = true;
    const bool byDefault = defaultVisible();
    const bool countdown = countsDown();
    for (size_t i = 0; i < cells.size(); i++) {
        // While counting down, countdownVisible() runs for each cell, even one the text filter
        // hides, so each has looked up its uses. applyFilter() stores its own verdict in visible,
        // which is then replaced by the combined one.
        const bool counted = !countdown || cells[i]->countdownVisible();
        const bool passes = cells[i]->applyFilter(byDefault) && counted;
        cells[i]->visible = passes;
        // visibleCells stays empty until the first hidden cell turns up. With five cells and only
        // the third hidden, cells 0 and 1 are copied at i = 2, then 3 and 4 are appended; a level
        // that hides nothing reads cells directly.
        if (allVisible) {
            if (passes) continue;
            allVisible = false;
            for (size_t j = 0; j < i; j++) visibleCells.push_back(cells[j].get());
        } else if (passes) {
            visibleCells.push_back(cells[i].get());
        }
    }
    filterChangeSeen = 0;
    layoutPending = true;
}

int TPartBinCellList::lineCount() const
{
    // Rounds up: 11 slots at 4 per line give 14 / 4 = 3 lines. shownCount includes the up cell.
    return cellsPerLine > 0 ? (shownCount + cellsPerLine - 1) / cellsPerLine : 0;
}

void TPartBinCellList::layout()
{
    TPartBinView* view = viewState->view;
    // At least 1, because slotRect, scrollToCell and hitToGridPos divide by it.
    cellsPerLine = std::max(1, view->grid.cellsPerLine(view->landscape));
    shownCount = visibleCount() + (showsUpCell() ? 1 : 0);
    // A saved position serves one layout and is then cleared, so later layouts do not throw the
    // user back to it.
    view->scrollBar.setRange(lineCount(), scrollPosToRestore);
    scrollPosToRestore = -1;
    view->thumbDirty = true;
    layoutPending = false;
}

TPartBinCell* TPartBinCellList::cellAt(int visibleIndex) const
{
    if (visibleIndex < 0 || visibleIndex >= visibleCount()) return nullptr;
    return allVisible ? cells[size_t(visibleIndex)].get() : visibleCells[size_t(visibleIndex)];
}

int TPartBinCellList::indexOfCell(const TPartBinCell* cell) const
{
    for (size_t i = 0; i < cells.size(); i++) {
        if (cells[i].get() == cell) return int(i);
    }
    return -1;
}

TPartBinCell* TPartBinCellList::cellOfItem(const TPartBinItem* item)
{
    TPartBinGroup* shown = group();
    if (!shown || !update()) return nullptr;
    const int index = shown->indexOfItem(item);
    return index >= 0 && index < int(cells.size()) ? cells[size_t(index)].get() : nullptr;
}

int TPartBinCellList::firstLine() const { return std::max(0, viewState->view->scrollBar.position); }

TPartBinCell* TPartBinCellList::cellInSlot(int slot, int first) const
{
    // The up cell stays in the first slot of the window while it has more
    // than one cell per line; with one it scrolls away like any cell.
    if (showsUpCell() && slot == 0) return nullptr;
    if (showsUpCell() && slot == cellsPerLine * first && (cellsPerLine > 1 || first == 0)) return nullptr;
    return cellAt(slot - (showsUpCell() ? 1 : 0));
}

bool TPartBinCellList::slotRect(int slot, int first, bool landscape, TRect& rect, bool canvas) const
{
    const TPartBinView* view = viewState->view;
    const int relative = slot - cellsPerLine * first;
    if (relative < 0) return false;
    const int line = relative / cellsPerLine;
    if (line >= view->grid.visibleLines(landscape)) return false;
    const int place = relative % cellsPerLine;
    rect = landscape ? view->getCellRect(line, place, !canvas) : view->getCellRect(place, line, !canvas);
    return true;
}

void TPartBinCellList::render3D(bool landscape, bool& redraw)
{
    if (!update()) return;
    glMatrixMode(GL_MODELVIEW);
    // GL transforms a light's position by the modelview matrix current at this call, so the
    // identity ties the light to the viewer and not to whatever was drawn before.
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, previewLight);
    const int first = firstLine();
    TRect rect;
    for (int slot = cellsPerLine * first; slot < shownCount; slot++) {
        if (!slotRect(slot, first, landscape, rect, true)) break;
        TPartBinCell* cell = cellInSlot(slot, first);
        if (cell) cell->renderPreview(rect, nullptr, redraw);
    }
}

void TPartBinCellList::paint2D(bool landscape, int hotHit)
{
    if (!update()) return;
    const int first = firstLine();
    const bool tracking = partBinMan && partBinMan->useHotTracking;
    // Hit 32 is sub-part 1 of visible cell 3: 31 / 10 = 3 and 31 % 10 = 1. The up cell's 0 and the
    // no-hit -1 both give -1, which matches no position.
    const int hotPos = hotHit > 0 ? (hotHit - 1) / partBinHitStride : -1;
    TRect rect;
    for (int slot = cellsPerLine * first; slot < shownCount; slot++) {
        if (!slotRect(slot, first, landscape, rect, false)) break;
        TPartBinCell* cell = cellInSlot(slot, first);
        // Below shownCount a slot holds either a cell or the up cell, so null here means the up
        // cell.
        if (!cell) {
            if (!upImage && renMan && guiTheme) {
                upImage = renMan->getResourceTexture(guiTheme->getPartBinUpFile(), false, true, upImageSize);
            }
            setSesPanelTexturing(true);
            glColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
            if (upImage) {
                const TRect inner = partBinInset(rect, upImageInset);
                upImage->drawFitted(true, float(inner.x), float(inner.y), float(inner.width), float(inner.height),
                                    upImageMaxScale, true);
            }
            if (tracking && hotHit == partBinUpHit) {
                setSesPanelTexturing(false);
                glColour(sesPanelColours().partBin_itemHot);
                outlineSesPanelRect(partBinInset(rect, hotInset));
            }
            continue;
        }
        const int position = slot - (showsUpCell() ? 1 : 0);
        cell->paint(rect, true, position == hotPos);
        if (tracking && position == hotPos) cell->paintHot(rect, (hotHit - 1) % partBinHitStride);
        if (cell->isWorkPart()) {
            setSesPanelTexturing(false);
            glColour(sesPanelColours().partBin_itemSel);
            outlineSesPanelRect(partBinInset(rect, workPartInset));
        }
    }
}

bool TPartBinCellList::clickHit(int hit, bool insert)
{
    if (!update()) return false;
    if (hit == partBinUpHit) {
        if (insert) return false;
        viewState->setDepth(-1);
        return true;
    }
    TPartBinCell* cell = hit > 0 ? cellAt((hit - 1) / partBinHitStride) : nullptr;
    return cell && cell->click((hit - 1) % partBinHitStride, insert);
}

bool TPartBinCellList::activateHit(int hit)
{
    if (!update()) return false;
    TPartBinCell* cell = hit > 0 ? cellAt((hit - 1) / partBinHitStride) : nullptr;
    return cell && cell->activate();
}

int TPartBinCellList::hitTest(int x, int y, int column, int row, bool landscape)
{
    if (!update()) return partBinNoHit;
    const int first = firstLine();
    // The same condition as in cellInSlot; the two must agree, or a click would land on something
    // other than what is drawn there.
    if (showsUpCell() && column == 0 && row == 0 && (first == 0 || cellsPerLine > 1)) return partBinUpHit;
    const int line = landscape ? column : row;
    const int place = landscape ? row : column;
    const int position = (line + first) * cellsPerLine + place - (showsUpCell() ? 1 : 0);
    if (position < 0 || position >= visibleCount()) return partBinNoHit;
    const TRect rect = viewState->view->getCellRect(column, row, true);
    // Sub-parts have to stay below partBinHitStride, or the code would decode as the next cell.
    return 1 + partBinHitStride * position + cellAt(position)->hitTest(x, y, rect);
}

bool TPartBinCellList::hitToGridPos(int hit, bool landscape, int& column, int& row)
{
    if (hit < 0) return false;
    if (hit == partBinUpHit) {
        column = row = 0;
        return true;
    }
    const int slot = (hit - 1) / partBinHitStride + (showsUpCell() ? 1 : 0) - cellsPerLine * firstLine();
    if (slot < 0) return false;
    (landscape ? column : row) = slot / cellsPerLine;
    (landscape ? row : column) = slot % cellsPerLine;
    return true;
}

void TPartBinCellList::getHitHint(int hit, TWideString& out)
{
    out = TWideString();
    if (!update()) return;
    if (hit == partBinUpHit) {
        out = TWideString("Back to the group above.");
        return;
    }
    TPartBinCell* cell = hit > 0 ? cellAt((hit - 1) / partBinHitStride) : nullptr;
    if (cell) cell->getHint((hit - 1) % partBinHitStride, out);
}

bool TPartBinCellList::scrollToCell(TPartBinCell* cell)
{
    if (!cell || !cell->visible || !update()) return false;
    TGLScrollBar& bar = viewState->view->scrollBar;
    // The visible position, so that cells the filter hides before it do not count.
    int position = -1;
    // A rebuild inside update() may have destroyed the cell, so from here on the pointer is only
    // compared with the current cells and not followed.
    for (int i = 0; i < visibleCount(); i++) {
        if (cellAt(i) == cell) position = i;
    }
    if (position < 0) return false;
    position += showsUpCell() ? 1 : 0;
    const int line = position / cellsPerLine;
    int target = line;
    if (line > bar.maxPosition) {
        target = bar.maxPosition;
    } else {
        if (bar.pageSize > 1 && showsUpCell() && (cellsPerLine == 1 || position % cellsPerLine == 0)) target--;
        if (target < bar.pageSize) target = 0;
    }
    if (line >= bar.position && line < bar.position + bar.pageSize) return false;
    return bar.scroll(target, false, false);
}

void TPartBinCellList::setActive(bool on)
{
    if (on == active) return;
    active = on;
    if (on) {
        // The model may have changed while another level was shown.
        filterChangeSeen = -1;
        layoutPending = true;
        return;
    }
    // The next level lays itself out on the same scroll bar, so the position has to be read before
    // that happens.
    scrollPosToRestore = viewState->view->scrollBar.position;
    releaseGL();
}

void TPartBinCellList::releaseGL()
{
    for (auto& cell : cells) cell->releaseGL();
    upImage = nullptr;
}

/*
 * Keeps a list of overlay items, lays them out and draws them on demand, and routes pointer events
 * to them. Changes mostly raise flags on the items, and prepRender() later does the flagged work,
 * layout before drawing. The items hold a reference to the panel's area, so setArea() reaches them
 * without passing the new rectangle on.
 */
#include "view/edit_ses_panel.h"

#include "app/shell/input_state.h"
#include "view/edit_ses_panel_item.h"
#include "view/ses_ani_panel.h"
#include "view/ses_doc_info_item.h"
#include "view/ses_loading_item.h"
#include "view/ses_notice_item.h"
#include "view/ses_panel_gl.h"
#include "view/ses_step_item.h"
#include "view/ses_tab_bar.h"

TEditSesPanel::TEditSesPanel()
{
    items.push_back(std::make_unique<TSesStepItem>(area));
    items.push_back(std::make_unique<TSesTabBar>(area));
    items.push_back(std::make_unique<TSesDocInfoItem>(area));
    items.push_back(std::make_unique<TSesLoadingItem>(area));
    items.push_back(std::make_unique<TSesNoticeItem>(area));
    items.push_back(std::make_unique<TSesAniPanel>(area));
    layoutAll();
}

// Defined here because the header only forward-declares the item type, and deleting the items
// needs the full one.
TEditSesPanel::~TEditSesPanel() = default;

void TEditSesPanel::clear()
{
    // The pointer is dropped first, as it would dangle once the items are gone.
    hotItem = nullptr;
    items.clear();
}

void TEditSesPanel::setArea(const TRect& rect)
{
    if (rect == area) return;
    area = rect;
    // The items stand at places relative to the area's edges.
    for (auto& item : items) {
        item->needsLayout = true;
        item->needsDraw = true;
    }
}

void TEditSesPanel::layoutAll()
{
    for (auto& item : items) {
        if (item->visible) {
            item->layout();
            item->updateCanvasRect();
        }
        item->needsLayout = false;
        item->needsDraw = true;
    }
}

void TEditSesPanel::prepRender()
{
    beginSesPanelPaint(area);
    for (auto& item : items) {
        if (item->needsLayout) {
            if (item->visible) {
                item->layout();
                item->updateCanvasRect();
            }
            // The flag can be cleared for a hidden item without a layout, because setVisible()
            // lays an item out when it is shown.
            item->needsLayout = false;
        }
        if (item->needsDraw && item->visible) {
            item->draw();
            item->needsDraw = false;
        }
    }
}

void TEditSesPanel::invalidate(bool noRequest)
{
    for (auto& item : items) {
        // Skipping flagged items means repeated calls before the next paint ask for at most one
        // redraw per item.
        if (item->needsDraw) continue;
        item->needsDraw = true;
        if (!noRequest && item->visible) item->requestRedraw();
    }
}

void TEditSesPanel::invalidateRect(const TRect& rect)
{
    for (auto& item : items) {
        if (item->needsDraw || !item->canvasRect.intersects(rect)) continue;
        item->needsDraw = true;
        if (item->visible) item->requestRedraw();
    }
}

void TEditSesPanel::flagRect(const TRect& rect)
{
    for (auto& item : items) {
        if (item->canvasRect.intersects(rect)) item->needsDraw = true;
    }
}

TEditSesPanelItem* TEditSesPanel::hitTest(int x, int y) const
{
    for (const auto& item : items)
        if (item->visible && item->containsLocal(x, y)) return item.get();
    return nullptr;
}

void TEditSesPanel::handleMouse(TInputState& event)
{
    const int localX = event.x - area.x;
    // Turns y from the bottom into y from the top: with area.y 100 and height 200, event.y 299
    // becomes 0 and 100 becomes 199.
    const int localY = area.y + area.height - 1 - event.y;
    TEditSesPanelItem* found = hitTest(localX, localY);
    if (found) {
        found->onMouse(event, localX, localY);
        event.handled = true;
    }
    if (found == hotItem) return;
    // The old item hears this after the new one has had its event, and also when the pointer is
    // now over no item.
    if (hotItem) hotItem->onPointerLeft();
    hotItem = found;
}

void TEditSesPanel::releaseGL()
{
    for (auto& item : items) item->releaseGL();
}

void TEditSesPanel::themeApplied()
{
    for (auto& item : items) item->onThemeApplied();
}

/*
 * Gives panel items their shared behaviour: dirty flags, visibility, and the conversion from local
 * to canvas rectangles. Repaint requests use canvasRect, so it must be updated after a layout
 * changes localRect.
 */
#include "view/edit_ses_panel_item.h"

#include "app/shell/env_manager.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"

TEditSesPanelItem::TEditSesPanelItem(const TRect& area) : area(area)
{
    hubSubscribe(this, hubChannelLayoutChanged);
}

void TEditSesPanelItem::onEvent(TEvent* event)
{
    if (event && event->channel == hubChannelLayoutChanged) setDirty();
}

void TEditSesPanelItem::onMouse(TInputState&, int, int) {}

void TEditSesPanelItem::onPointerLeft() {}

void TEditSesPanelItem::onThemeApplied() {}

void TEditSesPanelItem::releaseGL() {}

void TEditSesPanelItem::setDirty()
{
    needsLayout = true;
    needsDraw = true;
    if (visible) requestRedraw();
}

void TEditSesPanelItem::requestRedraw()
{
    if (envMan) envMan->invalidateRectOrRepaint(canvasRect);
}

void TEditSesPanelItem::setVisible(bool value, bool request)
{
    if (value == visible) return;
    visible = value;
    // Hiding skips the layout, so canvasRect still covers the pixels that have to be repainted.
    if (visible) {
        layout();
        updateCanvasRect();
    }
    if (!request) return;
    needsDraw = true;
    requestRedraw();
}

void TEditSesPanelItem::updateCanvasRect()
{
    // The y axis is flipped: with area.y 0 and height 600, a local y of 10 and height of 20 give a
    // canvas y of 570.
    canvasRect = TRect(area.x + localRect.x, area.y + area.height - localRect.y - localRect.height, localRect.width,
                       localRect.height);
}

bool TEditSesPanelItem::containsLocal(int x, int y) const
{
    return x >= localRect.x && x < localRect.x + localRect.width && y >= localRect.y &&
           y < localRect.y + localRect.height;
}

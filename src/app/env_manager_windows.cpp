// The window list of TEnvManager: adding, drawing, redraw bookkeeping,
// closing with deferred destruction, rect changes, docking and the saved
// window settings.
#include <algorithm>

#include "app/env_manager.h"
#include "app/gl_canvas.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "render/gl_dock_win.h"
#include "render/gl_win.h"

namespace {

// The index of the window in the list, or -1.
int windowIndex(const std::vector<std::unique_ptr<TGLWin>>& list, const TGLWin* win)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == win) return static_cast<int>(i);
    }
    return -1;
}

// The index behind the last window whose layer is not above the layer.
size_t stackIndex(const std::vector<std::unique_ptr<TGLWin>>& list, int layer)
{
    size_t index = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->getLayer() <= layer) index = i + 1;
    }
    return index;
}

template <class T>
void eraseValue(std::vector<T*>& list, const T* value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

void TEnvManager::invalidateCanvas()
{
    if (glCanvas) glCanvas->Refresh(false);
}

void TEnvManager::refresh(int layer)
{
    for (const auto& win : windows) {
        if (layer < 0 || win->getLayer() == layer) win->redrawPending = true;
    }
    invalidateCanvas();
}

TGLWin* TEnvManager::addWindow(std::unique_ptr<TGLWin> win)
{
    if (!win) return nullptr;
    TGLWin* added = win.get();
    windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(stackIndex(windows, added->getLayer())),
                   std::move(win));
    if (auto* panel = dynamic_cast<TGLDockWin*>(added); panel && panel->docked) dockedPanels.push_back(panel);
    added->setRect(added->rect, true);
    // A silent fit that changed nothing leaves the creation flags alone.
    added->redrawPending = true;
    invalidateCanvas();
    return added;
}

void TEnvManager::drawWindows(bool redrawAll)
{
    framesKeepPixels = !redrawAll;
    // Painting may close windows; they stay alive until the idle tick, so the
    // snapshot's pointers remain valid.
    std::vector<TGLWin*> order;
    order.reserve(windows.size());
    for (const auto& win : windows) order.push_back(win.get());
    if (redrawAll) {
        for (TGLWin* win : order) win->redrawPending = true;
    }
    for (TGLWin* win : order) {
        if (!win->closing) win->paint();
    }
    for (TGLWin* win : order) {
        if (win->closing) continue;
        win->redrawPending = false;
        win->sizeChanged = false;
        win->posChanged = false;
    }
}

void TEnvManager::winRedrawFlagged(TGLWin* win)
{
    invalidateCanvas();
    flagWindowsAbove(win);
}

void TEnvManager::flagWindowsAbove(TGLWin* win)
{
    if (!framesKeepPixels) return;
    const int index = windowIndex(windows, win);
    if (index < 0) return;
    // A window drawn again paints over those above it where they overlap;
    // they in turn paint over the ones above them.
    std::vector<TRect> damaged{win->rect};
    for (size_t i = static_cast<size_t>(index) + 1; i < windows.size(); ++i) {
        TGLWin* above = windows[i].get();
        const bool hit = std::any_of(damaged.begin(), damaged.end(),
                                     [above](const TRect& r) { return r.intersects(above->rect); });
        if (!hit) continue;
        above->redrawPending = true;
        damaged.push_back(above->rect);
    }
}

void TEnvManager::queueWinRedraw(TGLWin* win)
{
    if (std::find(redrawQueue.begin(), redrawQueue.end(), win) == redrawQueue.end()) redrawQueue.push_back(win);
}

void TEnvManager::closeWin(TGLWin* win)
{
    if (!win) return;
    const int index = windowIndex(windows, win);
    if (index >= 0) {
        closedWindows.push_back(std::move(windows[static_cast<size_t>(index)]));
        windows.erase(windows.begin() + index);
        // The windows it covered show through its area now.
        for (int i = 0; i < index; ++i) {
            if (windows[static_cast<size_t>(i)]->rect.intersects(win->rect)) {
                windows[static_cast<size_t>(i)]->redrawPending = true;
            }
        }
        invalidateCanvas();
    }
    eraseValue(redrawQueue, win);
    // A panel closed through its base class leaves the docking layout too.
    eraseValue(dockedPanels, static_cast<const TGLDockWin*>(dynamic_cast<TGLDockWin*>(win)));
    win->finishClose();
    if (activeWin == win) activeWin = nullptr;
    if (hotWin == win) hotWin = nullptr;
    if (dragPanel == win) dragPanel = nullptr;
}

void TEnvManager::idleTick()
{
    // Destructors may close further windows; those wait for the next tick.
    std::vector<std::unique_ptr<TGLWin>> closed;
    closed.swap(closedWindows);
    closed.clear();
    std::vector<TGLWin*> queued;
    queued.swap(redrawQueue);
    for (TGLWin* win : queued) win->requestRedraw();
}

void TEnvManager::winRectChanging(TGLWin* win, const TRect& oldRect, const TRect&)
{
    if (!framesKeepPixels) return;
    const int index = windowIndex(windows, win);
    for (int i = 0; i < index; ++i) {
        TGLWin* below = windows[static_cast<size_t>(i)].get();
        if (below->rect.intersects(oldRect)) below->redrawPending = true;
    }
}

void TEnvManager::winRectChanged(TGLWin* win, const TRect&, const TRect&)
{
    invalidateCanvas();
    flagWindowsAbove(win);
}

void TEnvManager::dockPanel(TGLDockWin* panel)
{
    if (!panel) return;
    panel->onDock();
    if (std::find(dockedPanels.begin(), dockedPanels.end(), panel) == dockedPanels.end()) {
        dockedPanels.push_back(panel);
    }
    const int index = windowIndex(windows, panel);
    if (index < 0) return;
    std::unique_ptr<TGLWin> moved = std::move(windows[static_cast<size_t>(index)]);
    windows.erase(windows.begin() + index);
    windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(stackIndex(windows, panel->getLayer())),
                   std::move(moved));
    refresh(-1);
}

void TEnvManager::undockPanel(TGLDockWin* panel)
{
    eraseValue(dockedPanels, panel);
    const int index = windowIndex(windows, panel);
    if (index >= 0) {
        // Floating panels lie above the docked windows.
        std::unique_ptr<TGLWin> moved = std::move(windows[static_cast<size_t>(index)]);
        windows.erase(windows.begin() + index);
        windows.insert(windows.begin() + static_cast<std::ptrdiff_t>(stackIndex(windows, panel->getLayer())),
                       std::move(moved));
    }
    // Without a layout tree the remaining docked panels keep their rects:
    // laying them out again is drawing them again.
    refresh(-1);
}

void TEnvManager::clampToCanvas(TRect& r) const
{
    if (canvasWidth <= 0 || canvasHeight <= 0) return;
    r.width = std::min(r.width, canvasWidth);
    r.height = std::min(r.height, canvasHeight);
    r.x = std::clamp(r.x, 0, canvasWidth - r.width);
    r.y = std::clamp(r.y, 0, canvasHeight - r.height);
}

void TEnvManager::setCanvasSize(int width, int height)
{
    canvasWidth = width;
    canvasHeight = height;
    std::vector<TGLWin*> order;
    for (const auto& win : windows) order.push_back(win.get());
    for (TGLWin* win : order) win->canvasResized();
}

bool TEnvManager::startPanelDrag(TGLDockWin* panel, int grabX, int grabY)
{
    if (!panel || panel->closing) return false;
    if (dockingLocked && panel->docked) return false;
    dragPanel = panel;
    dragGrabX = grabX;
    dragGrabY = grabY;
    return true;
}

bool TEnvManager::dragPanelTo(int x, int y)
{
    if (!dragPanel) return false;
    if (dragPanel->docked) dragPanel->undock();
    return dragPanel->setPos(x - dragGrabX, y + dragGrabY, true, false);
}

void TEnvManager::endPanelDrag() { dragPanel = nullptr; }

void TEnvManager::releaseWindowsGL()
{
    for (const auto& win : windows) win->releaseGL();
}

void TEnvManager::assignPersistentIndices()
{
    int next = 0;
    for (const auto& win : windows) win->persistentIndex = win->isPersistent() ? next++ : -1;
}

void TEnvManager::windowsCfgIO(TIniFile& cfg, bool load)
{
    assignPersistentIndices();
    for (const auto& win : windows) {
        if (!win->isPersistent()) continue;
        const TWideString name = win->getConfigGroupName();
        if (load) {
            if (auto* group = dynamic_cast<TIniKeyGroup*>(cfg.findGroup(name, 1))) win->cfgIO(group->keys, true);
        } else {
            TIniKeyGroup* group = cfg.getKeyGroup(name);
            if (!group) continue;
            group->keys.clear();
            win->cfgIO(group->keys, false);
        }
    }
}

void TEnvManager::setActiveWin(TGLWin* win)
{
    if (win == activeWin) return;
    activeWin = win;
    if (win) win->activate();
}

void TEnvManager::setHotWin(TGLWin* win, TInputState& event)
{
    if (win == hotWin) return;
    TGLWin* left = hotWin;
    hotWin = win;
    if (left) left->pointerLeave();
    if (win) win->pointerEnter(event);
}

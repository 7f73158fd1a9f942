// The GL window manager of TEnvManager: the window list in layer order,
// redraw bookkeeping, drawing, closing with deferred destruction, rect
// changes, docking, the saved window settings, and the start-up and close
// questions of the main frame.
#include <wx/cursor.h>

#include <algorithm>
#include <chrono>

#include "app/dialogs/script/script_console_dlg.h"
#include "app/gl/edit_area_overlay.h"
#include "app/gl/gl_canvas.h"
#include "app/gl/gl_dock_win.h"
#include "app/gl/gl_win.h"
#include "app/gl/start_menu.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "app/shell/session_host.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/logger.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"

namespace {

// The index of the window in the list, or -1.
int windowIndex(const std::vector<std::unique_ptr<TGLWin>>& list, const TGLWin* win)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == win) return static_cast<int>(i);
    }
    return -1;
}

// Takes the window out of the list; null when it is not there.
std::unique_ptr<TGLWin> takeOut(std::vector<std::unique_ptr<TGLWin>>& list, const TGLWin* win)
{
    const int index = windowIndex(list, win);
    if (index < 0) return nullptr;
    std::unique_ptr<TGLWin> taken = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return taken;
}

// The windows of the list, for walks during which windows may leave it.
std::vector<TGLWin*> snapshot(const std::vector<std::unique_ptr<TGLWin>>& list)
{
    std::vector<TGLWin*> wins;
    wins.reserve(list.size());
    for (const auto& win : list) wins.push_back(win.get());
    return wins;
}

template <class T>
void eraseValue(std::vector<T*>& list, const T* value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

bool TEnvManager::hasCanvas() const { return glCanvas != nullptr; }

bool TEnvManager::usesFrameBuffer() const { return renMan && renMan->frameRenderMethod == frmFBO; }

void TEnvManager::invalidateCanvas()
{
    if (glCanvas) glCanvas->requestPaint();
}

void TEnvManager::refresh(int layer)
{
    if (!hasCanvas()) return;
    if (usesFrameBuffer()) invalidateLayer(layer);
    invalidateCanvas();
}

TGLWin* TEnvManager::addGLWin(std::unique_ptr<TGLWin> win)
{
    if (!win) return nullptr;
    TGLWin* added = win.get();
    insertGLWin(std::move(win));
    if (auto* panel = dynamic_cast<TGLDockWin*>(added); panel && panel->docked) dockedPanels.push_back(panel);
    // A window placed before the canvas had its size, or outside it, is
    // moved in; the silent fit leaves the creation flags alone.
    added->setRect(added->rect, true);
    added->redrawPending = true;
    invalidateOverlapped(added);
    invalidateCanvas();
    return added;
}

void TEnvManager::insertGLWin(std::unique_ptr<TGLWin> win)
{
    const int layer = win->getLayer();
    size_t at = 0;
    for (size_t i = winList.size(); i > 0; --i) {
        if (winList[i - 1]->getLayer() <= layer) {
            at = i;
            break;
        }
    }
    winList.insert(winList.begin() + static_cast<std::ptrdiff_t>(at), std::move(win));
}

void TEnvManager::raiseGLWin(TGLWin* win)
{
    if (winList.size() < 2) return;
    std::unique_ptr<TGLWin> taken = takeOut(winList, win);
    if (!taken) return;
    insertGLWin(std::move(taken));
    win->requestRedraw();
}

void TEnvManager::onWinClosed(TGLWin* win)
{
    if (!win) return;
    if (std::unique_ptr<TGLWin> taken = takeOut(winList, win)) closedWins.push_back(std::move(taken));
    detachGLWin(win);
}

void TEnvManager::removeGLWin(TGLWin* win)
{
    if (!win) return;
    std::unique_ptr<TGLWin> taken = takeOut(winList, win);
    detachGLWin(win);
    // taken destroys the window here; one that was not listed is not ours.
}

void TEnvManager::detachGLWin(TGLWin* win)
{
    invalidateCanvas();
    // The windows it covered show through its area now.
    if (hasCanvas() && usesFrameBuffer()) invalidateRect(win->rect);
    forgetWin(win);
    win->finishClose();
}

void TEnvManager::forgetWin(const TGLWin* win)
{
    // The queue is worked after closed windows are destroyed: a closed
    // window left in it would be used after its end.
    eraseValue(redrawQueue, win);
    // A panel closed through its base class leaves the docking layout too.
    eraseValue(dockedPanels, static_cast<const TGLDockWin*>(dynamic_cast<const TGLDockWin*>(win)));
    if (startMenu == win) startMenu = nullptr;
    if (activeWin == win) activeWin = nullptr;
    if (hotWin == win) hotWin = nullptr;
    if (dragPanel == win) dragPanel = nullptr;
    forgetRoutedWin(win);
    forgetLayoutWin(win);
}

void TEnvManager::destroyClosedWins()
{
    // Destructors may close further windows; those wait for the next call.
    std::vector<std::unique_ptr<TGLWin>> closed;
    closed.swap(closedWins);
    closed.clear();
}

void TEnvManager::destroyAllWins()
{
    destroyClosedWins();
    // Menus and floating windows first: they may point into the windows below.
    while (!winList.empty()) {
        std::unique_ptr<TGLWin> top = std::move(winList.back());
        winList.pop_back();
        // Their GL objects went with the canvas; only the pointers to them go.
        forgetWin(top.get());
        top.reset();
        destroyClosedWins();
    }
}

void TEnvManager::onWinRedrawRequested(TGLWin* win)
{
    if (!hasCanvas()) return;
    invalidateCanvas();
    if (usesFrameBuffer()) invalidateOverlapped(win);
}

void TEnvManager::onWinRectChanged(TGLWin* win, const TRect& oldRect, const TRect& newRect, bool before)
{
    if (!hasCanvas() || !usesFrameBuffer()) return;
    if (before) {
        const bool moved = oldRect.x != newRect.x || oldRect.y != newRect.y;
        const bool shrank = newRect.width < oldRect.width || newRect.height < oldRect.height;
        if (moved || shrank) invalidateBelow(win);
        return;
    }
    win->redrawPending = true;
    win->contentChanged = true;
    invalidateCanvas();
    invalidateOverlapped(win);
}

void TEnvManager::queueRedraw(TGLWin* win)
{
    if (!hasCanvas()) return;
    if (std::find(redrawQueue.begin(), redrawQueue.end(), win) == redrawQueue.end()) redrawQueue.push_back(win);
}

void TEnvManager::invalidateRange(size_t from, size_t to, const TRect& r)
{
    // A request may flag further windows (those above the requester); the
    // walk goes by position, and a window flagged meanwhile is skipped.
    for (size_t i = from; i < to && i < winList.size(); ++i) {
        TGLWin* other = winList[i].get();
        if (!other->redrawPending && other->rect.intersects(r)) other->requestRepaint();
    }
}

void TEnvManager::invalidateOverlapped(TGLWin* win)
{
    const int index = windowIndex(winList, win);
    if (index < 0) return;
    invalidateRange(static_cast<size_t>(index) + 1, winList.size(), win->rect);
}

void TEnvManager::invalidateBelow(TGLWin* win)
{
    const int index = windowIndex(winList, win);
    if (index < 0) return;
    invalidateRange(0, static_cast<size_t>(index), win->rect);
}

void TEnvManager::invalidateRect(const TRect& r) { invalidateRange(0, winList.size(), r); }

void TEnvManager::invalidateLayer(int layer)
{
    for (const auto& win : winList) {
        if (layer < 0 || win->getLayer() == layer) win->redrawPending = win->contentChanged = true;
    }
}

void TEnvManager::invalidateRectOrRepaint(const TRect& r)
{
    if (!hasCanvas()) return;
    // The canvas is asked for a paint either way: the rect may hold no
    // window (the session panel over an empty edit area).
    if (usesFrameBuffer()) invalidateRect(r);
    invalidateCanvas();
}

void TEnvManager::paintWin(TGLWin* win)
{
    win->paint();
    win->redrawPending = false;
    win->contentChanged = false;
    win->sizeChanged = false;
    win->posChanged = false;
}

void TEnvManager::drawWindows(bool redrawAll)
{
    if (inputDepth < 1) destroyClosedWins();
    // A new frame buffer, or the basic method's new frame, holds no window's
    // pixels; what the windows show is as it was.
    if (redrawAll) {
        for (const auto& win : winList) win->redrawPending = true;
    }
    if (redrawAll && sesPanel) sesPanel->invalidate(true);
    // A paint may close or remove windows: each is looked up again before it
    // is painted, so none is painted after it left the list.
    bool panelDrawn = false;
    for (TGLWin* win : snapshot(winList)) {
        if (windowIndex(winList, win) < 0 || win->closing) continue;
        // The session panel lies over the layout's windows, under the floating ones.
        if (!panelDrawn && win->getLayer() >= wlFloating) {
            drawSesPanel();
            panelDrawn = true;
        }
        // A zoomed edit area covers the docked panels.
        if (zoomEditArea && win->getLayer() <= wlDocked) continue;
        if (sesPanel && win->redrawPending && !panelDrawn) sesPanel->flagRect(win->rect);
        paintWin(win);
    }
    if (!panelDrawn) drawSesPanel();
}

void TEnvManager::releaseAllGL()
{
    for (const auto& win : winList) win->releaseGL();
    if (sesPanel) sesPanel->releaseGL();
}

void TEnvManager::clampToCanvas(TRect& r) const
{
    if (canvasWidth <= 0 || canvasHeight <= 0) return;
    if (r.width > canvasWidth) {
        r.x = 0;
    } else {
        r.x = std::clamp(r.x, 0, canvasWidth - r.width);
    }
    if (r.height >= canvasHeight) {
        // The top edge, with the title bar and the caption, stays reachable.
        r.y = canvasHeight - r.height;
    } else {
        r.y = std::clamp(r.y, 0, canvasHeight - r.height);
    }
}

void TEnvManager::setCanvasSize(int width, int height)
{
    layoutWindows(width, height, false);
}

void TEnvManager::onMainFrameShown()
{
    startPhase = 1;
    showStartMenu(!sessionHost || !sessionHost->hasCurrentSession());
}

void TEnvManager::showStartMenu(bool show)
{
    if (show == (startMenu != nullptr)) return;
    if (show) {
        startMenu = addGLWin(std::make_unique<TStartMenu>());
    } else {
        startMenu->close();
    }
    // Whether the start menu comes up is otherwise seen only on screen.
    if (logAdmits(logLevelInfo)) logMsg(nullptr, logLevelInfo, "Start menu %s.", show ? "shown" : "hidden");
}

void TEnvManager::raiseMainFrame()
{
    if (!mainFrame) return;
    if (mainFrame->IsIconized()) mainFrame->Iconize(false);
    mainFrame->Raise();
}

void TEnvManager::openFileByName(const TWideString& name)
{
    if (sessionHost) sessionHost->openFileByName(name);
}

bool TEnvManager::queryClose()
{
    if (!settleFileChanges()) return false;
    if (sessionHost) {
        bool cancelled = false;
        sessionHost->closeAllSessions(scmMayCancel, cancelled);
        if (cancelled) return false;
    }
    closeScriptConsole();
    // The sizes saved at shutdown are those of the unzoomed layout.
    if (zoomEditArea) {
        zoomEditArea = false;
        layoutWindows(canvasWidth, canvasHeight, true);
    }
    return true;
}

void TEnvManager::onBackgroundTick()
{
    if (!libMan) return;
    if (libMan->processJobResults()) resultsUnshown = true;
    if (!resultsUnshown) return;
    // Results held back by the gate are drawn on a later tick.
    const bool workPending = libMan->backgroundWorkPending();
    if (!progressFrames.due(TProgressFrameGate::TClock::now(), workPending)) return;
    resultsUnshown = false;
    bool redrawn = false;
    for (TGLWin* win : snapshot(winList)) {
        if (!win->waitsForJobResults) continue;
        win->requestRedraw();
        redrawn = true;
    }
    // The last results are drawn at once: the toolkit would draw them at its
    // next frame tick, up to a refresh interval after the work has ended.
    if (redrawn && !workPending && glCanvas) glCanvas->Update();
}

void TEnvManager::afterFrame(double frameMs)
{
    const std::chrono::duration<double, std::milli> took(frameMs);
    progressFrames.frameDrawn(std::chrono::duration_cast<TProgressFrameGate::TClock::duration>(took),
                              TProgressFrameGate::TClock::now());
    if (!libMan) return;
    heapRelease.afterFrame(libMan->changeCount, libMan->backgroundWorkPending());
}

void TEnvManager::setBusyText(bool on, const TWideString& text)
{
    busyText = on ? text : TWideString();
    if (eventHub) {
        TEnvManEvent event(hubChannelBusyText, envBusyTextValue);
        eventHub->post(&event);
    }
    if (mainFrame) mainFrame->SetCursor(on ? *wxHOURGLASS_CURSOR : wxNullCursor);
    if (on && glCanvas) {
        // The message shows before the long work starts, not after it.
        glCanvas->requestPaint();
        glCanvas->Update();
    }
}

void TEnvManager::dockPanel(TGLDockWin* panel)
{
    if (!panel) return;
    panel->onDock();
    if (std::find(dockedPanels.begin(), dockedPanels.end(), panel) == dockedPanels.end()) {
        dockedPanels.push_back(panel);
    }
    raiseGLWin(panel);
    refresh(-1);
}

void TEnvManager::undockPanel(TGLDockWin* panel)
{
    eraseValue(dockedPanels, panel);
    // Floating panels lie above the docked windows; the rest of the layout
    // takes the place the panel leaves.
    undockGLWin(panel);
    refresh(-1);
}

bool TEnvManager::startPanelDrag(TGLDockWin* panel, int grabX, int grabY)
{
    if (!panel || panel->closing) return false;
    if (dockingLocked && panel->docked) return false;
    dragPanel = panel;
    dragGrabX = grabX;
    dragGrabY = grabY;
    // The panel holds the pointer until the left button is released.
    dragState = dsWinMove;
    dragWin = panel;
    dragUpKind = ptrLeftUp;
    return true;
}

bool TEnvManager::dragPanelTo(int x, int y)
{
    if (!dragPanel) return false;
    if (dragPanel->docked) dragPanel->undock();
    return dragPanel->setPos(x - dragGrabX, y + dragGrabY, true, false);
}

void TEnvManager::endPanelDrag()
{
    dragPanel = nullptr;
    if (dragState == dsWinMove) resetDrag();
}

void TEnvManager::assignPersistentIndices()
{
    int next = 0;
    for (const auto& win : winList) win->persistentIndex = win->isPersistent() ? next++ : -1;
}

void TEnvManager::windowsCfgIO(TIniFile& cfg, bool load)
{
    assignPersistentIndices();
    for (const auto& win : winList) {
        if (!win->isPersistent()) continue;
        const TWideString name = win->getConfigGroupName();
        if (load) {
            auto* group = dynamic_cast<TIniKeyGroup*>(cfg.findGroup(name, 1));
            if (group) win->layoutStateIO(cfg, group->keys, true);
        } else {
            TIniKeyGroup* group = cfg.getKeyGroup(name);
            if (!group) continue;
            group->keys.clear();
            win->layoutStateIO(cfg, group->keys, false);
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

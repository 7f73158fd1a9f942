/*
 * Joins the editor, which reaches its views through TEditorViews, to the concrete view and window
 * classes. After install, equipEditor gives the shell its factories and the editor its action
 * lists; the other methods mostly forward to the view or window they get. These forwards do not
 * test their pointer, so the caller must pass a live one.
 */
#include "view/view_editor_views.h"

#include <memory>

#include "app/gl/edit_area_overlay.h"
#include "app/shell/env_manager.h"
#include "app/shell/layout_text.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "view/edit_ses_panel.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/source_win.h"
#include "view/src_win_action_list.h"
#include "view/src_win_event.h"
#include "view/view_action_lists.h"

void TViewEditorViews::install()
{
    // Built on the first call and kept until the program exits, so the installed pointer stays
    // valid while the editor runs.
    static TViewEditorViews views;
    TEditorViews::install(&views);
}

void TViewEditorViews::equipEditor(TEditManager& editor)
{
    // Without a shell the factories are left out, but the editor still gets its action lists.
    if (envMan) {
        // envMan makes the session panel and fills the layout's source window
        // leaves, but cannot name the views' classes.
        envMan->sesPanelCreator = [] { return std::unique_ptr<TEditAreaOverlay>(std::make_unique<TEditSesPanel>()); };
        // The callback looks up editMan when it runs, not when it is registered, so it holds no
        // reference to the editor being equipped.
        envMan->registerWinCreator(lwkSrcWin, [](bool docked) -> TGLWin* {
            return editMan ? editMan->createSrcWin(docked, false) : nullptr;
        });
    }
    editor.srcWinActions = std::make_unique<TSrcWinActionList>();
    editor.viewActionLists = createViewActionLists();
}

void TViewEditorViews::redraw(TEditWin* win) { win->requestRedraw(); }

TEditView* TViewEditorViews::currentView(const TEditWin* win) const { return win->currentView; }

TEditManagerSession* TViewEditorViews::sessionOf(const TEditView* view) const { return view->session; }

int TViewEditorViews::editPlaneOf(const TEditView* view) const { return view->editPlane; }

void TViewEditorViews::scriptEditPlane(TEditView* view, int plane) { view->setEditPlaneIfIdle(plane, true); }

void TViewEditorViews::viewStateIO(TEditView* view, TWideString& text, bool load) { view->cfgIO(text, load); }

void TViewEditorViews::getViewOri(TEditView* view, TMatrix& out, bool inverse) { view->getViewOri(out, inverse); }

bool TViewEditorViews::is3DView(const TEditView* view) const { return view->is3D(); }

bool TViewEditorViews::turnView(TEditView* view, const TMatrix& ori) { return view->setViewRotation(ori, true); }

const TGLViewTransform& TViewEditorViews::viewTransformOf(const TEditView* view) const { return view->viewTransform; }

bool TViewEditorViews::beginMoveDrag(TEditView* view, TInputState& state, bool tellUser)
{
    return view->beginMoveDrag(state, tellUser);
}

void TViewEditorViews::redrawView(TEditView* view) { view->requestRedraw(); }

bool TViewEditorViews::applyCamera(TEditView* view, TCameraDef& camera) { return view->applyCamera(camera); }

void TViewEditorViews::storeCamera(TEditView* view, TCameraDef& camera) { view->storeCamera(camera); }

void TViewEditorViews::restoreCameras(TEditWin* win)
{
    for (int i = 0; i < win->views.count; i++) win->views[i]->restoreCamera();
}

TSrcWin* TViewEditorViews::addSrcWin(bool docked, bool moveToMouse)
{
    if (!envMan) return nullptr;
    // The new window is moved into the call. The cast relies on addGLWin returning that same
    // window or null.
    auto* win = static_cast<TSrcWin*>(envMan->addGLWin(std::make_unique<TSrcWin>(docked)));
    // Only a floating window goes to the mouse; a docked one is left where it is.
    if (win && !docked && moveToMouse) win->moveToMouse(false, false);
    return win;
}

bool TViewEditorViews::closeSrcWin(TSrcWin* win) { return win->close(); }

void TViewEditorViews::announceActiveSrcWin(TSrcWin* before, TSrcWin* after)
{
    if (!eventHub) return;
    // The event lives on the stack, so a receiver must not keep its address after post returns.
    TSrcWinEvent event(hubChannelActiveSrcWin, before, after, srcWinEventKind);
    eventHub->post(&event);
}

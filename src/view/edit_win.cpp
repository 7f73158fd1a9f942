#include "view/edit_win.h"

#include <GL/glew.h>

#include <chrono>

#include "app/shell/drag_object.h"
#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "app/theme/gui_theme.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group_event.h"
#include "edit/part_drag_object.h"
#include "edit/session_event.h"
#include "ldraw/documents/sub_file_event.h"
#include "render/gl_support.h"
#include "render/render_manager.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"

namespace {

// Library channels that change what an edit window shows; their names live
// in the library folder, which this one does not include.
enum TEditWinLibraryChannel : int { ewcAniRenderDataReleased = 22, ewcLibrarySetting = 27 };

// Lines on whole pixel coordinates hit the pixels' centres.
constexpr float pixelCentre = 0.375f;

constexpr int subscribedChannels[] = {hubChannelSessionOption,   hubChannelCurSessionChanged, hubChannelSessionClosed,
                                      hubChannelViewPerspective, hubChannelViewEditPlane,     ewcAniRenderDataReleased,
                                      hubChannelHiddenItems,     hubChannelRenderDataChanged, ewcLibrarySetting};

}  // namespace

TEditWin::TEditWin()
{
    if (eventHub) {
        for (int channel : subscribedChannels) eventHub->subscribe(this, channel);
    }
}

TEditWin::~TEditWin()
{
    currentView = nullptr;
    views.clear();
}

void TEditWin::releaseGL()
{
    keptPicture.release();
    TGLBevelWin::releaseGL();
    if (currentView) currentView->releaseGL();
}

void TEditWin::beforeReleaseGL()
{
    if (editMan) editMan->removeEditWin(this);
}

void TEditWin::mouseInput(TInputState& event, int, int)
{
    if (currentView) currentView->mouseInput(event);
}

void TEditWin::keyInput(TInputEvent& event)
{
    if (currentView) currentView->keyInput(event);
}

void TEditWin::pointerEnter(TInputState& event)
{
    if (!currentView) return;
    currentView->pointerEnter(event);
    refreshPickHint();
}

void TEditWin::pointerLeave()
{
    if (!currentView) return;
    currentView->pointerLeave();
    refreshPickHint();
}

void TEditWin::refreshPickHint()
{
    TEditManagerSession* session = currentView->session;
    if (!session) return;
    // The hint of a placement is the active edit window's: a part dragged in
    // from another window tells what its drop does once this one is active.
    if (session->pickMode != 0) activate();
    session->updateHintText();
}

bool TEditWin::handleDrop(TDragObject& object, TInputState& event, int&)
{
    if (object.getKind() == dkContent) return currentView && currentView->dropDraggedLines(event);
    if (object.getKind() != dkPart) return false;
    if (currentView) return currentView->dropWorkPart(event);
    TEditManagerSession* session = editMan ? editMan->curSession : nullptr;
    if (!session) return false;
    editMan->setWorkPart(static_cast<TPartDragObject&>(object).part, false);
    session->insertWorkPart(nullptr, nullptr, nullptr);
    return true;
}

void TEditWin::activate()
{
    // Through the edit manager, which announces the change.
    if (editMan) editMan->setActiveEditWin(this);
}

void TEditWin::setClearColor()
{
    const TVec4f& bg = currentGuiColors().editor_BG;
    glClearColor(bg.x, bg.y, bg.z, 1.0f);
}

TEditView* TEditWin::getView(TLDSubFile* subFile)
{
    for (int i = 0; i < views.count; ++i) {
        if (views[i]->session && views[i]->session->subFile == subFile) return views[i];
    }
    TEditManagerSession* session = editMan ? editMan->curSession : nullptr;
    if (!session) return nullptr;
    return views[views.add(std::make_unique<TEditView>(this, session))];
}

void TEditWin::syncView(TEditWin* other)
{
    TEditManagerSession* session = editMan ? editMan->curSession : nullptr;
    TEditView* newView = nullptr;
    if (session && session->subFile) {
        if (currentView && currentView->session && currentView->session->subFile == session->subFile) return;
        newView = getView(session->subFile);
    }
    TEditView* oldView = currentView;
    currentView = newView;
    if (newView == oldView) return;
    if (oldView) oldView->deactivate();
    if (newView && newView->settingsState == 0) {
        const bool fromDefaults = editMan && editMan->newSesOptionsInitKind == nsDef;
        const TEditView* source = fromDefaults ? nullptr : other ? other->currentView : oldView;
        newView->initSettings(source);
    }
}

void TEditWin::dropClosedViews()
{
    for (int i = views.count - 1; i >= 0; --i) {
        TEditManagerSession* session = views[i]->session;
        bool alive = false;
        if (editMan) {
            for (int k = 0; k < editMan->sessions.count && !alive; ++k) alive = editMan->sessions[k] == session;
        }
        if (alive) continue;
        if (views[i] == currentView) currentView = nullptr;
        views.removeAt(i);
    }
}

void TEditWin::onEvent(TEvent* event)
{
    if (!event) return;
    switch (event->channel) {
    case hubChannelCurSessionChanged:
        syncView(nullptr);
        break;
    case hubChannelSessionClosed:
        // The closed session has left the edit manager's list by now.
        dropClosedViews();
        syncView(nullptr);
        break;
    default:
        break;
    }
    requestRedraw();
}

void TEditWin::paint()
{
    if (!redrawPending) return;
    // An animation's frames move the model without telling the window each
    // time: while one is shown, the window is drawn whenever it is painted.
    const bool animating = currentView && currentView->session && currentView->session->interactionMode == imAni;
    // Only what lay over the window changed: its picture stands as drawn.
    if (!contentChanged && !animating && restoreKeptPicture()) return;
    const auto start = std::chrono::steady_clock::now();
    // A picture that takes long gives way to a key or a click waiting: the
    // last whole picture stands meanwhile, and the window is drawn again once
    // the input has been answered.
    const bool mayGiveWay = renMan && !animating && keptPicture.has(rect.width, rect.height);
    if (mayGiveWay) renMan->workThrottle.startGivingWay(lastWholePicture >= movesGiveWayAfter);
    paintContent();
    if (mayGiveWay && renMan->workThrottle.stopGivingWay()) {
        restoreKeptPicture();
        queueRedraw();
        return;
    }
    lastWholePicture = std::chrono::steady_clock::now() - start;
    // A picture still waiting for parts is kept however quick it was: drawn
    // again for what lies over it, it would show the parts prepared since,
    // which only the next picture of results may show.
    if (animating || (!waitsForJobResults && lastWholePicture < keepPictureAfter)) {
        keptPicture.forget();
        return;
    }
    keptPicture.keep(rect.x, rect.y, rect.width, rect.height);
    keptPictureWaits = waitsForJobResults;
}

bool TEditWin::restoreKeptPicture()
{
    if (!keptPicture.restore(rect.x, rect.y, rect.width, rect.height)) return false;
    // A picture still waiting for parts still waits when shown again, though
    // the model's load or a frame that gave way took the session for ready.
    if (keptPictureWaits) {
        waitsForJobResults = true;
        tellSessionWaiting(true);
    }
    return true;
}

void TEditWin::render()
{
    if (!currentView) {
        renderEmpty();
        return;
    }
    bool another = false;
    currentView->render(another);
    tellSessionWaiting(another);
    // Only a picture still missing parts is drawn again when the workers
    // bring results.
    waitsForJobResults = another;
}

void TEditWin::tellSessionWaiting(bool waiting)
{
    // The session learns whether its picture is complete (channels 66, 67).
    if (editMan && editMan->curSession) editMan->curSession->setWaiting(waiting, true);
}

void TEditWin::renderEmpty()
{
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    drawFrame();
}

void TEditWin::drawFrame()
{
    // Pixel centres, y from the bottom as the bevel counts its rings.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, localRect.width, 0.0, localRect.height, -1.0, 1.0);
    glTranslatef(pixelCentre, pixelCentre, 0.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    bevel.draw(localRect.width, localRect.height);
}

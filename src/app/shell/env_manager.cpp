#include "app/shell/env_manager.h"

#include "app/dialogs/kit/progress_dlg.h"
#include "app/gl/edit_area_overlay.h"
#include "app/gl/gl_canvas.h"
#include "app/gl/gl_win.h"
#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/file_monitor.h"
#include "app/shell/layout_node.h"
#include "app/shell/ld_library_action_list.h"
#include "app/shell/library_environment.h"
#include "app/shell/session_host.h"
#include "app/shell/shell_render_host.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "render/hot_tracking_switches.h"
#include "render/library_renderer.h"
#include "render/render_setting_event.h"

TEnvManager* envMan = nullptr;

TEnvManager::TEnvManager()
{
    hotTrackingSwitches[htfSourceWin] = [] { return envMan && envMan->srcWinHotTracking; };
    installShellRenderHost();
    // The library reaches the dialogs, folders and defaults through the shell's implementation.
    TLibraryEnvironment::install();
    // Library managers built from now on make their actions through the shell.
    TLDLibraryActionList::install();
    // The library takes the GL context, which the environment makes current, through the rendering core.
    TLibraryRenderer::install();
    hubSubscribe(this, hubChannelIdleTick);
    hubSubscribe(this, hubChannelAppActivated);
    hubSubscribe(this, hubChannelRenderSetting);
    hubSubscribe(this, hubChannelThemeApplied);
    hubSubscribe(this, hubChannelCurSessionChanged);
    hubSubscribe(this, hubChannelSessionClosed);
    setDefaults();
    createOwnActions();
}

TEnvManager::~TEnvManager()
{
    ownActions.reset();
    fileMonitor.reset();
    // The panel's items reach the windows' sessions through the hub.
    sesPanel.reset();
    // Windows go first, while the lists they may still reach are intact.
    destroyAllWins();
}

void TEnvManager::onEvent(TEvent* event)
{
    switch (event->channel) {
    case hubChannelIdleTick:
        onIdleTick();
        break;
    case hubChannelThemeApplied:
        releaseAllGL();
        if (sesPanel) sesPanel->themeApplied();
        refresh(-1);
        break;
    case hubChannelRenderSetting:
        refresh(-1);
        break;
    case hubChannelAppActivated:
        refresh(-1);
        // Input resumes once every window is drawn again.
        if (glCanvas) glCanvas->setInputEnabled(true);
        break;
    case hubChannelCurSessionChanged:
        if (sessionHost && sessionHost->hasCurrentSession()) showStartMenu(false);
        ensureSesPanel();
        break;
    case hubChannelSessionClosed:
        showStartMenu(!sessionHost || !sessionHost->hasSessions());
        break;
    default:
        break;
    }
}

void TEnvManager::onIdleTick()
{
    if (startPhase == 1) {
        startPhase = 2;
        if (eventHub) {
            TEvent done(hubChannelStartupDone);
            eventHub->post(&done);
        }
        loadHotKeys();
        openCmdLineFiles();
    }
    if (inputDepth < 1) destroyClosedWins();
    std::vector<TGLWin*> queued;
    queued.swap(redrawQueue);
    for (TGLWin* win : queued) win->requestRedraw();
}

bool TEnvManager::makeGLCurrent()
{
    return glCanvas && glCanvas->makeContextCurrent();
}

void TEnvManager::registerAction(TAction* action, bool add)
{
    if (add) {
        TWideString name;
        action->getName(name);
        actionRegistry.add(name, 0, action);
        return;
    }
    const int at = actionRegistry.indexOfObject(action);
    if (at >= 0) actionRegistry.del(at);
}

TAction* TEnvManager::findAction(const TWideString& name) const
{
    return static_cast<TAction*>(actionRegistry.objectOf(name));
}

TAction* TEnvManager::findActionById(int id) const
{
    for (TActionList* list : actionLists) {
        if (TAction* action = list->findById(id)) return action;
    }
    return nullptr;
}


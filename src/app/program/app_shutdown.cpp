#include "app/program/app_shutdown.h"

#include "app/ipc/single_instance.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "bins/color_bin_manager.h"
#include "bins/part_bin_manager.h"
#include "edit/edit_manager.h"
#include "edit/group_manager.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "menu/menu_manager.h"
#include "render/font_manager.h"
#include "render/render_manager.h"
#include "script/ani_manager.h"
#include "script/macro_manager.h"
#include "script/script_manager.h"

namespace {

// Deletes the object and clears the pointer right after, so that nothing
// deleted later reaches it.
template <class T>
void deleteManager(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}

void saveAndStop()
{
    releaseSingleInstance();
    if (appEnv) appEnv->mainCfgIO(false);
    // Playback reads the scripts' models and posts to the hub: it stops
    // before either goes.
    if (aniMan) aniMan->updateTimer(false);
    if (scriptMan) {
        scriptMan->active = false;
        scriptMan->clearScripts();
    }
    if (envMan) envMan->flushAtShutdown();
    // Windows go before the managers they point into (a pinned menu
    // unregisters from the menu manager).
    if (envMan) envMan->destroyAllWins();
    // The bins save their files while the hub still runs, the part bin first.
    if (partBinMan) partBinMan->save();
    if (colorBinMan) colorBinMan->save();
    if (eventHub) eventHub->disable();
    if (fontMan) fontMan->release();
}

}  // namespace

void appShutdownBeforeExit()
{
    saveAndStop();
    // Nothing is half done when the process ends: the workers finish their job.
    if (libMan) libMan->threadManager->stop();
    deleteManager(logMainContext);
    deleteLogger();
}

void appShutdown()
{
    saveAndStop();
    deleteManager(menuMan);
    deleteManager(editMan);
    deleteManager(groupMan);
    deleteManager(partBinMan);
    deleteManager(colorBinMan);
    // Stops and joins the workers before anything they read goes.
    deleteManager(libMan);
    deleteManager(resMan);
    deleteManager(renMan);
    deleteManager(fontMan);
    deleteManager(guiTheme);
    deleteManager(appEnv);
    deleteManager(eventHub);
    // These three and envMan come after the hub: their destructors must not
    // touch it, and with the hub gone there is nothing for them to leave.
    deleteManager(scriptMan);
    deleteManager(aniMan);
    deleteManager(macroMan);
    deleteManager(envMan);
    deleteManager(logMainContext);
    deleteLogger();
}

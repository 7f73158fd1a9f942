// Entry point of the editor. Until the application shell's start-up stands it
// brings up the least the OpenGL side needs: the log in the configuration
// folder, the event hub, the environment, the font manager, the render
// manager with its "rendering" settings from main.cfg, and the main frame
// with the canvas.
#include <wx/app.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/app_environment.h"
#include "app/env_manager.h"
#include "app/gl_canvas.h"
#include "app/gui_theme.h"
#include "app/main_frame.h"
#include "app/program_version.h"
#include "app/props_dlg_registration.h"
#include "app/resource_manager.h"
#include "base/event_hub.h"
#include "base/folder_paths.h"
#include "base/ini_file.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/user_environment.h"
#include "edit/group_meta_registration.h"
#include "render/font_face.h"
#include "render/font_manager.h"
#include "render/render_manager.h"
#include "snap/snap_meta_registration.h"

namespace {

// Closes the program once the first frame is on screen: a smoke run that
// shows what the platform check found and shuts down again.
const char* const exitAfterFirstFrameOption = "--exit-after-first-frame";

class TVornikApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    void startServices();
    void readRenderSettings();

    std::unique_ptr<TAppEnvironment> environment;
    std::unique_ptr<TEventHub> hub;
    std::unique_ptr<TEnvManager> environmentManager;
    std::unique_ptr<TGuiTheme> theme;
    std::unique_ptr<TResourceManager> resources;
    std::unique_ptr<TFontManager> fontManager;
    std::unique_ptr<TRenderManager> renderManager;
    bool exitAfterFirstFrame = false;
};

bool TVornikApp::OnInit()
{
    for (int i = 1; i < argc; i++) {
        if (argv[i] == exitAfterFirstFrameOption) exitAfterFirstFrame = true;
    }
    startServices();
    auto* frame = new TMainFrame(nullptr);
    frame->SetTitle(wxString::FromUTF8(vornik::programName().c_str()));
    auto* canvas = new TGLCanvas(frame);
    if (exitAfterFirstFrame) {
        canvas->onFrameShown = [frame, canvas]() {
            canvas->onFrameShown = nullptr;
            frame->CallAfter([frame]() { frame->Close(true); });
        };
    }
    frame->SetClientSize(640, 480);
    frame->Show();
    envMan->onMainFrameShown();
    return true;
}

void TVornikApp::startServices()
{
    new TLogger();
    logMainContext = new TLogMainContext();
    const TWideString cfgDir = getSysFolder(0, true) + TWideString(".vornik/");
    const TWideString logDir = cfgDir + TWideString("logs/");
    if (makeDirs(logDir, true)) openLogFile(logDir);
    hub = std::make_unique<TEventHub>();
    eventHub = hub.get();
    // The installation's folders (resources) lie beside the executable.
    // The environment takes the folder of the executable's path.
    environment = std::make_unique<TAppEnvironment>(getExePath());
    environment->cfgDir = cfgDir;
    appEnv = environment.get();
    environmentManager = std::make_unique<TEnvManager>();
    envMan = environmentManager.get();
    theme = std::make_unique<TGuiTheme>();
    guiTheme = theme.get();
    resources = std::make_unique<TResourceManager>();
    resMan = resources.get();
    // The template's fonts must be known before the font manager starts.
    guiTheme->loadTemplate();
    fontManager = std::make_unique<TFontManager>();
    fontMan = fontManager.get();
    fontMan->init();
    renderManager = std::make_unique<TRenderManager>();
    renMan = renderManager.get();
    readRenderSettings();
}

void TVornikApp::readRenderSettings()
{
    TIniFile settings;
    if (settings.loadFromFile(appEnv->cfgDir + TWideString("main.cfg"))) renMan->settingsIO(settings, true);
}

// The windows are gone by now, and the canvas took the GL side down with it.
int TVornikApp::OnExit()
{
    // Windows go before the managers they point into (a pinned menu
    // unregisters from the menu manager).
    envMan->destroyAllWins();
    renMan = nullptr;
    renderManager.reset();
    envMan = nullptr;
    environmentManager.reset();
    appEnv = nullptr;
    environment.reset();
    eventHub->disable();
    fontMan->release();
    fontMan = nullptr;
    fontManager.reset();
    guiTheme = nullptr;
    theme.reset();
    resMan = nullptr;
    resources.reset();
    eventHub = nullptr;
    hub.reset();
    delete logMainContext;
    logMainContext = nullptr;
    deleteLogger();
    return wxApp::OnExit();
}

}  // namespace

int main(int argc, char** argv)
{
    // The line factory builds these folders' metas only once they are registered.
    registerSnapMetas();
    registerGroupMetas();
    // Line classes open their property dialogs through the shell's runners.
    registerPropsDlgs();
    std::printf("%s %s\n", vornik::programName().c_str(), vornik::programVersion().c_str());
    std::fflush(stdout);
    // The toolkit owns the application object from here and deletes it.
    wxApp::SetInstance(new TVornikApp());
    return wxEntry(argc, argv);
}

#include "app/program/app_startup.h"

#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/ipc/single_instance.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/layout_text.h"
#include "app/shell/main_cfg_sections.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/set_aside_files.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "bins/color_bin_manager.h"
#include "bins/part_bin_manager.h"
#include "edit/edit_manager.h"
#include "edit/group_manager.h"
#include "library/ld_library_manager.h"
#include "menu/menu_manager.h"
#include "render/font_face.h"
#include "render/font_manager.h"
#include "render/render_manager.h"
#include "script/ani_manager.h"
#include "script/macro_manager.h"
#include "script/script_manager.h"
#include "view/edit_win.h"
#include "view/view_editor_views.h"

namespace {

// Shows the fatal message with the text in place of %s.
void showFatal(const char* format, const TWideString& text)
{
    TEnvManager::showStartupMessage(TWideString(strFormat(format, text.toUTF8().c_str()), true));
}

// A start-up that ends early frees what it made; the logger goes first, so
// that the log, when one was opened, gets no closing line.
TStartupResult endStartup(TStartupResult result)
{
    deleteLogger();
    delete logMainContext;
    logMainContext = nullptr;
    delete appEnv;
    appEnv = nullptr;
    return result;
}

void scriptingCfgIO(TIniFile& store, bool load, bool)
{
    if (scriptMan) scriptMan->configIO(store, load);
    // The console's place is kept by envMan, which outlives every console.
    if (envMan) {
        envMan->consoleWinState.cfgIO(store.getKeyGroup(TWideString("scripting"))->keys,
                                      TWideString("consoleWinState"), load);
    }
}

void partBinCfgIO(TIniFile& store, bool load, bool)
{
    if (partBinMan) partBinMan->configIO(store, load);
}

void editingCfgIO(TIniFile& store, bool load, bool firstStart)
{
    if (editMan) editMan->settingsIO(store, load, firstStart);
}

void menuCfgIO(TIniFile& store, bool load, bool)
{
    if (menuMan) menuMan->settingsIO(store, load);
}

void animationCfgIO(TIniFile& store, bool load, bool)
{
    if (aniMan) aniMan->configIO(store, load);
}

void partBinFilterCfgIO(TIniFile& store, bool load, bool)
{
    if (appEnv) appEnv->defaultDisplayFilter.stateIO(store, load);
}

// The groups of main.cfg that belong to managers the environment may not include.
void registerCfgSections()
{
    registerMainCfgSection(mcsScripting, scriptingCfgIO);
    registerMainCfgSection(mcsPartBin, partBinCfgIO);
    registerMainCfgSection(mcsEditing, editingCfgIO);
    registerMainCfgSection(mcsMenu, menuCfgIO);
    registerMainCfgSection(mcsAnimation, animationCfgIO);
    registerMainCfgSection(mcsPartBinFilter, partBinFilterCfgIO);
}

// The managers of the fixed order, from the event hub to the macro manager.
void createManagers()
{
    eventHub = new TEventHub();
    envMan = new TEnvManager();
    guiTheme = new TGuiTheme();
    resMan = new TResourceManager();
    fontMan = new TFontManager();
    renMan = new TRenderManager();
    libMan = new TLDLibraryManager();
    colorBinMan = new TColorBinManager();
    partBinMan = new TPartBinManager();
    groupMan = new TGroupManager();
    editMan = new TEditManager();
    menuMan = new TMenuManager();
    scriptMan = new TScriptManager();
    aniMan = new TAniManager();
    macroMan = new TMacroManager();
    renMan->frameDrawn = [] {
        if (aniMan && aniMan->current) aniMan->trackFrameTime();
    };
}

// The layout's bin leaves are filled with the bins' windows.
void registerBinWindows()
{
    envMan->registerWinCreator(lwkPartBin, [](bool docked) { return envMan->addGLWin(partBinMan->newView(docked)); });
    envMan->registerWinCreator(lwkColBin, [](bool docked) { return envMan->addGLWin(colorBinMan->newView(docked)); });
}

// The edit area's leaves are filled with edit windows. A new window is made
// while the window being split is still the active one, so it starts with
// that window's view settings.
void registerEditWindows()
{
    envMan->editWinCreator = [] {
        TEditWin* source = editMan ? editMan->activeEditWin : nullptr;
        auto owned = std::make_unique<TEditWin>();
        TEditWin* win = owned.get();
        envMan->addGLWin(std::move(owned));
        if (editMan) editMan->addEditWin(win);
        win->syncView(source);
        return static_cast<TGLWin*>(win);
    };
}

}  // namespace

void makeNamesAbsolute(TWideStringList& files, const TWideString& folder)
{
    for (int i = 0; i < files.count();) {
        if (files[i].makeAbsPath(folder)) {
            i++;
        } else {
            files.del(i);
        }
    }
}

TStartupResult appStartup(const TWideString& appFolder, TWideStringList& files)
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    new TLogger();
    appEnv = new TAppEnvironment(appFolder);
    const TWideString envConfig = appEnv->locateEnvConfig();
    if (!appEnv->loadEnvConfig(envConfig)) {
        showFatal("Fatal error: \"%s\" contains invalid information.", envConfig);
        return endStartup(srFailed);
    }
    // A read-only installation leaves even its damaged files where they are.
    keepDamagedFilesInPlace(appEnv->readOnly);
    TWideString currentFolder = getCurrentDir();
    currentFolder.fixDir(true, false);
    makeNamesAbsolute(files, currentFolder);
    // Another copy runs and was handed the names: this one ends, before any log.
    if (appEnv->useSingleInstance) {
        const TInstanceCheck found = checkSingleInstance(files);
        if (found != icRunOn) return endStartup(found == icHandedOver ? srHandedOver : srFailed);
    }
    logMainContext = new TLogMainContext();
    if (!appEnv->checkFolders()) {
        showFatal("%s", TWideString("Fatal error: could not ensure minimal environment, see log for details."));
        return endStartup(srFailed);
    }
    logSingleInstanceNotes();
    // The editor, built with the managers, is equipped by the views.
    TViewEditorViews::install();
    createManagers();
    registerCfgSections();
    appEnv->mainCfgIO(true);
    appEnv->removeOldLogs();
    // The template names the fonts the font manager prepares.
    guiTheme->loadTemplate();
    fontMan->init();
    // The official library's snap information is made in the background,
    // unless the installation may not write; the main application checks it
    // with its deferred work, once the model's first whole frame is shown.
    libMan->generatesDefaultShadow = !appEnv->readOnly;
    libMan->init();
    partBinMan->load();
    registerBinWindows();
    registerEditWindows();
    colorBinMan->load();
    envMan->init(files);
    // The shell lies below the menus, so the menu bar is shown from here.
    menuMan->updateMenuBar();
    editMan->init();
    scriptMan->active = true;
    scriptMan->subscribeEvents();
    menuMan->buildFirstLevel();
    return srReady;
}

/*
 * Passes the rendering core's requests on to the shell's global managers, whose pointers are read
 * afresh on each call. Where a method depends on such a pointer it tests it first, so a request
 * made while the manager is absent does nothing or answers false, empty or null. The host keeps no
 * state of its own.
 */
#include "app/shell/shell_render_host.h"

#include "app/images/png_writer.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "library/alt_ren_obj.h"

namespace {

// A missing GUI image shows a cross, so that the gap is visible.
constexpr int guiPlaceholderPattern = 2;
// Every window at once, in envMan's refresh.
constexpr int allLayers = -1;

}  // namespace

bool TShellRenderHost::makeGLCurrent()
{
    return envMan && envMan->makeGLCurrent();
}

void TShellRenderHost::drawWindows(bool redrawAll)
{
    if (envMan) envMan->drawWindows(redrawAll);
}

void TShellRenderHost::refreshWindows()
{
    if (envMan) envMan->refresh(allLayers);
}

void TShellRenderHost::releaseWindowsGL()
{
    if (envMan) envMan->releaseAllGL();
}

void TShellRenderHost::showMessage(const TWideString& text)
{
    if (envMan) envMan->runMessage(text, TWideString());
}

TWideString TShellRenderHost::configDir()
{
    return appEnv ? appEnv->cfgDir : TWideString();
}

bool TShellRenderHost::resourcesDir(TWideString& dir)
{
    // On false dir keeps whatever the caller had in it.
    if (!appEnv) return false;
    dir = appEnv->resourcesDir;
    return true;
}

bool TShellRenderHost::listFontFolders(TWideStringList& list)
{
    if (!appEnv) return false;
    appEnv->listFontFolders(list);
    return true;
}

void TShellRenderHost::forgetFontFaces()
{
    if (guiTheme) guiTheme->forgetFontFaces();
}

TVec4f TShellRenderHost::altRenObjColour(int kind)
{
    const TGuiColors& colours = currentGuiColors();
    switch (kind) {
    case arLoading: return colours.LDraw_altRenObjLoading;
    case arPrepping: return colours.LDraw_altRenObjPrepping;
    case arMissing: return colours.LDraw_altRenObjMissing;
    case arLoadFail: return colours.LDraw_altRenObjLoadFail;
    // Every kind not named above ends up with this colour.
    default: return colours.LDraw_altRenObjPrepFail;
    }
}

TVec4f TShellRenderHost::partBoxColour(bool selected)
{
    const TGuiColors& colours = currentGuiColors();
    return selected ? colours.editor_partSel : colours.editor_partHot;
}

TImage* TShellRenderHost::guiImage(const TWideString& name, bool colorKey, bool placeholder, int width, int height)
{
    if (!resMan) return nullptr;
    // Loaded with store, so the resource manager keeps ownership and later calls for the same name
    // get the same image, whatever their colorKey.
    TImage* image = name.isEmpty() ? nullptr : resMan->loadImage(name, colorKey, true);
    if (!image && placeholder) {
        TWideString key;
        // The empty key makes getImage build one from the size, such as "24:24:1:2", so all
        // missing images of one size share a single placeholder.
        image = resMan->getImage(width, height, true, guiPlaceholderPattern, true, key, false);
    }
    return image;
}

bool TShellRenderHost::savePNGFile(const std::string& fileName, int width, int height, const uint8_t* rgb,
                                   const uint8_t* alpha)
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::savePNGFile(fileName, width, height, rgb, alpha);
}

void installShellRenderHost()
{
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid and repeated calls install the same object.
    static TShellRenderHost host;
    setRenderHost(&host);
}

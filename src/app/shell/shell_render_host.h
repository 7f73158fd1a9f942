#pragma once
// The shell's answers to the rendering core: each goes to the shell's
// manager of the moment (envMan, appEnv, guiTheme, resMan), so that the core
// sees exactly the managers that exist.
#include "render/render_host.h"

class TShellRenderHost : public TRenderHost {
public:
    bool makeGLCurrent() override;
    void drawWindows(bool redrawAll) override;
    void refreshWindows() override;
    void releaseWindowsGL() override;
    void showMessage(const TWideString& text) override;
    TWideString configDir() override;
    bool resourcesDir(TWideString& dir) override;
    bool listFontFolders(TWideStringList& list) override;
    void forgetFontFaces() override;
    TVec4f altRenObjColour(int kind) override;
    TVec4f partBoxColour(bool selected) override;
    TImage* guiImage(const TWideString& name, bool colorKey, bool placeholder, int width, int height) override;
    bool savePNGFile(const std::string& fileName, int width, int height, const uint8_t* rgb,
                     const uint8_t* alpha) override;
};

// Installs the shell's host with the rendering core: the environment
// manager does when it is made, and so do the tests that draw without one.
void installShellRenderHost();

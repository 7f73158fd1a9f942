#include "bins/color_bin_view.h"

#include <GL/glew.h>

#include "app/gui_theme.h"
#include "bins/color_bin_manager.h"

void TColorBinView::setClearColor()
{
    const TVec4f& bg = currentGuiColors().colorBin_BG;
    glClearColor(bg.x, bg.y, bg.z, bg.w);
}

void TColorBinView::activate()
{
    TGLDockWin::activate();
    if (colorBinMan) colorBinMan->setActiveView(this);
}

void TColorBinView::beforeReleaseGL()
{
    TGLDockWin::beforeReleaseGL();
    if (colorBinMan && colorBinMan->activeView == this) colorBinMan->setActiveView(nullptr);
}

#include "bins/color_bin_view.h"

#include <GL/glew.h>

#include "app/gui_theme.h"

void TColorBinView::setClearColor()
{
    const TVec4f& bg = currentGuiColors().colorBin_BG;
    glClearColor(bg.x, bg.y, bg.z, bg.w);
}

#include "bins/part_bin_view.h"

#include <GL/glew.h>

#include "app/gui_theme.h"

void TPartBinView::setClearColor()
{
    const TVec4f& bg = currentGuiColors().partBin_BG;
    glClearColor(bg.x, bg.y, bg.z, bg.w);
}

/*
 * Draws a two-ring frame in immediate mode and caches it in a display list for one size. A draw
 * compiles the list first when it is stale, then calls it; after a release the next draw starts
 * over with a new list.
 */
#include "app/gl/gl_bevel.h"

#include <GL/glew.h>

#include "app/theme/gui_theme.h"
#include "base/vec4f.h"
#include "render/gl_colour.h"

namespace {

struct TBevelPoint {
    int x;
    int y;
};

void bevelStrip(const TVec4f& colour, const TBevelPoint (&points)[3])
{
    glColour(colour);
    glBegin(GL_LINE_STRIP);
    for (const TBevelPoint& p : points) glVertex2i(p.x, p.y);
    glEnd();
}

}  // namespace

void drawBevel(int width, int height)
{
    const TGuiColors& colors = currentGuiColors();
    const int w = width;
    const int h = height;
    // At 10 by 6 this strip runs (9,0), (0,0), (0,5), since the last pixel is at size minus one.
    bevelStrip(colors.bevel0, {{w - 1, 0}, {0, 0}, {0, h - 1}});
    bevelStrip(colors.bevel1, {{0, h - 1}, {w - 1, h - 1}, {w - 1, 1}});
    bevelStrip(colors.bevel2, {{w - 1, 1}, {1, 1}, {1, h - 2}});
    bevelStrip(colors.bevel3, {{1, h - 2}, {w - 2, h - 2}, {w - 2, 1}});
}

void TGLBevel::build(int w, int h)
{
    if (displayList == 0) displayList = glGenLists(1);
    // Without a current context there is no list to compile: stay dirty.
    if (displayList == 0) return;
    glNewList(displayList, GL_COMPILE);
    drawBevel(w, h);
    glEndList();
    width = w;
    height = h;
    dirty = false;
}

// The colours are compiled into the list, so a theme change shows only after a rebuild.
bool TGLBevel::needsBuild(int w, int h) const
{
    return dirty || displayList == 0 || width != w || height != h;
}

void TGLBevel::draw(int w, int h)
{
    if (needsBuild(w, h)) build(w, h);
    if (displayList != 0) glCallList(displayList);
}

void TGLBevel::release()
{
    if (displayList != 0) glDeleteLists(displayList, 1);
    displayList = 0;
    dirty = true;
}

/*
 * Paints menu windows with fixed-function OpenGL. beginMenuPaint confines drawing to the window
 * and clears it, setMenu2DState then sets the projection and flat state, and the outline, quad and
 * line helpers emit integer vertices in the current colour. Switches go through the render
 * manager, whose cached flags must keep matching the GL state.
 */
#include "menu/menu_gl.h"

#include <GL/glew.h>

#include "render/render_manager.h"

namespace {

// Lines of a pixel-exact projection hit pixel centres.
constexpr float halfPixel = 0.5f;

}  // namespace

void beginMenuPaint(const TRect& winRect, const TVec4f& clearColour)
{
    glViewport(winRect.x, winRect.y, winRect.width, winRect.height);
    // glClear ignores the viewport; with the scissor test on, this rect keeps it from wiping the
    // rest of the canvas.
    glScissor(winRect.x, winRect.y, winRect.width, winRect.height);
    glClearColor(clearColour.x, clearColour.y, clearColour.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void setMenu2DState(int width, int height, bool blend)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(halfPixel, halfPixel, 0.0f);
    if (!renMan) return;
    renMan->setBlend(blend);
    renMan->setTexture2D(false);
    renMan->setVertexArray(false);
    renMan->setNormalArray(false);
    renMan->setTexCoordArray(false);
    renMan->setColorArray(false);
    // Flag and GL state change together, or later tests of the flag would be wrong.
    if (renMan->glDepthTest) {
        glDisable(GL_DEPTH_TEST);
        renMan->glDepthTest = false;
    }
    renMan->setLighting(false);
    renMan->setStipple(false);
    renMan->setTwoSided(false);
    renMan->setWireframe(false);
}

void setMenuColour(const TVec4f& colour, float alpha) { glColor4f(colour.x, colour.y, colour.z, alpha); }

void drawMenuOutline(const TRect& r)
{
    glBegin(GL_LINE_LOOP);
    glVertex2i(r.x, r.y);
    // Lines cover their end pixels: at x 0 and width 10 the right edge is column 9.
    glVertex2i(r.x + r.width - 1, r.y);
    glVertex2i(r.x + r.width - 1, r.y + r.height - 1);
    glVertex2i(r.x, r.y + r.height - 1);
    glEnd();
}

void drawMenuQuad(const TRect& r)
{
    glBegin(GL_QUADS);
    glVertex2i(r.x, r.y);
    glVertex2i(r.x, r.y + r.height);
    glVertex2i(r.x + r.width, r.y + r.height);
    glVertex2i(r.x + r.width, r.y);
    glEnd();
}

void drawMenuLine(int x1, int y1, int x2, int y2)
{
    glBegin(GL_LINES);
    glVertex2i(x1, y1);
    glVertex2i(x2, y2);
    glEnd();
}

void setMenuTexturing(bool on)
{
    if (!renMan) return;
    renMan->setTexture2D(on);
    renMan->setBlend(on);
    // Switching on leaves the client arrays as they are.
    if (on) return;
    renMan->setVertexArray(false);
    renMan->setTexCoordArray(false);
}

/*
 * Draws flat shapes with immediate-mode OpenGL, while blending, texturing and client arrays are
 * switched through the render manager. beginSesPanelPaint has to run first, because the shapes use
 * plain pixel coordinates that rely on its projection. The fill and outline functions set no
 * colour or state themselves, so the caller chooses both beforehand, as drawSesPanelBox does.
 */
#include "view/ses_panel_gl.h"

#include <GL/glew.h>

#include "app/theme/gui_theme.h"
#include "menu/menu_gl.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/render_manager.h"

namespace {

constexpr float opaque = 1.0f;

}  // namespace

const TGuiColors& sesPanelColours()
{
    // Static, so that the returned reference stays valid after the call.
    static const TGuiColors defaults;
    return guiTheme ? guiTheme->colors : defaults;
}

TFontFace* sesPanelFont(TGuiFontDef TGuiFonts::*role)
{
    return guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.*role) : nullptr;
}

int sesPanelLineHeight(const TFontFace* face) { return face ? face->lineHeight : 0; }

void beginSesPanelPaint(const TRect& area)
{
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
    // The panel paints flat, in window pixels, like the menus.
    setMenu2DState(area.width, area.height, true);
}

void setSesPanelFillState(const TVec4f& colour)
{
    if (!renMan) return;
    renMan->setBlend(colour.w < opaque);
    renMan->setTexture2D(false);
}

void setSesPanelTexturing(bool on)
{
    if (!renMan) return;
    renMan->setTexture2D(on);
    // Blending follows texturing so that the see-through pixels of icons and glyphs let the
    // background show.
    renMan->setBlend(on);
    renMan->setVertexArray(false);
    renMan->setTexCoordArray(false);
}

void fillSesPanelRect(const TRect& r)
{
    glBegin(GL_QUADS);
    glVertex2i(r.x, r.y);
    glVertex2i(r.x, r.y + r.height - 1);
    glVertex2i(r.x + r.width - 1, r.y + r.height - 1);
    glVertex2i(r.x + r.width - 1, r.y);
    glEnd();
}

void outlineSesPanelRect(const TRect& r)
{
    glBegin(GL_LINE_LOOP);
    glVertex2i(r.x, r.y);
    // The last pixel column is x + width - 1: with x 10 and width 5 the loop runs from 10 to 14
    // and stays inside the rect.
    glVertex2i(r.x + r.width - 1, r.y);
    glVertex2i(r.x + r.width - 1, r.y + r.height - 1);
    glVertex2i(r.x, r.y + r.height - 1);
    glEnd();
}

void drawSesPanelBox(const TRect& r)
{
    const TGuiColors& colours = sesPanelColours();
    setSesPanelFillState(colours.editor_infoPanelBG);
    glColour(colours.editor_infoPanelBG);
    fillSesPanelRect(r);
    // The border comes after the fill so that it lies on top. Its colour stays current on return,
    // and TSesDocInfoItem::draw relies on that for its texts.
    glColour(colours.editor_infoPanelBorder);
    outlineSesPanelRect(r);
}

void drawSesPanelLoop(const float* vertices, int count)
{
    if (count < 2) return;
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < count; i++) glVertex3fv(vertices + 3 * i);
    glEnd();
}

void drawSesPanelSegments(const float* vertices, int count)
{
    if (count < 2) return;
    glBegin(GL_LINES);
    // An odd last vertex is left out: a count of 5 draws 0 to 1 and 2 to 3 and never reads beyond
    // the array.
    for (int i = 0; i + 1 < count; i += 2) {
        glVertex3fv(vertices + 3 * i);
        glVertex3fv(vertices + 3 * (i + 1));
    }
    glEnd();
}

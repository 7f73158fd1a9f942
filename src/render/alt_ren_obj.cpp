/*
 * Draws a placeholder as three crossing lines from an OpenGL display list. The list is compiled on
 * the first draw and again after a release, so both drawing and releasing need the GL context
 * current.
 */
#include "render/alt_ren_obj.h"

#include <GL/glew.h>

#include "render/render_host.h"

namespace {

constexpr float markerLineWidth = 2.0f;

// The GUI theme's colour for the kind; the theme belongs to the shell.
TVec4f themeColour(int kind)
{
    TRenderHost* host = renderHost();
    return host ? host->altRenObjColour(kind) : TVec4f();
}

}  // namespace

TAltRenObj::TAltRenObj(int kind) : kind(kind), colour(themeColour(kind))
{
    box.addPoint(TVec3d(-halfSize, -halfSize, -halfSize));
    box.addPoint(TVec3d(halfSize, halfSize, halfSize));
}

void TAltRenObj::compile()
{
    // A rebuild reuses the list's number. glGenLists returns 0 on failure; rebuild then stays set
    // and the next draw tries again.
    if (displayList == 0) displayList = glGenLists(1);
    if (displayList == 0) return;
    const float h = static_cast<float>(halfSize);
    glNewList(displayList, GL_COMPILE);
    glLineWidth(markerLineWidth);
    glBegin(GL_LINES);
    glVertex3f(-h, 0.0f, 0.0f);
    glVertex3f(h, 0.0f, 0.0f);
    glVertex3f(0.0f, -h, 0.0f);
    glVertex3f(0.0f, h, 0.0f);
    glVertex3f(0.0f, 0.0f, -h);
    glVertex3f(0.0f, 0.0f, h);
    glEnd();
    // Recorded in the list too, so the wider lines don't carry over to later drawing.
    glLineWidth(1.0f);
    glEndList();
    rebuild = false;
}

void TAltRenObj::drawGL(const TVec4f& drawColour)
{
    if (rebuild || displayList == 0) compile();
    if (displayList == 0) return;
    // The colour is set outside the list, so one list serves every colour.
    glColor4f(drawColour.x, drawColour.y, drawColour.z, drawColour.w);
    glCallList(displayList);
}

void TAltRenObj::releaseGL()
{
    if (displayList != 0) glDeleteLists(displayList, 1);
    displayList = 0;
    rebuild = true;
}

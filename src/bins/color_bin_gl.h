#pragma once
// Drawing helpers of the colour bin window and its pages: window
// coordinates with y downwards.
#include <GL/glew.h>

#include "base/rect.h"
#include "base/vec4f.h"

inline void colorBinSetColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

inline void colorBinOutline(const TRect& r)
{
    glBegin(GL_LINE_LOOP);
    glVertex2i(r.x, r.y);
    glVertex2i(r.x, r.y + r.height);
    glVertex2i(r.x + r.width, r.y + r.height);
    glVertex2i(r.x + r.width, r.y);
    glEnd();
}

// Down the left side first, so the quad faces the viewer with y downwards.
inline void colorBinFill(const TRect& r)
{
    glBegin(GL_QUADS);
    glVertex2i(r.x, r.y);
    glVertex2i(r.x, r.y + r.height);
    glVertex2i(r.x + r.width, r.y + r.height);
    glVertex2i(r.x + r.width, r.y);
    glEnd();
}

// The OpenGL emitters of TRect, kept in their own object file so that only
// programs that draw pull in (and link) OpenGL.
#include <GL/gl.h>

#include "base/rect.h"

void TRect::glQuadVertices(int32_t margin, bool atOrigin) const
{
    float c[8];
    getCorners(margin, atOrigin, c);
    for (int i = 0; i < 4; ++i) glVertex2f(c[2 * i], c[2 * i + 1]);
}

void TRect::glLineVertices(int32_t margin, bool atOrigin) const
{
    float c[8];
    getCorners(margin, atOrigin, c);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        glVertex2f(c[2 * i], c[2 * i + 1]);
        glVertex2f(c[2 * j], c[2 * j + 1]);
    }
}

#include "render/gl_box_painter.h"

#include <GL/glew.h>

#include "base/render_box.h"
#include "base/vec4f.h"
#include "render/gl_texture.h"
#include "render/render_host.h"

static_assert(sizeof(TVec3f) == 3 * sizeof(float), "corners are handed to GL as a packed float array");

void TGLBoxPainter::installForProcess()
{
    // Stateless, so one painter serves every window and thread for the
    // whole run.
    static TGLBoxPainter painter;
    install(&painter);
}

void TGLBoxPainter::drawFaces(const TRenderBox& box)
{
    glVertexPointer(3, GL_FLOAT, 0, box.corners);
    glDrawElements(GL_QUADS, TRenderBox::faceCount * 4, GL_UNSIGNED_BYTE, TRenderBox::faces);
}

void TGLBoxPainter::drawTexturedFaces(const TRenderBox& box, TGLTexture* const textures[],
                                      const float (*colours)[4], bool create)
{
    for (int f = 0; f < TRenderBox::faceCount; f++) {
        TGLTexture* texture = textures[f];
        if (!texture || (texture->glName == 0 && !create) || !texture->bind()) continue;
        // The part of the texture the picture covers (less than all of it when
        // the texture was padded to power-of-two sides).
        const float u = texture->uScale;
        const float v = texture->vScale;
        const float texCoords[4][2] = {{u, v}, {0.0f, v}, {0.0f, 0.0f}, {u, 0.0f}};
        if (colours) glColor4fv(colours[f]);
        if (box.faceNormals) glNormal3f(box.normals[f].x, box.normals[f].y, box.normals[f].z);
        glBegin(GL_QUADS);
        for (int k = 0; k < 4; k++) {
            const TVec3f& c = box.corners[TRenderBox::faces[f][k]];
            glTexCoord2f(texCoords[k][0], texCoords[k][1]);
            glVertex3f(c.x, c.y, c.z);
        }
        glEnd();
    }
}

void TGLBoxPainter::drawOnItsOwn(const TRenderBox& box, const TVec4f* colour)
{
    if (colour) glColor4f(colour->x, colour->y, colour->z, colour->w);
    // Boxes draw their corners as a vertex array.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    box.draw();
    glPopClientAttrib();
}

void TGLBoxPainter::drawOnItsOwnMarked(const TRenderBox& box, bool selected)
{
    TRenderHost* host = renderHost();
    const TVec4f colour = host ? host->partBoxColour(selected) : TVec4f();
    drawOnItsOwn(box, &colour);
}

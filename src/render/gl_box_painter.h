#pragma once
// TGLBoxPainter: draws boxes with OpenGL, the painter the geometry's boxes
// draw through once it is installed.
#include "base/render_box_painter.h"

class TGLBoxPainter : public TRenderBoxPainter {
public:
    // Installs the process's one painter (again when called again).
    static void installForProcess();

    void drawFaces(const TRenderBox& box) override;
    void drawTexturedFaces(const TRenderBox& box, TGLTexture* const textures[], const float (*colours)[4],
                           bool create) override;
    void drawOnItsOwn(const TRenderBox& box, const TVec4f* colour) override;
    // Transparent black while no shell is installed.
    void drawOnItsOwnMarked(const TRenderBox& box, bool selected) override;
};

#pragma once
// TRenderBoxPainter: how boxes reach the screen. Boxes are geometry that the
// model computes with; drawing them is OpenGL work of the rendering core,
// which implements the painter and installs it at start-up. The one slot of
// the process is how the boxes, below the rendering core, reach it; while no
// painter is installed a box draws nothing.
class TGLTexture;
class TRenderBox;
class TVec4f;

class TRenderBoxPainter {
public:
    TRenderBoxPainter() = default;
    TRenderBoxPainter(const TRenderBoxPainter&) = delete;
    TRenderBoxPainter& operator=(const TRenderBoxPainter&) = delete;
    virtual ~TRenderBoxPainter() = default;

    // The installed painter; null while there is none.
    static TRenderBoxPainter* installed();
    // The rendering core installs its painter, which outlives every drawing
    // (null: none).
    static void install(TRenderBoxPainter* painter);

    // The faces as quads from the corners, with the current colour; the
    // caller enables the vertex array client state.
    virtual void drawFaces(const TRenderBox& box) = 0;
    // What TRenderBox::drawTextured promises, for a box brought up to date.
    virtual void drawTexturedFaces(const TRenderBox& box, TGLTexture* const textures[], const float (*colours)[4],
                                   bool create) = 0;
    // The box drawn on its own, its vertex array state set up and restored
    // around it: in the colour when one is given, else in the current colour.
    virtual void drawOnItsOwn(const TRenderBox& box, const TVec4f* colour) = 0;
    // The same in the GUI theme's colour of a selected part (selected set) or
    // of the part under the pointer; the theme belongs to the shell, which the
    // painter asks.
    virtual void drawOnItsOwnMarked(const TRenderBox& box, bool selected) = 0;
};

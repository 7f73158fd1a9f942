#pragma once
// TGLCanvas: the program's one OpenGL surface. At its first paint it makes
// the GL context (of the version the render manager asks for), starts GLEW
// and runs the platform check; every paint then lets the render manager draw
// a frame and swaps the buffers. Destroying it shuts the render manager's GL
// side down while the context is still there.
// GLEW's header goes before the toolkit's, which brings in the GL header.
#include <GL/glew.h>
#include <wx/glcanvas.h>

#include <functional>
#include <memory>

class TGLCanvas : public wxGLCanvas {
public:
    explicit TGLCanvas(wxWindow* parent);
    ~TGLCanvas() override;
    TGLCanvas(const TGLCanvas&) = delete;
    TGLCanvas& operator=(const TGLCanvas&) = delete;

    // Makes the canvas's context current; false before it exists or when the
    // toolkit refuses.
    bool makeContextCurrent();
    // Whether the platform check passed: only then are frames drawn.
    bool isUsable() const { return usable; }

    // Called after each frame that was drawn and shown.
    std::function<void()> onFrameShown;

private:
    // The context, GLEW and the platform check; false when OpenGL cannot draw.
    bool startGL();
    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    // The toolkit's own background erase would flicker under the frame.
    void onEraseBackground(wxEraseEvent& event) {}

    std::unique_ptr<wxGLContext> context;
    bool started = false;
    bool usable = false;
};

// GLEW's header goes before any other GL header.
#include <GL/glew.h>

#include "app/gl_canvas.h"

#include <wx/dcclient.h>

#include "app/env_manager.h"
#include "base/logger.h"
#include "render/gl_context_lock.h"
#include "render/render_manager.h"

namespace {

constexpr int requestedDepthBits = 24;

wxGLAttributes pixelFormat()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(requestedDepthBits).EndList();
    return attributes;
}

}  // namespace

TGLCanvas::TGLCanvas(wxWindow* parent) : wxGLCanvas(parent, pixelFormat())
{
    Bind(wxEVT_PAINT, &TGLCanvas::onPaint, this);
    Bind(wxEVT_SIZE, &TGLCanvas::onSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, &TGLCanvas::onEraseBackground, this);
    if (envMan) envMan->glCanvas = this;
}

TGLCanvas::~TGLCanvas()
{
    if (context && makeContextCurrent()) {
        glContextEnter();
        if (renMan) renMan->shutdown();
        glContextLeave();
    }
    if (envMan && envMan->glCanvas == this) envMan->glCanvas = nullptr;
}

bool TGLCanvas::makeContextCurrent()
{
    return context && IsShownOnScreen() && SetCurrent(*context);
}

bool TGLCanvas::startGL()
{
    started = true;
    wxGLContextAttrs attributes;
    int major = 0;
    int minor = 0;
    // The platform defaults ask for a direct context; without them the
    // toolkit may leave that choice unset and ask the X server for an
    // indirect one, which servers refuse today.
    attributes.PlatformDefaults();
    if (renMan && renMan->getRequestedVersion(major, minor)) {
        attributes.CompatibilityProfile().OGLVersion(major, minor);
    }
    attributes.EndList();
    context = std::make_unique<wxGLContext>(this, nullptr, &attributes);
    if (!context->IsOK()) {
        logText(nullptr, logLevelError, "The OpenGL context could not be created.");
        context.reset();
        return false;
    }
    if (!makeContextCurrent()) return false;
    glContextEnter();
    const GLenum glewResult = glewInit();
    bool checked = false;
    // Under an EGL context (Wayland) GLEW finds no GLX display after it has
    // loaded every OpenGL entry point, which is all the program uses.
    if (glewResult != GLEW_OK && glewResult != GLEW_ERROR_NO_GLX_DISPLAY) {
        if (logAdmits(logLevelError)) {
            logMsg(nullptr, logLevelError, "GLEW could not be initialised: %s",
                   reinterpret_cast<const char*>(glewGetErrorString(glewResult)));
        }
    } else if (renMan) {
        checked = renMan->checkPlatform();
    }
    glContextLeave();
    return checked;
}

void TGLCanvas::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!started) usable = startGL();
    if (!usable || !renMan || !makeContextCurrent()) return;
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    glContextEnter();
    renMan->renderFrame(size.GetWidth(), size.GetHeight());
    SwapBuffers();
    glContextLeave();
    if (onFrameShown) onFrameShown();
}

void TGLCanvas::onSize(wxSizeEvent& event)
{
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    if (envMan) envMan->setCanvasSize(size.GetWidth(), size.GetHeight());
    Refresh(false);
    event.Skip();
}

/*
 * Gives a test a current GL context that draws into a pbuffer, and copies the frame into memory
 * for looking at single pixels. All contexts share one display connection, while each owns its
 * pbuffer and GLX context. The constructor does not throw: a step that fails stores its reason and
 * leaves the context null, so check isValid() before drawing. After drawing, call capture() and
 * then pixel(), which reads only the stored copy.
 */
#include "support/gl_test_context.h"

#include <GL/glew.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vornik::test {

namespace {

// The virtual X server turns connections away for a moment while many test
// programs connect at once, so a refused connection is tried again.
Display* openDisplay()
{
    constexpr int attempts = 20;
    constexpr auto pause = std::chrono::milliseconds(100);
    for (int i = 0; i < attempts; i++) {
        if (Display* display = XOpenDisplay(nullptr)) return display;
        // Without DISPLAY no retry can succeed, so the wait of up to 20 x 100 ms is skipped.
        if (!std::getenv("DISPLAY")) return nullptr;
        std::this_thread::sleep_for(pause);
    }
    return nullptr;
}

Display* sharedDisplay()
{
    // The result is kept even when it is null, so later contexts fail at once instead of waiting
    // again.
    static Display* const display = openDisplay();
    return display;
}

}  // namespace

TGLTestContext::TGLTestContext(int width, int height) : w(width), h(height)
{
    Display* dpy = sharedDisplay();
    if (!dpy) {
        failure = "no X display (run the tests under xvfb-run)";
        return;
    }
    // The sizes are minimums, so the chosen configuration may have deeper channels or depth.
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                              GLX_DEPTH_SIZE, 16, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(dpy, DefaultScreen(dpy), attributes, &count);
    if (!configs || count == 0) {
        if (configs) XFree(configs);
        failure = "no pbuffer-capable GLX frame buffer configuration";
        return;
    }
    const int pbufferAttributes[] = {GLX_PBUFFER_WIDTH, width, GLX_PBUFFER_HEIGHT, height, None};
    pbuffer = glXCreatePbuffer(dpy, configs[0], pbufferAttributes);
    GLXContext ctx = glXCreateNewContext(dpy, configs[0], GLX_RGBA_TYPE, nullptr, True);
    XFree(configs);
    if (!pbuffer || !ctx) {
        // Only the context is freed here; a pbuffer that was made is already in its member and is
        // left to the destructor.
        if (ctx) glXDestroyContext(dpy, ctx);
        failure = "could not create the GLX pbuffer or context";
        return;
    }
    if (!glXMakeContextCurrent(dpy, pbuffer, pbuffer, ctx)) {
        glXDestroyContext(dpy, ctx);
        failure = "could not make the GLX context current";
        return;
    }
    // Set only once the context is current, so isValid() also means that GL calls can be made.
    context = ctx;
    glViewport(0, 0, width, height);
}

TGLTestContext::~TGLTestContext()
{
    Display* dpy = sharedDisplay();
    if (!dpy) return;
    if (context) {
        // A context that is still current is not destroyed until it is released, so it is released
        // first.
        glXMakeContextCurrent(dpy, None, None, nullptr);
        glXDestroyContext(dpy, static_cast<GLXContext>(context));
    }
    if (pbuffer) glXDestroyPbuffer(dpy, pbuffer);
}

void TGLTestContext::capture()
{
    glFinish();
    frame.assign(size_t(w) * size_t(h) * 4, 0);
    // Rows are packed without padding, as the offset in pixel() expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
}

TRgb TGLTestContext::pixel(int x, int y) const
{
    // Black for a position outside the frame, and for any position before the first capture().
    if (x < 0 || y < 0 || x >= w || y >= h || frame.empty()) return {};
    // Four bytes a pixel: with w = 100, pixel (3, 2) starts at byte (2 x 100 + 3) x 4 = 812.
    const uint8_t* p = frame.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
    return {p[0], p[1], p[2]};
}

std::vector<unsigned> TGLTestContext::takeErrors()
{
    std::vector<unsigned> errors;
    // The cap of 16 ends the loop if glGetError keeps reporting an error, as it may without a
    // current context.
    for (GLenum e = glGetError(); e != GL_NO_ERROR && errors.size() < 16; e = glGetError()) errors.push_back(e);
    return errors;
}

bool nearRgb(const TRgb& a, const TRgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string rgbText(const TRgb& c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void setUpViewerLight()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat none[] = {0, 0, 0, 1};
    const GLfloat full[] = {1, 1, 1, 1};
    // The last value, 0, makes this a direction rather than a place. GL transforms it by the
    // modelview matrix in force at the glLightfv call, so that matrix should be the identity for
    // the light to follow the view.
    const GLfloat towardViewer[] = {0, 0, 1, 0};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, full);
    glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    glLightfv(GL_LIGHT0, GL_POSITION, towardViewer);
    glEnable(GL_LIGHT0);
}

}  // namespace vornik::test

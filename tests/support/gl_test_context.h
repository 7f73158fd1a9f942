#pragma once
// An offscreen OpenGL context for tests that draw: a GLX pbuffer on the X
// display of the test run (Xvfb with Mesa's software renderer), made current
// for the lifetime of the object, with the frame read back for inspection.
//
// The display connection is opened once and stays open until the process
// ends: closing it unloads the GL driver, after which the leak checker can no
// longer tell the driver's own allocations from the program's.
#include <cstdint>
#include <string>
#include <vector>

namespace vornik::test {

struct TRgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Whether the colours differ by at most the tolerance in each channel.
bool nearRgb(const TRgb& a, const TRgb& b, int tolerance = 3);
// "(r, g, b)".
std::string rgbText(const TRgb& c);
// The fixed state the render manager sets up once, with a light for the
// pictures: depth test, colour material for front and back, one white light
// shining along the view direction, no ambient light.
void setUpViewerLight();

class TGLTestContext {
public:
    // Opens the display named by DISPLAY and makes a width x height RGBA
    // pbuffer with a depth buffer current; error() tells why when it failed.
    TGLTestContext(int width, int height);
    ~TGLTestContext();
    TGLTestContext(const TGLTestContext&) = delete;
    TGLTestContext& operator=(const TGLTestContext&) = delete;

    bool isValid() const { return context != nullptr; }
    const std::string& error() const { return failure; }
    int width() const { return w; }
    int height() const { return h; }

    // Reads the frame (glReadPixels, bottom row first) after glFinish.
    void capture();
    // A pixel of the last capture; x from the left, y from the bottom.
    TRgb pixel(int x, int y) const;
    // Every GL error pending, in the order GL reports them; clears them.
    static std::vector<unsigned> takeErrors();

private:
    void* context = nullptr;   // GLXContext
    unsigned long pbuffer = 0; // GLXPbuffer
    int w;
    int h;
    std::string failure;
    std::vector<uint8_t> frame;
};

}  // namespace vornik::test

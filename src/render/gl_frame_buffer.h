#pragma once
// TGLFrameBuffer: an off-screen render target, one GL frame buffer object
// with a depth render buffer and a colour render buffer or colour texture,
// multisampled when asked and possible. The frame-buffer method draws the
// windows into one and copies it to the window; the image export renders into
// its own and saves it as PNG.
// All calls need the GL context current.
#include <string>

class TLogContext;

// Gives the texture RGBA storage of width x height: multisampled with the
// samples, else one plain level read texel by texel. The bindings stay.
void allocColourTexture(unsigned texture, int width, int height, int samples);

class TGLFrameBuffer {
public:
    TGLFrameBuffer() = default;
    TGLFrameBuffer(const TGLFrameBuffer&) = delete;
    TGLFrameBuffer& operator=(const TGLFrameBuffer&) = delete;
    // Deletes nothing: the GL objects go by release, with the context current.
    ~TGLFrameBuffer() = default;

    // Builds the buffer of width x height with the samples (0: plain); on
    // success it is left bound as the draw frame buffer. A failed build
    // leaves no GL object behind. With sampledColour the colour goes into a
    // texture, which a program can read, where the driver allows.
    bool init(int newWidth, int newHeight, int samples, bool sampledColour = false);
    // Deletes the render buffers and the frame buffer; the size stays.
    void release();
    // Writes the colour content as a PNG file (rows from the top); with
    // alphaFromColour the pixels of the colour 0xRRGGBB get alpha 0 and all
    // others 255. False, with nothing written, without a frame buffer.
    bool exportPNG(const std::string& fileName, bool alphaFromColour, unsigned transparentColour);

    unsigned frameBufferName = 0;   // 0 when none
    unsigned depthBufferName = 0;
    unsigned colourBufferName = 0;
    unsigned colourTextureName = 0;   // the colour texture, 0 when the colour is in the buffer
    int colourSamples = 0;            // the samples of the colour texture, 0 for a plain one
    int width = 0;
    int height = 0;

private:
    bool generateNames(TLogContext* log);
    // Storage for the bound render buffer; answers the GL error (0 for none).
    unsigned allocStorage(unsigned format, bool multisampled, int samples) const;
    // The colour in its render buffer, attached with the depth buffer; false
    // when the frame buffer is not complete.
    bool buildColourBuffer(TLogContext* log, bool multisampled, int samples);
    // The colour in a texture (multisampled with samples > 0), attached with
    // the depth buffer; false, leaving no texture, when the driver refuses.
    bool buildColourTexture(int samples);
    // Attaches the depth buffer; the frame buffer's status.
    unsigned attachDepth() const;
};

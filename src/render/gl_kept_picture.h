#pragma once
// TGLKeptPicture: a copy of what a window last drew, taken from the frame it
// was drawn into. Where something drawn over the window goes away (a menu, a
// panel that changes), the copy is put back instead of drawing the window's
// content anew, which for a large model takes seconds. All calls need the GL
// context current and frame buffer objects.
class TGLKeptPicture {
public:
    TGLKeptPicture() = default;
    TGLKeptPicture(const TGLKeptPicture&) = delete;
    TGLKeptPicture& operator=(const TGLKeptPicture&) = delete;
    // Deletes nothing: the GL objects go by release, with the context current.
    ~TGLKeptPicture() = default;

    // Copies the rectangle (frame pixels, y from the bottom) of the frame
    // buffer being drawn into; false, keeping nothing, when it cannot.
    bool keep(int x, int y, int width, int height);
    // Puts the copy back at the rectangle; false when no copy of that size is
    // kept.
    bool restore(int x, int y, int width, int height);
    // Whether a copy of that size is kept.
    bool has(int width, int height) const { return kept && width == storeWidth && height == storeHeight; }
    // The copy no longer shows the window as it is.
    void forget() { kept = false; }
    // Deletes the GL objects.
    void release();

private:
    // A frame buffer of width x height to copy into; false when none can be made.
    bool ensureStore(int width, int height);

    unsigned frameBufferName = 0;
    unsigned colourTextureName = 0;
    int storeWidth = 0;
    int storeHeight = 0;
    bool kept = false;
};

#pragma once
// TGLBevel: the two-pixel 3D frame of edit windows, menu windows and docked
// panels, kept as a display list so that a frame costs one call. Owners build
// it again when it is dirty or their size changed, then call the list.
#include <cstdint>

// Draws the frame around (0, 0, width, height) as four line strips in the
// theme colours bevel0 to bevel3: the outer ring's bottom and left, its top
// and right, then the inner ring's bottom and left and its top and right.
void drawBevel(int width, int height);

class TGLBevel {
public:
    TGLBevel() = default;
    TGLBevel(const TGLBevel&) = delete;
    TGLBevel& operator=(const TGLBevel&) = delete;
    // The list is not deleted here: GL objects go only through release(),
    // which the window's releaseGL calls under the GL context guard.
    ~TGLBevel() = default;

    // Creates the list when there is none, compiles the frame for the size
    // into it, remembers the size and clears dirty.
    void build(int width, int height);
    // Whether the list must be compiled before it is called at this size.
    bool needsBuild(int width, int height) const;
    // Builds when needed, then calls the list.
    void draw(int width, int height);
    // Deletes the list; the next draw compiles it again.
    void release();

    uint32_t displayList = 0;   // 0 while there is none
    int32_t width = 0;
    int32_t height = 0;
    bool dirty = true;
};

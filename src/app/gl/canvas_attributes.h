#pragma once
// The buffers the program's OpenGL canvas asks of the display: 8 bits of
// each colour and of alpha, a double buffer and a 24-bit depth buffer. The
// anti-aliasing samples live in the frame buffer the frames are drawn into,
// not in the window's.
#include <wx/glcanvas.h>

constexpr int canvasColourBits = 8;
constexpr int canvasDepthBits = 24;

inline wxGLAttributes canvasAttributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults()
        .MinRGBA(canvasColourBits, canvasColourBits, canvasColourBits, canvasColourBits)
        .DoubleBuffer()
        .Depth(canvasDepthBits)
        .EndList();
    return attributes;
}

#pragma once
// Small services of the OpenGL layer: version comparison and the frame
// buffer support test.

class TLogContext;

// A version pair as one comparable number.
constexpr int glVersionMajorWeight = 10000;
int glVersionNumber(int major, int minor);

// True from GL 3.0 on or with GL_ARB_framebuffer_object; logs which.
bool isFBOSupported(int major, int minor, bool arbFrameBufferObject, TLogContext* log);

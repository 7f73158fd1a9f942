#pragma once
// The GL lock: code that releases GL objects outside a paint (closing files,
// dropping meshes) brackets the release with glContextAcquire/glContextRelease
// so that the main GL context is current. Nested calls on one thread only count.

// Installs the function that makes the main context current (the canvas does,
// once OpenGL is up); without one acquiring only counts.
void setGLContextMaker(void (*makeCurrent)());
void glContextAcquire();
void glContextRelease();

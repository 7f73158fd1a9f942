/*
 * Passes x, y, z and w as red, green, blue and alpha.
 */
#include "render/gl_colour.h"

#include <GL/glew.h>

#include "base/vec4f.h"

void glColour(const TVec4f& colour) { glColor4f(colour.x, colour.y, colour.z, colour.w); }

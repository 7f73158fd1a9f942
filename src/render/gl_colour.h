#pragma once
// The current OpenGL colour set from a colour of the theme or of the model.
class TVec4f;

void glColour(const TVec4f& colour);

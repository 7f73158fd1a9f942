#pragma once
// What every OpenGL-drawn menu window shares when it paints: a 2D projection
// in window pixels (y downward, half-pixel offset) with the render manager's
// cached switches set for flat drawing, and outline and quad helpers.
#include "base/rect.h"
#include "base/vec4f.h"

// Viewport and scissor to the window rect, cleared with the colour.
void beginMenuPaint(const TRect& winRect, const TVec4f& clearColour);
// The 2D projection over width x height and the flat drawing state;
// blending on or off as asked.
void setMenu2DState(int width, int height, bool blend);
void setMenuColour(const TVec4f& colour, float alpha);
// A closed line loop around the rect (window-local, y downward).
void drawMenuOutline(const TRect& r);
void drawMenuQuad(const TRect& r);
void drawMenuLine(int x1, int y1, int x2, int y2);
// Switches texturing, blending and the client arrays for lines and quads
// (off) or for icons and text (on).
void setMenuTexturing(bool on);

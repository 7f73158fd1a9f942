#pragma once
// The flat drawing of the session panel's items: a 2D projection over the
// edit area (y downward, origin at its top left corner, integer coordinates
// on pixel centres), boxes and outlines in theme colours.
#include "base/rect.h"
#include "base/vec4f.h"

class TFontFace;
struct TGuiColors;
struct TGuiFonts;
struct TGuiFontDef;

// The theme's colours, or the built-in defaults while there is no theme.
const TGuiColors& sesPanelColours();
// The face of a theme font role, prepared on first use; null without a theme
// or font manager.
TFontFace* sesPanelFont(TGuiFontDef TGuiFonts::*role);
// The line height of a face; 0 without one.
int sesPanelLineHeight(const TFontFace* face);

// Viewport and scissor to the panel area (canvas pixels), the 2D projection
// over it and the flat drawing state through the render manager's cache.
void beginSesPanelPaint(const TRect& area);
// Blending only when the colour is see-through; texturing off.
void setSesPanelFillState(const TVec4f& colour);
// Texturing and blending on (or off), client arrays off, for icons and text.
void setSesPanelTexturing(bool on);
// The rect's pixels filled, and a closed outline through its corner pixels.
void fillSesPanelRect(const TRect& r);
void outlineSesPanelRect(const TRect& r);
// The box every label and bar is drawn in: filled with the theme's info
// panel background and outlined with its border colour.
void drawSesPanelBox(const TRect& r);
// Vertices of 3 floats: the first loopCount as one closed loop, the following
// lineCount as separate segments (pairs).
void drawSesPanelLoop(const float* vertices, int count);
void drawSesPanelSegments(const float* vertices, int count);

#pragma once
// TEditAreaOverlay: what envMan asks of the one overlay that lies over the
// whole edit area (the session panel). Its class lives in a layer above the
// shell, which registers a creator with envMan; envMan owns the overlay,
// keeps its area equal to the edit area, draws it over the layout's windows
// and offers it the pointer events inside the edit area first.
struct TInputState;
class TRect;

class TEditAreaOverlay {
public:
    virtual ~TEditAreaOverlay() = default;

    // The edit area in canvas pixels, y from the bottom.
    virtual void setArea(const TRect& rect) = 0;
    // Draws what is flagged, inside the canvas paint with the GL context current.
    virtual void prepRender() = 0;
    // Flags everything for drawing; unless noRequest, shown parts ask for a redraw.
    virtual void invalidate(bool noRequest) = 0;
    // Flags what lies over the canvas rect for drawing without asking for a
    // redraw: a window below is being painted over it.
    virtual void flagRect(const TRect& rect) = 0;
    // A pointer event inside the area; the overlay sets its handled flag
    // when a part of it lies under the pointer.
    virtual void handleMouse(TInputState& event) = 0;
    virtual void themeApplied() = 0;
    // The GL context goes: textures and text caches are forgotten.
    virtual void releaseGL() = 0;
};

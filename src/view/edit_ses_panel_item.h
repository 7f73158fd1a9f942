#pragma once
// TEditSesPanelItem: one item of the session panel over the edit area. Each
// item listens to the hub by itself, decides from its notifications whether it
// is shown, and is laid out and drawn lazily: notifications only raise its
// needsLayout and needsDraw flags and ask for a redraw of its canvas rect.
#include "base/event_listener.h"
#include "base/rect.h"

struct TInputState;

class TEditSesPanelItem : public TEventListener {
public:
    // The item keeps a reference to the panel's area (canvas pixels, y from
    // the bottom), which outlives it; subscribes to the edit layout channel.
    explicit TEditSesPanelItem(const TRect& area);
    TEditSesPanelItem(const TEditSesPanelItem&) = delete;
    TEditSesPanelItem& operator=(const TEditSesPanelItem&) = delete;

    // A changed edit layout makes the item dirty; other channels do nothing.
    void onEvent(TEvent* event) override;
    virtual void layout() = 0;
    virtual void draw() = 0;
    // The pointer event's local position is (localX, localY), y downward from
    // the top of the edit area.
    virtual void onMouse(TInputState& event, int localX, int localY);
    virtual void onPointerLeft();
    virtual void onThemeApplied();
    // The GL context goes: the render manager frees its textures, so the
    // item forgets the ones it points to.
    virtual void releaseGL();

    // needsLayout and needsDraw, and a redraw when visible.
    void setDirty();
    // Asks envMan to repaint the item's canvas rect.
    void requestRedraw();
    // Nothing when unchanged; shown items are laid out at once so that the
    // redraw covers the new rect, hidden ones ask for their old rect.
    void setVisible(bool value, bool request);
    // The canvas rect from the local rect and the panel area.
    void updateCanvasRect();
    bool containsLocal(int x, int y) const;

    bool visible = true;
    bool needsDraw = true;
    bool needsLayout = true;
    TRect canvasRect;
    TRect localRect;   // x from the left, y from the top of the edit area

protected:
    int areaWidth() const { return area.width; }
    int areaHeight() const { return area.height; }

private:
    const TRect& area;   // the panel's, not owned
};

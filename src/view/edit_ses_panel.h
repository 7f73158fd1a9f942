#pragma once
// TEditSesPanel: the one overlay over the edit area that carries the session
// panel's items (step label, tab bar, document info, loading and notice
// labels, animation panel). envMan owns it, keeps its area equal to the edit
// area, draws it once per canvas paint and offers it the pointer events
// inside the edit area before the windows below.
#include <memory>
#include <vector>

#include "app/gl/edit_area_overlay.h"
#include "base/rect.h"

class TEditSesPanelItem;
struct TInputState;

class TEditSesPanel : public TEditAreaOverlay {
public:
    // Builds the items, hidden, and lays them out.
    TEditSesPanel();
    TEditSesPanel(const TEditSesPanel&) = delete;
    TEditSesPanel& operator=(const TEditSesPanel&) = delete;
    ~TEditSesPanel() override;

    // Deletes every item.
    void clear();
    // Lays out the visible items and flags every item for drawing.
    void layoutAll();
    // Draws the flagged items in list order (laying out the flagged ones
    // first); hidden items keep their draw flag until they are shown.
    void prepRender() override;
    // Flags every item for drawing; unless noRequest, visible ones ask for
    // their redraw.
    void invalidate(bool noRequest) override;
    // The same for the items whose canvas rect meets the rect.
    void invalidateRect(const TRect& rect);
    // Flags the items over the rect for drawing, asking for nothing: the
    // window below them is being painted now.
    void flagRect(const TRect& rect) override;
    // A pointer event inside the area: the item under it gets it and the
    // event is handled; the item left behind hears that the pointer left.
    void handleMouse(TInputState& event) override;
    // The first visible item whose rect holds the local point, or null.
    TEditSesPanelItem* hitTest(int x, int y) const;
    void themeApplied() override;
    // The GL context goes: every item forgets the textures it points to.
    void releaseGL() override;
    // The edit area in canvas pixels (y from the bottom); the items follow it
    // at their next layout.
    void setArea(const TRect& rect) override;
    const TRect& getArea() const { return area; }

    std::vector<std::unique_ptr<TEditSesPanelItem>> items;   // drawing and hit-test order
    TEditSesPanelItem* hotItem = nullptr;                    // not owned

private:
    TRect area;
};

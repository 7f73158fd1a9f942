#pragma once
// TMarkerDrawer: draws MARKER metas in OpenGL. A marker keeps its shape, its
// hot handle, its outline highlight and the name of its display list; drawing
// them, in the colours of the GUI theme, is the views' part, and they register
// their drawer once at start-up, so that the line model includes no OpenGL.
// Without a drawer a marker draws nothing and never owns a list.
class TVNKMarkerMetaLine;

class TMarkerDrawer {
public:
    // Draws the marker from its display list, rebuilt first when it is stale
    // or missing; with applyPosOri under the marker's placement.
    virtual void draw(TVNKMarkerMetaLine& marker, bool applyPosOri) = 0;
    // Deletes the marker's display list; its name becomes 0.
    virtual void release(TVNKMarkerMetaLine& marker) = 0;

protected:
    ~TMarkerDrawer() = default;
};

// Sets the drawer (one slot, filled at start-up; not owned).
void registerMarkerDrawer(TMarkerDrawer* drawer);
// The registered drawer; null without one.
TMarkerDrawer* markerDrawer();

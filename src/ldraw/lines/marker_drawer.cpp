#include "ldraw/lines/marker_drawer.h"

namespace {

// Filled at start-up, before any marker is drawn, and only read after.
TMarkerDrawer*& drawerSlot()
{
    static TMarkerDrawer* drawer = nullptr;
    return drawer;
}

}  // namespace

void registerMarkerDrawer(TMarkerDrawer* drawer) { drawerSlot() = drawer; }

TMarkerDrawer* markerDrawer() { return drawerSlot(); }

#include "ldraw/lines/marker_drawer.h"

#include "base/installed_slot.h"

namespace {

// Filled at start-up, before any marker is drawn.
TInstalledSlot<TMarkerDrawer*> installedDrawer;

}  // namespace

void registerMarkerDrawer(TMarkerDrawer* drawer) { installedDrawer.install(drawer); }

TMarkerDrawer* markerDrawer() { return installedDrawer.get(); }

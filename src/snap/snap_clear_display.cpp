// SNAP_CLEAR in the display walks: it draws nothing and hides the snap metas
// the walk meets after it (those written above it).
#include "ldraw/documents/ld_render_walk.h"
#include "snap/vnk_snap_clear_meta_line.h"

namespace {

constexpr int allIdsCleared = -1;

}  // namespace

void TVNKSnapClearMetaLine::pushClearedId(TGrowArray<int>& clearedIds) const
{
    if (idIndex >= 0) {
        clearedIds.add(idIndex);
    } else {
        clearedIds.insert(0, allIdsCleared);
    }
}

bool TVNKSnapClearMetaLine::render(TLDRenderWalk* helper, const TMatrix&, TLDrawColor*)
{
    if (helper) pushClearedId(helper->snapClearedIds);
    return true;
}

bool TVNKSnapClearMetaLine::pick(TPickRay&, TLDRenderWalk* helper)
{
    if (helper) pushClearedId(helper->snapClearedIds);
    return false;
}

bool TVNKSnapClearMetaLine::hitTestRegion(TPickRegion&, TLDRenderWalk* helper, const TMatrix*)
{
    if (helper && helper->showSnapInfo) pushClearedId(helper->snapClearedIds);
    return false;
}

// The snap metas in traversals: their hot kind, their dialogs and the filter
// by which cleared IDs and refused parent placements hide them.
#include <algorithm>

#include "base/matrix.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "library/snap_name_registry.h"
#include "snap/snap_placement.h"
#include "snap/vnk_snap_meta_line.h"
#include "snap/vnk_snap_scalable_meta_line.h"

namespace {

// The leading cleared ID that drops everything.
constexpr int allCleared = -1;

}  // namespace

int TVNKSnapMetaLine::getHotKind() const { return hkSnapMeta; }

bool TVNKSnapMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

bool TVNKSnapMetaLine::passesClearFilter(const TGrowArray<int>* clearedIds, const TMatrix*) const
{
    if (!hasIdParam() || !clearedIds || clearedIds->isEmpty()) return true;
    if ((*clearedIds)[0] == allCleared) return false;
    if (idIndex < 0) return true;
    // A clear in one file hides the metas of that name from the files it draws.
    return std::none_of(clearedIds->begin(), clearedIds->end(),
                        [this](int cleared) { return snapIdRegistry.sameName(cleared, idIndex); });
}

bool TVNKSnapScalableMetaLine::passesClearFilter(const TGrowArray<int>* clearedIds, const TMatrix* parent) const
{
    if (!TVNKSnapMetaLine::passesClearFilter(clearedIds, parent)) return false;
    TSnapPlacement placed;
    return !parent || calcPlacement(*parent, nullptr, placed);
}

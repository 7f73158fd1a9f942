// The snap metas in traversals: their hot kind, their dialogs and the filter
// by which cleared IDs and refused parent placements hide them.
#include <cmath>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "snap/vnk_snap_meta_line.h"
#include "snap/vnk_snap_scalable_meta_line.h"

namespace {

// The leading cleared ID that drops everything.
constexpr int allCleared = -1;
// Axis lengths closer than this count as equal.
constexpr double scaleTolerance = 1e-4;

enum TOriKind : int { okProper = 0, okMirrored = 1, okScaled = 2, okMirroredScaled = 3 };

bool near(double a, double b) { return std::fabs(a - b) < scaleTolerance; }

// Whether the radius rule of "ROnly" and "YandR" holds: X and Z unscaled or
// scaled alike.
bool radiusScaleAccepted(const TVec3d& lengths)
{
    return (near(lengths.x, 1) && near(lengths.z, 1)) || near(lengths.x, lengths.z);
}

bool scaleAccepted(int scaleKind, const TVec3d& lengths)
{
    switch (scaleKind) {
    case sskYOnly: return near(lengths.x, 1) && near(lengths.z, 1);
    case sskROnly: return near(lengths.y, 1) && radiusScaleAccepted(lengths);
    case sskYandR: return radiusScaleAccepted(lengths);
    default: return false;
    }
}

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
    return idIndex < 0 || clearedIds->indexOf(idIndex) < 0;
}

bool TVNKSnapScalableMetaLine::passesClearFilter(const TGrowArray<int>* clearedIds, const TMatrix* parent) const
{
    if (!TVNKSnapMetaLine::passesClearFilter(clearedIds, parent)) return false;
    if (!parent) return true;
    const int kind = parent->getOriKind();
    if (kind == okProper) return true;
    if ((kind == okMirrored || kind == okMirroredScaled) && mirrorKind == smkNone) return false;
    if (kind == okMirrored) return true;
    TMatrix placed;
    placed.setMul(placement, *parent);
    TVec3d lengths;
    placed.getRowLengths(lengths);
    return scaleAccepted(scaleKind, lengths);
}

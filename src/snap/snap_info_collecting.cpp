// What each snap meta adds to a snap info list: the placement of a shape
// under a mirrored or scaled parent, the items of the four shape kinds, the
// included metas of SNAP_INCL and the removals of SNAP_CLEAR.
#include <cmath>
#include <vector>

#include "base/logger.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_info_gen.h"
#include "snap/snap_info_list.h"
#include "snap/snap_placement.h"
#include "snap/vnk_snap_clear_meta_line.h"
#include "snap/vnk_snap_clp_meta_line.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_fgr_meta_line.h"
#include "snap/vnk_snap_gen_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"

namespace {

// Axis lengths closer than this count as equal.
constexpr double axisLengthTolerance = 1e-4;

bool sameScale(double a, double b) { return std::fabs(a - b) < axisLengthTolerance; }

// TMatrix::getOriKind of a parent placement.
enum TParentOriKind : int { pokProper = 0, pokMirrored, pokScaled, pokMirroredScaled };

// The offsets of the grid's cells, Z outermost, then Y, X innermost.
std::vector<TVec3d> gridCellOffsets(const TSnapGrid& grid)
{
    double start[3];
    grid.getStartOffsets(start[0], start[1], start[2]);
    std::vector<TVec3d> offsets;
    for (int k = 0; k < grid.count[2]; k++) {
        for (int j = 0; j < grid.count[1]; j++) {
            for (int i = 0; i < grid.count[0]; i++) {
                offsets.emplace_back(grid.step[0] * i + start[0], grid.step[1] * j + start[1],
                                     grid.step[2] * k + start[2]);
            }
        }
    }
    return offsets;
}

// Turns a frame that a mirrored parent would mirror back into a proper one:
// the local frame is mirrored along the axis the kind names.
bool correctMirror(int mirrorKind, TMatrix& local)
{
    switch (mirrorKind) {
    case smkCor:
    case smkCorX: local.mulScaleBA(-1, 1, 1); return true;
    case smkCorY: local.mulScaleBA(1, -1, 1); return true;
    case smkCorZ: local.mulScaleBA(1, 1, -1); return true;
    default: return false;
    }
}

// The radius follows a scale that is the same across the axis (X and Z).
bool scaleRadius(const TVec3d& lengths, TSnapPlacement& out)
{
    if (sameScale(lengths.x, 1) && sameScale(lengths.z, 1)) return true;
    if (!sameScale(lengths.x, lengths.z)) return false;
    out.radiusScaled = true;
    out.radiusFactor = lengths.x;
    return true;
}

// What the scale kind makes of the axis lengths of a scaled placement.
bool applyScaleKind(int scaleKind, const TVec3d& lengths, TSnapPlacement& out)
{
    switch (scaleKind) {
    case sskYOnly:
        if (!sameScale(lengths.x, 1) || !sameScale(lengths.z, 1)) return false;
        out.yScaled = true;
        out.yFactor = lengths.y;
        return true;
    case sskROnly: return sameScale(lengths.y, 1) && scaleRadius(lengths, out);
    case sskYandR:
        if (!sameScale(lengths.y, 1)) {
            out.yScaled = true;
            out.yFactor = lengths.y;
        }
        return scaleRadius(lengths, out);
    default: return false;
    }
}

// Makes the shape meta's item at every placement the meta accepts, scaled,
// into the list; the first refused placement ends it.
template <class TItem, class TMeta>
void addPlacedItems(const TMeta& meta, TSnapInfoList& list, const TMatrix& parent, const TSnapGrid* grid)
{
    std::vector<TVec3d> offsets;
    if (grid && grid->repeats()) offsets = gridCellOffsets(*grid);
    const int cells = offsets.empty() ? 1 : static_cast<int>(offsets.size());
    for (int cell = 0; cell < cells; cell++) {
        TSnapPlacement placed;
        if (!meta.calcPlacement(parent, offsets.empty() ? nullptr : &offsets[cell], placed)) return;
        auto* item = new TItem(meta, placed.matrix);
        item->applyScale(placed.yScaled, placed.radiusScaled, placed.yFactor, placed.radiusFactor);
        list.items.add(item);
    }
}

}  // namespace

bool TVNKSnapShapeMetaLine::calcPlacement(const TMatrix& parent, const TVec3d* gridOffset, TSnapPlacement& out) const
{
    out = TSnapPlacement();
    TMatrix local = placement;
    if (gridOffset) local.mulTranslateBA(gridOffset->x, gridOffset->y, gridOffset->z);
    const int oriKind = parent.getOriKind();
    const int metaId = getMetaId();
    // SNAP_INCL has no rules of its own: its included metas apply theirs.
    const bool scalable = metaId >= miSnapCyl && metaId <= miSnapGen;
    if (oriKind == pokProper || !scalable) {
        out.matrix.setMul(local, parent);
        return true;
    }
    const auto& shape = static_cast<const TVNKSnapScalableMetaLine&>(*this);
    if ((oriKind == pokMirrored || oriKind == pokMirroredScaled) && !correctMirror(shape.mirrorKind, local)) {
        return false;
    }
    out.matrix.setMul(local, parent);
    if (oriKind == pokMirrored) return true;
    TVec3d lengths;
    out.matrix.getRowLengths(lengths);
    if (!applyScaleKind(shape.scaleKind, lengths, out)) return false;
    if (out.yScaled || out.radiusScaled) out.matrix.orthonormalize();
    return true;
}

void TVNKSnapCylMetaLine::addToSnapInfo(TSnapInfoList& list, const TMatrix& parent)
{
    addPlacedItems<TSnapInfoCyl>(*this, list, parent, &grid);
}

void TVNKSnapClpMetaLine::addToSnapInfo(TSnapInfoList& list, const TMatrix& parent)
{
    addPlacedItems<TSnapInfoClp>(*this, list, parent, nullptr);
}

void TVNKSnapFgrMetaLine::addToSnapInfo(TSnapInfoList& list, const TMatrix& parent)
{
    addPlacedItems<TSnapInfoFgr>(*this, list, parent, nullptr);
}

void TVNKSnapGenMetaLine::addToSnapInfo(TSnapInfoList& list, const TMatrix& parent)
{
    addPlacedItems<TSnapInfoGen>(*this, list, parent, nullptr);
}

void TVNKSnapClearMetaLine::addToSnapInfo(TSnapInfoList& list, const TMatrix&)
{
    // The clear meta has no group.
    list.removeByIdOrGroup(idIndex, -1);
}

void TVNKSnapInclMetaLine::addToSnapInfo(TSnapInfoList& list, const TMatrix& parent)
{
    const TLDSubFile* target = getRefSubFile();
    // A target still being read belongs to its worker.
    if (!target || target->state == sfLoading) return;
    if (list.includePath.indexOf(this) >= 0) {
        logText(list.logContext, logLevelError, "Circular reference detected in SNAP_INCL usage.");
        return;
    }
    list.includePath.add(this);
    std::vector<TVec3d> offsets = grid.repeats() ? gridCellOffsets(grid) : std::vector<TVec3d>{TVec3d()};
    for (const TVec3d& offset : offsets) {
        TSnapPlacement cell;
        calcPlacement(parent, &offset, cell);
        // Only the snap metas written in the target itself count.
        for (int i = 0; i < target->lineCount; i++) {
            TLDLine* line = target->getLine(i);
            if (line->lineType == ltMeta) list.addMetaLine(line, cell.matrix);
        }
    }
    list.includePath.count--;
}

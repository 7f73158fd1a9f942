// SNAP_INCL in the display walks: the snap metas of the included file are
// drawn, bounded, picked and region-tested at every cell of the meta's grid.
// Each walk is guarded by the meta's expanding flag, so an include that leads
// back to itself ends there.
#include "base/pick_ray.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/vnk_snap_clear_meta_line.h"
#include "snap/vnk_snap_incl_meta_line.h"

namespace {

// The visibility bit of lines shown outside the edited sub-file.
constexpr uint8_t showBitPlain = 1;

// Sets the flag for the life of the walk; engaged is false when the flag was
// set already (the walk came round to the meta again).
class TExpandGuard {
public:
    explicit TExpandGuard(bool& flag) : flag(flag), engaged(!flag) { flag = true; }
    ~TExpandGuard()
    {
        if (engaged) flag = false;
    }
    TExpandGuard(const TExpandGuard&) = delete;
    TExpandGuard& operator=(const TExpandGuard&) = delete;

    bool& flag;
    const bool engaged;
};

TVNKSnapMetaLine* asSnapMeta(TLDLine* line)
{
    if (line->lineType != ltMeta || line->state != lsActive) return nullptr;
    const int kind = line->getMetaId();
    return kind >= miSnapClear && kind <= miSnapIncl ? static_cast<TVNKSnapMetaLine*>(line) : nullptr;
}

bool isHidden(const TLDLine* line, const TLDRenderWalk* helper)
{
    return line->hiddenMark() == helper->hiddenMark || !(line->showFlags & showBitPlain);
}

// Visits the target's snap metas from the last line to the first, each at
// every grid cell (Z outermost, X innermost) with the cell's matrix: the
// cell's offset, then the placement, then the parent when given. visit
// answers false to end the walk.
template <class Visit>
void walkCells(const TSnapGrid& grid, const TMatrix& placement, TLDSubFile& target, const TMatrix* parent,
               TGrowArray<int>& clearedIds, const TLDRenderWalk* hiddenTest, Visit visit)
{
    double start[3];
    grid.getStartOffsets(start[0], start[1], start[2]);
    const int clearedBefore = clearedIds.count;
    for (int i = target.lineCount - 1; i >= 0; i--) {
        TVNKSnapMetaLine* meta = asSnapMeta(target.getLine(i));
        if (!meta || (hiddenTest && isHidden(meta, hiddenTest))) continue;
        if (!meta->passesClearFilter(&clearedIds, nullptr)) continue;
        for (int z = 0; z < grid.count[2]; z++) {
            for (int y = 0; y < grid.count[1]; y++) {
                for (int x = 0; x < grid.count[0]; x++) {
                    TMatrix cell;
                    cell.mulTranslateAB(x * grid.step[0] + start[0], y * grid.step[1] + start[1],
                                        z * grid.step[2] + start[2]);
                    cell.setMul(cell, placement);
                    if (parent) cell.setMul(cell, *parent);
                    if (!visit(*meta, cell)) {
                        clearedIds.count = clearedBefore;
                        return;
                    }
                }
            }
        }
    }
    clearedIds.count = clearedBefore;
}

bool hasLines(const TLDSubFile* target) { return target && target->lineCount > 0; }

}  // namespace

bool TVNKSnapInclMetaLine::render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour)
{
    TLDSubFile* target = ref.subFile;
    if (!helper || !helper->showSnapInfo || !hasLines(target)) return true;
    TExpandGuard guard(expanding);
    if (!guard.engaged) return true;
    walkCells(grid, placement, *target, &posOri, helper->snapClearedIds, helper, [&](TVNKSnapMetaLine& meta, const TMatrix& cell) {
        meta.render(helper, cell, colour);
        return true;
    });
    return true;
}

bool TVNKSnapInclMetaLine::collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix* posOri, bool exact)
{
    TLDSubFile* target = ref.subFile;
    if (!hasLines(target)) return true;
    TExpandGuard guard(expanding);
    if (!guard.engaged) return true;
    // The bounds walk has no traversal of its own to keep the cleared IDs in.
    TGrowArray<int> clearedIds;
    bool complete = true;
    walkCells(grid, placement, *target, posOri, clearedIds, nullptr, [&](TVNKSnapMetaLine& meta, const TMatrix& cell) {
        if (auto* clear = dynamic_cast<TVNKSnapClearMetaLine*>(&meta)) {
            clear->pushClearedId(clearedIds);
        } else if (!meta.collectSnapInfo(box, path, &cell, exact)) {
            complete = false;
        }
        return true;
    });
    return complete;
}

bool TVNKSnapInclMetaLine::pick(TPickRay& ray, TLDRenderWalk* helper) { return pickSnapInfo(ray, helper); }

bool TVNKSnapInclMetaLine::pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper)
{
    TLDSubFile* target = ref.subFile;
    if (!helper || !hasLines(target)) return false;
    TExpandGuard guard(expanding);
    if (!guard.engaged) return false;
    bool hit = false;
    walkCells(grid, placement, *target, nullptr, helper->snapClearedIds, helper, [&](TVNKSnapMetaLine& meta, const TMatrix& cell) {
        ray.pushTransform(cell, true);
        if (meta.pickSnapInfo(ray, helper)) hit = true;
        ray.popTransform();
        return true;
    });
    return hit;
}

bool TVNKSnapInclMetaLine::hitTestRegion(TPickRegion& region, TLDRenderWalk* helper, const TMatrix* posOri)
{
    TLDSubFile* target = ref.subFile;
    if (!helper || !helper->showSnapInfo || !hasLines(target)) return false;
    TExpandGuard guard(expanding);
    if (!guard.engaged) return false;
    bool inside = false;
    walkCells(grid, placement, *target, posOri, helper->snapClearedIds, helper, [&](TVNKSnapMetaLine& meta, const TMatrix& cell) {
        inside = meta.hitTestRegion(region, helper, &cell);
        return !inside;
    });
    return inside;
}

bool TVNKSnapInclMetaLine::getBoundingBox(TBoundingBox*& box)
{
    // The included file may have changed since the last call.
    boundsDirty = true;
    return TVNKSnapShapeMetaLine::getBoundingBox(box);
}

bool TVNKSnapInclMetaLine::buildLocalBounds(TBoundingBox& box) const
{
    TLDSubFile* target = ref.subFile;
    if (!hasLines(target)) return false;
    TExpandGuard guard(expanding);
    if (!guard.engaged) return false;
    TGrowArray<int> clearedIds;
    box = TBoundingBox();
    // In the meta's own frame: the cells without its placement.
    walkCells(grid, TMatrix(), *target, nullptr, clearedIds, nullptr, [&](TVNKSnapMetaLine& meta, const TMatrix& cell) {
        if (auto* clear = dynamic_cast<TVNKSnapClearMetaLine*>(&meta)) {
            clear->pushClearedId(clearedIds);
        } else {
            meta.collectSnapInfo(box, nullptr, &cell, false);
        }
        return true;
    });
    return box.valid;
}

#include "snap/snap_info_list.h"

#include <memory>

#include "base/logger.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_info_gen.h"
#include "snap/vnk_snap_clp_meta_line.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_fgr_meta_line.h"
#include "snap/vnk_snap_gen_meta_line.h"
#include "snap/vnk_snap_shape_meta_line.h"

namespace {

// References nested deeper than this are not followed: no real part is built
// that deep, and a cycle the library let through must not recurse forever.
constexpr int maxReferenceDepth = 64;

// A sub-file still being read belongs to its worker thread.
bool readable(const TLDSubFile* subFile) { return subFile && subFile->state > sfLoading; }

bool isShapeMeta(int metaId) { return metaId > miSnapClear && metaId < miSnapIncl; }

// The meta's frame in its file; SNAP_CLEAR has none.
TMatrix snapMetaPlacement(const TVNKSnapMetaLine& meta)
{
    const auto* shape = dynamic_cast<const TVNKSnapShapeMetaLine*>(&meta);
    return shape ? shape->placement : TMatrix();
}

TSnapInfo* newItem(const TVNKSnapMetaLine& meta, const TMatrix& placement)
{
    if (const auto* cyl = dynamic_cast<const TVNKSnapCylMetaLine*>(&meta)) return new TSnapInfoCyl(*cyl, placement);
    if (const auto* clp = dynamic_cast<const TVNKSnapClpMetaLine*>(&meta)) return new TSnapInfoClp(*clp, placement);
    if (const auto* fgr = dynamic_cast<const TVNKSnapFgrMetaLine*>(&meta)) return new TSnapInfoFgr(*fgr, placement);
    if (const auto* gen = dynamic_cast<const TVNKSnapGenMetaLine*>(&meta)) return new TSnapInfoGen(*gen, placement);
    return nullptr;
}

}  // namespace

TSnapInfoList::~TSnapInfoList() { clear(ownsItems); }

void TSnapInfoList::clear(bool deleteItems)
{
    if (deleteItems) {
        for (TSnapInfo* item : items) delete item;
    }
    items.clear();
}

void TSnapInfoList::collect(TLDSubFile* subFile, const TMatrix& matrix) { collectLevel(subFile, matrix, 0); }

void TSnapInfoList::collectLevel(TLDSubFile* subFile, const TMatrix& matrix, int depth)
{
    if (!readable(subFile) || depth > maxReferenceDepth) return;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (!line || line->state != lsActive) continue;
        if (addMetaLine(line, matrix)) continue;
        TLDSubFile* used = line->isRef() ? line->getRefSubFile() : nullptr;
        const TMatrix* placement = used ? line->getPosOri() : nullptr;
        if (!placement) continue;
        TMatrix placed;
        placed.setMul(*placement, matrix);
        // A SNAP_CLEAR reaches only what its own sub-file gathered.
        TSnapInfoList below;
        below.includeGuard = includeGuard;
        below.collectLevel(used, placed, depth + 1);
        takeItems(below);
    }
}

bool TSnapInfoList::addMetaLine(TLDLine* line, const TMatrix& matrix)
{
    const int metaId = line ? line->getMetaId() : -1;
    if (metaId < miSnapClear || metaId > miSnapIncl || line->state != lsActive) return false;
    const auto* meta = dynamic_cast<const TVNKSnapMetaLine*>(line);
    if (!meta) return false;
    if (metaId == miSnapClear) {
        removeByIdOrGroup(meta->idIndex, -1);
    } else if (metaId == miSnapIncl) {
        addInclude(line, matrix);
    } else if (isShapeMeta(metaId)) {
        TMatrix placed;
        placed.setMul(snapMetaPlacement(*meta), matrix);
        if (TSnapInfo* item = newItem(*meta, placed)) items.add(item);
    }
    return true;
}

void TSnapInfoList::addInclude(TLDLine* line, const TMatrix& matrix)
{
    const auto* meta = dynamic_cast<const TVNKSnapMetaLine*>(line);
    TLDSubFile* target = line->getRefSubFile();
    if (!meta || !readable(target)) return;
    if (includeGuard == line) {
        logText(nullptr, logLevelError, "Circular reference detected in SNAP_INCL usage.");
        return;
    }
    const bool outermost = !includeGuard;
    if (outermost) includeGuard = line;
    TMatrix placed;
    placed.setMul(snapMetaPlacement(*meta), matrix);
    // Only the snap metas written in the target itself count.
    for (int i = 0; i < target->lineCount; i++) addMetaLine(target->getLine(i), placed);
    if (outermost) includeGuard = nullptr;
}

void TSnapInfoList::takeItems(TSnapInfoList& other)
{
    for (TSnapInfo* item : other.items) items.add(item);
    other.items.clear();
}

void TSnapInfoList::removeByIdOrGroup(int idIndex, int groupIndex)
{
    if (idIndex < 0 && groupIndex < 0) {
        clear(ownsItems);
        return;
    }
    int kept = 0;
    for (TSnapInfo* item : items) {
        const bool drop = (idIndex >= 0 && item->idIndex == idIndex) || (groupIndex >= 0 && item->groupIndex == groupIndex);
        if (!drop) {
            items[kept++] = item;
        } else if (ownsItems) {
            delete item;
        }
    }
    items.count = kept;
}

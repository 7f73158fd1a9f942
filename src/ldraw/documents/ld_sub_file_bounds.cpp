// The extent of a sub-file: the geometry its prepared mesh is built from for
// parts, the lines that report geometry for everything drawn through its
// references.
#include <algorithm>

#include "base/matrix.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/documents/sub_file_session_link.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

namespace {

// Where a placement matrix keeps its translation.
constexpr int translationX = 12;
constexpr int translationY = 13;
constexpr int translationZ = 14;

bool isGeometryLine(const TLDLine* line) { return line->lineType >= ltEdge && line->lineType <= ltCondLine; }

// The least and greatest coordinates of the points added, so that the box
// they are handed to once ends as one grown point by point would: a box
// recomputes its derived values whenever it grows, and a mesh's extent walks
// every point of a model.
struct TPointExtent {
    bool any = false;
    TVec3d lo;
    TVec3d hi;

    void add(const TVec3d& p)
    {
        if (!any) {
            lo = hi = p;
            any = true;
            return;
        }
        lo = TVec3d(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = TVec3d(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    // The points a geometry line puts into a mesh; the control points of a
    // conditional line are never drawn.
    void addGeometryPoints(const TLDLine* line, const TMatrix* matrix)
    {
        const auto* geo = static_cast<const TLDGeoLine*>(line);
        const int count = line->lineType == ltCondLine ? 2 : geo->pointCount;
        for (int k = 0; k < count; k++) {
            TVec3d point(geo->points[k].x, geo->points[k].y, geo->points[k].z);
            if (matrix) point.transform(*matrix);
            add(point);
        }
    }
    void addTo(TBoundingBox& box) const
    {
        if (!any) return;
        box.addPoint(lo);
        box.addPoint(hi);
    }
};

bool hasNoGeometry(const TLDSubFile* subFile)
{
    return subFile->state <= sfLoading || (subFile->state >= sfPrepFailed && subFile->state <= sfMissing);
}

// Whether what the sub-file adds to a walk may still change without an edit:
// a load ends once, and a failed preparation may be tried again.
bool mayStillChange(const TLDSubFile* subFile) { return subFile->state <= sfLoading || subFile->state == sfPrepFailed; }

// The extent of the mesh a part is prepared into: every point of its geometry
// lines and of the sub-files its references use, under their placements.
// Every point is transformed, so a turned part keeps a tight box. settled is
// cleared when a sub-file met may still change.
void addMeshExtent(const TLDSubFile* subFile, TPointExtent& box, const TMatrix* matrix,
                   TGrowArray<const TLDSubFile*>& path, bool& settled)
{
    if (mayStillChange(subFile)) settled = false;
    if (hasNoGeometry(subFile) || path.indexOf(subFile) >= 0) return;
    path.add(subFile);
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        if (isGeometryLine(line)) {
            box.addGeometryPoints(line, matrix);
            continue;
        }
        TLDSubFile* used = line->lineType == ltRef ? line->getRefSubFile() : nullptr;
        const TMatrix* own = used ? line->getPosOri() : nullptr;
        if (!own) continue;
        if (!mayEnter(path.count, used)) continue;
        TMatrix placed = *own;
        if (matrix) placed.setMul(*own, *matrix);
        addMeshExtent(used, box, &placed, path, settled);
    }
    path.count--;
}

TExtentStamp currentStamp()
{
    const int changes = libMan->changeCount.load();
    return {changes, changes - libMan->progressBatchCount.load()};
}

// The box of the content under the matrix, taken from the sub-file's cache
// for the matrix's rotation when it holds one: walk fills a box under a
// rotation alone, answers whether it is settled, and the translation is
// added after.
template <class Walk>
void cachedExtent(TLDSubFile* subFile, const TMatrix* matrix, TBoundingBox& box, Walk walk)
{
    TMatrix rotation = matrix ? *matrix : TMatrix();
    rotation[translationX] = rotation[translationY] = rotation[translationZ] = 0;
    if (!libMan) {
        walk(box, rotation);
    } else if (const TExtentStamp stamp = currentStamp(); !subFile->extentCache.find(rotation, stamp, box)) {
        // The counts are taken before the walk: a change made during it
        // leaves the box stale.
        const bool settled = walk(box, rotation);
        subFile->extentCache.store(rotation, stamp, settled, box);
    }
    if (!matrix || !box.valid) return;
    const TVec3d shift((*matrix)[translationX], (*matrix)[translationY], (*matrix)[translationZ]);
    box.setFromMinMax(box.min + shift, box.max + shift);
}

// The boxes of the active lines that report geometry, walked up to maxStep
// (0: all); with hiddenMark at 0 or above only lines visible in viewSubFile.
void addLineBoxes(TLDSubFile* subFile, TBoundingBox& box, const TMatrix* matrix, int maxStep, int hiddenMark,
                  const TLDSubFile* viewSubFile)
{
    const uint8_t shownBit = subFile == viewSubFile ? 2 : 1;
    TStepCounter steps(maxStep);
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        if (!steps.pass(line)) break;
        if (line->isStep() || !line->isHotTrackable()) continue;
        if (hiddenMark >= 0 && !(line->showFlags & shownBit)) continue;
        TBoundingBox lineBox;
        line->addToBoundingBox(lineBox, matrix);
        box.addBox(lineBox);
    }
}

}  // namespace

bool TLDSubFile::calcBoundingBox(TBoundingBox& box, const TMatrix* matrix, int maxStep, int hiddenMark,
                                 const TLDSubFile* viewSubFile)
{
    if (!dependenciesOk) checkDependencies();
    box = TBoundingBox();
    // Loading, failed and missing sub-files have no geometry of their own.
    if (hasNoGeometry(this)) return state > sfPrepping && dependenciesOk;
    // A path or spring part is drawn from what its handler builds of its metas.
    if (contentHandler && contentHandler->hasGeneratedGeometry()) {
        TBoundingBox own;
        const bool final = contentHandler->calcOwnBounds(own);
        if (own.valid && matrix) {
            box.setFromTransformedBox(own, *matrix);
        } else if (own.valid) {
            box = own;
        }
        return final;
    }
    if (hasPreparedMesh(this)) {
        cachedExtent(this, matrix, box, [this](TBoundingBox& out, const TMatrix& rotation) {
            TGrowArray<const TLDSubFile*> path;
            TPointExtent extent;
            bool settled = true;
            addMeshExtent(this, extent, &rotation, path, settled);
            extent.addTo(out);
            return settled;
        });
        if (session && TSubFileSessionLink::current()->editLevel(session) == slPart) {
            return collectSnapInfo(box, nullptr, matrix ? *matrix : TMatrix(), false);
        }
        return true;
    }
    if (!viewSubFile) viewSubFile = this;
    if (maxStep == 0 && hiddenMark < 0) {
        // The whole content, as every reference that descends here asks for it.
        // The line boxes do not tell what they met: never settled.
        cachedExtent(this, matrix, box, [this](TBoundingBox& out, const TMatrix& rotation) {
            addLineBoxes(this, out, &rotation, 0, -1, this);
            return false;
        });
    } else {
        addLineBoxes(this, box, matrix, maxStep, hiddenMark, viewSubFile);
    }
    return false;
}

// The extent of a sub-file: the geometry its prepared mesh is built from for
// parts, the lines that report geometry for everything drawn through its
// references.
#include <algorithm>
#include <unordered_map>
#include <vector>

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
    // The points a geometry line puts into a mesh, rotated by the matrix (its
    // translation is left to the caller); the control points of a
    // conditional line are never drawn.
    void addGeometryPoints(const TLDLine* line, const double* m)
    {
        const auto* geo = static_cast<const TLDGeoLine*>(line);
        const int count = line->lineType == ltCondLine ? 2 : geo->pointCount;
        for (int k = 0; k < count; k++) {
            const double x = geo->points[k].x, y = geo->points[k].y, z = geo->points[k].z;
            add(TVec3d(x * m[0] + y * m[4] + z * m[8], x * m[1] + y * m[5] + z * m[9],
                       x * m[2] + y * m[6] + z * m[10]));
        }
    }
    // The other extent moved by shift: the least and greatest of its points
    // moved each.
    void addShifted(const TPointExtent& other, const TVec3d& shift)
    {
        if (!other.any) return;
        add(other.lo + shift);
        add(other.hi + shift);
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

// Splits the translation off the matrix, which keeps the rest.
TVec3d takeTranslation(TMatrix& m)
{
    TVec3d shift;
    shift.setPosOf(m);
    m[translationX] = m[translationY] = m[translationZ] = 0;
    return shift;
}

// The extent of the mesh a part is prepared into under a rotation: every
// point of its geometry lines and of the sub-files its references use, under
// their placements. Every point is turned, so a turned part keeps a tight
// box. A sub-file used again under the same rotation, as a brick uses its
// stud, adds the extent its first walk found, moved to the new place,
// instead of walking its lines again; not when that walk was cut short by a
// loop or a tree too deep, which depend on the way there. Placements are
// affine: the rotation's last column is the identity's.
class TMeshExtentWalk {
public:
    // Cleared when a sub-file met may still change.
    bool settled = true;

    void add(const TLDSubFile* subFile, TPointExtent& box, const TMatrix& rotation)
    {
        if (mayStillChange(subFile)) settled = false;
        if (hasNoGeometry(subFile)) return;
        if (path.indexOf(subFile) >= 0) {
            cuts++;
            return;
        }
        path.add(subFile);
        for (int i = 0; i < subFile->lineCount; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->state != lsActive) continue;
            if (isGeometryLine(line)) {
                box.addGeometryPoints(line, rotation.m);
                continue;
            }
            TLDSubFile* used = line->lineType == ltRef ? line->getRefSubFile() : nullptr;
            const TMatrix* own = used ? line->getPosOri() : nullptr;
            if (!own) continue;
            if (!mayEnter(path.count, used)) {
                cuts++;
                continue;
            }
            TMatrix placed;
            placed.setMul(*own, rotation);
            addUsed(used, box, placed);
        }
        path.count--;
    }

private:
    struct TSeen {
        TMatrix rotation;
        TPointExtent extent;
    };

    static bool sameRotation(const TMatrix& a, const TMatrix& b)
    {
        for (int i : TMatrix::oriIndices) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

    const TPointExtent* find(const TLDSubFile* subFile, const TMatrix& rotation) const
    {
        const auto found = seen.find(subFile);
        if (found == seen.end()) return nullptr;
        for (const TSeen& entry : found->second) {
            if (sameRotation(entry.rotation, rotation)) return &entry.extent;
        }
        return nullptr;
    }

    void addUsed(const TLDSubFile* used, TPointExtent& box, TMatrix& placed)
    {
        const TVec3d shift = takeTranslation(placed);
        if (const TPointExtent* known = find(used, placed)) {
            box.addShifted(*known, shift);
            return;
        }
        const int cutsBefore = cuts;
        TPointExtent extent;
        add(used, extent, placed);
        if (cuts == cutsBefore) seen[used].push_back({placed, extent});
        box.addShifted(extent, shift);
    }

    TGrowArray<const TLDSubFile*> path;
    int cuts = 0;
    // The extents of the sub-files walked whole, under each rotation met.
    std::unordered_map<const TLDSubFile*, std::vector<TSeen>> seen;
};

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
    const TVec3d shift = takeTranslation(rotation);
    if (!libMan) {
        walk(box, rotation);
    } else if (const TExtentStamp stamp = currentStamp(); !subFile->extentCache.find(rotation, stamp, box)) {
        // The counts are taken before the walk: a change made during it
        // leaves the box stale.
        const bool settled = walk(box, rotation);
        subFile->extentCache.store(rotation, stamp, settled, box);
    }
    if (!matrix || !box.valid) return;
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
            TMeshExtentWalk walk;
            TPointExtent extent;
            walk.add(this, extent, rotation);
            extent.addTo(out);
            return walk.settled;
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

// The extent of a sub-file: the geometry its prepared mesh is built from for
// parts, the lines that report geometry for everything drawn through its
// references.
#include "base/matrix.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_line.h"

namespace {

bool isGeometryLine(const TLDLine* line) { return line->lineType >= ltEdge && line->lineType <= ltCondLine; }

// The points a geometry line puts into a mesh; the control points of a
// conditional line are never drawn.
void addGeometryPoints(const TLDLine* line, TBoundingBox& box, const TMatrix* matrix)
{
    const auto* geo = static_cast<const TLDGeoLine*>(line);
    const int count = line->lineType == ltCondLine ? 2 : geo->pointCount;
    for (int k = 0; k < count; k++) {
        TVec3d point(geo->points[k].x, geo->points[k].y, geo->points[k].z);
        if (matrix) point.transform(*matrix);
        box.addPoint(point);
    }
}

bool hasNoGeometry(const TLDSubFile* subFile)
{
    return subFile->state <= sfLoading || (subFile->state >= sfPrepFailed && subFile->state <= sfMissing);
}

// The extent of the mesh a part is prepared into: every point of its geometry
// lines and of the sub-files its references use, under their placements.
// Every point is transformed, so a turned part keeps a tight box.
void addMeshExtent(const TLDSubFile* subFile, TBoundingBox& box, const TMatrix* matrix,
                   TGrowArray<const TLDSubFile*>& path)
{
    if (hasNoGeometry(subFile) || path.indexOf(subFile) >= 0) return;
    path.add(subFile);
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        if (isGeometryLine(line)) {
            addGeometryPoints(line, box, matrix);
            continue;
        }
        TLDSubFile* used = line->lineType == ltRef ? line->getRefSubFile() : nullptr;
        const TMatrix* own = used ? line->getPosOri() : nullptr;
        if (!own) continue;
        TMatrix placed = *own;
        if (matrix) placed.setMul(*own, *matrix);
        addMeshExtent(used, box, &placed, path);
    }
    path.count--;
}

}  // namespace

bool TLDSubFile::calcBoundingBox(TBoundingBox& box, const TMatrix* matrix, int maxStep, int hiddenMark,
                                 const TLDSubFile* viewSubFile)
{
    if (!dependenciesOk) checkDependencies();
    box = TBoundingBox();
    // Loading, failed and missing sub-files have no geometry of their own.
    if (hasNoGeometry(this)) return state > sfPrepping && dependenciesOk;
    if (hasPreparedMesh(this)) {
        TGrowArray<const TLDSubFile*> path;
        addMeshExtent(this, box, matrix, path);
        if (session && session->editLevel == slPart) return collectSnapInfo(box, nullptr, matrix ? *matrix : TMatrix(), false);
        return true;
    }
    if (!viewSubFile) viewSubFile = this;
    const uint8_t shownBit = this == viewSubFile ? 2 : 1;
    TStepCounter steps(maxStep);
    for (int i = 0; i < lineCount; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        if (!steps.pass(line)) break;
        if (line->isStep() || !line->isHotTrackable()) continue;
        if (hiddenMark >= 0 && !(line->showFlags & shownBit)) continue;
        TBoundingBox lineBox;
        line->addToBoundingBox(lineBox, matrix);
        box.addBox(lineBox);
    }
    return false;
}

// The handles of a PATH_POINT: the geometry they are placed by, which sides
// have one, their box, the ray pick and the region test.
#include "flex/path_point_handles.h"

#include <cmath>

#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "flex/path.h"
#include "flex/vnk_path_point_meta_line.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/hot_kind.h"

namespace {

// The circle's vertex spacing, in degrees, and the radii below which the
// coarser spacings apply.
constexpr double smallCircleRadius = 10;
constexpr double mediumCircleRadius = 50;
constexpr int fullTurnDegrees = 360;
// Each step has to divide 360 evenly, as the vertex count is an integer division: 45 gives 8
// vertices, 15 gives 24 and 5 gives 72.
constexpr int smallCircleStep = 45;
constexpr int mediumCircleStep = 15;
constexpr int largeCircleStep = 5;

TVec3f handlePointF(const TVec3d& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

TVec3d handlePointD(const TVec3f& v) { return {v.x, v.y, v.z}; }

bool isZyCircle(int cirDir) { return cirDir == pcdZyCW || cirDir == pcdZyCCW; }

TPath* pathOf(const TLDSubFile* subFile)
{
    // The cast also gives null for a missing handler or one that is not a path.
    return subFile ? dynamic_cast<TPath*>(subFile->contentHandler.get()) : nullptr;
}

}  // namespace

bool isPathPointControlHandle(int id) { return id == pphPrevControl || id == pphNextControl; }

bool isPathPointRadiusHandle(int id) { return id >= pphRadiusFirst && id <= pphRadiusLast; }

int pathCircleVertexCount(double radius)
{
    // The limits are exclusive: a radius of exactly 10 already takes the 15 degree step, one of
    // exactly 50 the 5 degree step.
    const int step = radius < smallCircleRadius    ? smallCircleStep
                     : radius < mediumCircleRadius ? mediumCircleStep
                                                   : largeCircleStep;
    return fullTurnDegrees / step;
}

TVec3d pathRadiusHandleAxis(int id, int cirDir)
{
    // 7010 and 7012 lie on the negative and positive in-plane axis, 7011 and
    // 7013 on -Y and +Y.
    const int k = id - pphRadiusFirst;
    const double u = k == 0 ? -1 : k == 2 ? 1 : 0;
    const double t = k == 1 ? -1 : k == 3 ? 1 : 0;
    // The in-plane axis is Z on a ZY circle and X otherwise. For 7012, k is 2, so u = 1 and t = 0,
    // which gives +Z or +X.
    return isZyCircle(cirDir) ? TVec3d(0, t, u) : TVec3d(u, t, 0);
}

// std::round takes ties away from zero, so a value and its negative round to mirrored results.
double roundToHalfUnit(double value) { return std::round(value / pathPointValueStep) * pathPointValueStep; }

bool pathHandlesShown(const TLDRenderWalk* walk, const TLDSubFile* owner)
{
    // Handles need a session view; a walk through another sub-file shows them only when it tracks
    // nested items.
    return walk && owner && walk->sessionView && (walk->subFile == owner || walk->nestedTracking);
}

// ---- the point's geometry ----

const TPathPointGeometry& TVNKPathPointMetaLine::getGeometry()
{
    // The reference returned is to the member itself, so a later recalculation changes what the
    // caller sees through it.
    if (!geometryDirty) return geometry;
    TVNKPathPointMetaLine* prev = nullptr;
    TVNKPathPointMetaLine* next = nullptr;
    bool looped = false;
    TPath* path = pathOf(subFile);
    // Without readable lists the point is placed on its own until they are.
    const bool known = path && path->getNeighbourPoints(*this, prev, next, looped);
    const TPathCurvePoint self{props, posOri};
    const TPathCurvePoint before{prev ? prev->props : TPathPointProps(), prev ? prev->posOri : TMatrix()};
    const TPathCurvePoint after{next ? next->props : TPathPointProps(), next ? next->posOri : TMatrix()};
    geometry.calc(self, prev ? &before : nullptr, next ? &after : nullptr);
    // On a looped path both sides exist, even where no neighbour was returned.
    inSide = looped || prev;
    outSide = looped || next;
    // If the neighbours could not be read, the flag stays set and every call calculates again
    // until they can.
    if (known) geometryDirty = false;
    // The display lists and the box are derived from the geometry, so both are outdated now.
    handlesDirty = true;
    boxDirty = true;
    return geometry;
}

// This and hasOutSide return what the last getGeometry found and do not refresh it, so after a
// change getGeometry has to run first.
bool TVNKPathPointMetaLine::hasInSide() const { return inSide; }

bool TVNKPathPointMetaLine::hasOutSide() const { return outSide; }

void TVNKPathPointMetaLine::onPointChanged()
{
    geometryDirty = true;
    handlesDirty = true;
    boxDirty = true;
    // The neighbours' tangents and sides follow this point.
    TVNKPathPointMetaLine* prev = nullptr;
    TVNKPathPointMetaLine* next = nullptr;
    bool looped = false;
    TPath* path = pathOf(subFile);
    // Without a path or readable neighbours only this point is marked.
    if (!path || !path->getNeighbourPoints(*this, prev, next, looped)) return;
    for (TVNKPathPointMetaLine* neighbour : {prev, next}) {
        if (!neighbour) continue;
        // Neighbours are only marked, not recalculated; each catches up at its own next
        // getGeometry.
        neighbour->geometryDirty = true;
        neighbour->handlesDirty = true;
        neighbour->boxDirty = true;
    }
}

bool TVNKPathPointMetaLine::handlePosition(int id, TVec3d& out)
{
    // Called before the sides are tested, since it also updates inSide and outSide. The position
    // given out is in the point's frame, and out stays untouched when the result is false.
    const TPathPointGeometry& g = getGeometry();
    if (id == pphPrevControl && inSide) {
        out = g.inControl;
        return true;
    }
    if (id == pphNextControl && outSide) {
        out = g.outControl;
        return true;
    }
    if (isPathPointRadiusHandle(id) && props.type == pptCircle) {
        out = handlePointD(g.radiusHandles[id - pphRadiusFirst]);
        return true;
    }
    return false;
}

// ---- box ----

TBoundingBox TVNKPathPointMetaLine::localHandleBox()
{
    const TPathPointGeometry& g = getGeometry();
    TBoundingBox local;
    // Two opposite corners are enough to enclose the whole axis cross.
    local.addPoint(TVec3d(-pathPointCrossHalf, -pathPointCrossHalf, -pathPointCrossHalf));
    local.addPoint(TVec3d(pathPointCrossHalf, pathPointCrossHalf, pathPointCrossHalf));
    // A control point's sphere reaches out beyond it.
    auto addControl = [&](const TVec3d& control) {
        // The control point is pushed outwards along its own direction from the origin, by a full
        // sphere diameter.
        local.addPoint(control + control.normalized() * pathPointSphereDiameter);
    };
    if (inSide) addControl(g.inControl);
    if (outSide) addControl(g.outControl);
    if (props.type == pptCircle) {
        // Reaches from the centre past the radius handles and their spheres. The circle adds
        // extent in its own plane only; across it the box keeps the depth of the cross.
        const double d = props.cirR + TPathPointGeometry::handleOffset + pathPointSphereDiameter;
        if (isZyCircle(props.cirDir)) {
            local.addPoint(TVec3d(0, -d, -d));
            local.addPoint(TVec3d(0, d, d));
        } else {
            local.addPoint(TVec3d(-d, -d, 0));
            local.addPoint(TVec3d(d, d, 0));
        }
    }
    return local;
}

bool TVNKPathPointMetaLine::getBoundingBox(TBoundingBox*& out)
{
    // Has to run before boxDirty is read, because a recalculation sets that flag.
    getGeometry();
    if (boxDirty) {
        box.setFromTransformedBox(localHandleBox(), posOri);
        boxDirty = false;
    }
    // The caller gets a pointer to the member box, which this line keeps and refills when it is
    // outdated.
    out = &box;
    return true;
}

bool TVNKPathPointMetaLine::addToBoundingBox(TBoundingBox& target, const TMatrix* matrix)
{
    TMatrix m = posOri;
    // The handles go through the point's own placement first and then through the given matrix.
    if (matrix) m.setMul(posOri, *matrix);
    // The target is emptied first, so the result is this point's box alone, not a union with what
    // it held. The cached box is not used, as it does not include the matrix.
    target = TBoundingBox();
    target.addTransformedBox(localHandleBox(), m);
    return true;
}

// Drops only the box; the geometry and the display lists stay valid.
void TVNKPathPointMetaLine::invalidateCache() { boxDirty = true; }

// ---- picking ----

bool TVNKPathPointMetaLine::pick(TPickRay& ray, TLDRenderWalk* helper)
{
    TBoundingBox* bounds = nullptr;
    getBoundingBox(bounds);
    // A cheap rejection before the shapes are tested, which is why the box must enclose every
    // sphere and line that can be picked.
    if (!bounds->rayTest(ray)) return false;
    // Handles are offered only where the point itself is the hot item.
    TLDLine* last = helper && helper->lineStack.count > 0 ? helper->lineStack[helper->lineStack.count - 1] : this;
    const bool own = last == this;
    const int kind = own ? hkPathPoint : last->getHotKind();
    const TPathPointGeometry& g = getGeometry();
    // From here to popTransform the tests work in the point's frame. There must be no return in
    // between, or the ray would keep the transform.
    ray.pushTransform(posOri, true);
    bool hit = false;
    auto handle = [&](const TVec3d& at, const TVec3d* lineFrom, int id) {
        const TVec3f position = handlePointF(at);
        // Under another line each handle reports itself as the plain point, so no single handle
        // can be grabbed there.
        const int reported = own ? id : pphPoint;
        if (ray.pickShapeAt(handleSphere, position, kind, last, reported)) {
            hit = true;
        } else if (lineFrom) {
            // The line is tried only when the sphere was missed and reports the same handle. The
            // call stands left of the || so that it runs even after an earlier handle was hit.
            hit = ray.pickSegment(handlePointF(*lineFrom), position, pathPointLineTolerance, kind, last, reported) || hit;
        }
    };
    // The line is the one drawn, from the handle anchor: on a bezier point the
    // arm of the cross between the origin and the anchor stays the point's.
    if (inSide) handle(g.inControl, &g.inAnchor, pphPrevControl);
    if (outSide) handle(g.outControl, &g.outAnchor, pphNextControl);
    if (props.type == pptCircle) {
        for (int i = 0; i < pathPointRadiusHandleCount; i++) handle(handlePointD(g.radiusHandles[i]), nullptr, pphRadiusFirst + i);
    }
    // Origin and cross count only when no handle was hit, so a handle wins even where an arm of
    // the cross lies in front of it.
    if (!hit) {
        hit = ray.pickShapeAt(originSphere, TVec3f(0, 0, 0), kind, last, pphPoint);
        // Three segments here are the same six end points that hitTestRegion tests one by one.
        hit = ray.pickSegments(crossPoints, 3, pathPointLineTolerance, kind, last, pphPoint) || hit;
    }
    ray.popTransform();
    return hit;
}

bool TVNKPathPointMetaLine::hitTestRegion(TPickRegion& region, TLDRenderWalk*, const TMatrix* matrix)
{
    if (region.snapInfoOnly) return false;
    const TPathPointGeometry& g = getGeometry();
    TMatrix m = posOri;
    if (matrix) m.setMul(posOri, *matrix);
    region.pushTransform(m);
    // One point inside is enough, so each later test is skipped once an earlier one has succeeded.
    // Lines that merely cross the region without an end point in it do not count.
    bool inside = region.containsAnyPoint(crossPoints, 6);
    if (!inside && inSide) inside = region.containsPointD(g.inControl, pathPointRegionMargin);
    if (!inside && outSide) inside = region.containsPointD(g.outControl, pathPointRegionMargin);
    if (!inside && props.type == pptCircle) {
        for (int i = 0; i < pathPointRadiusHandleCount && !inside; i++) {
            inside = region.containsPoint(g.radiusHandles[i], pathPointRegionMargin);
        }
    }
    // Reached on every path after the push, as the loop and tests above end through the flag and
    // not by returning.
    region.popTransform(false);
    return inside;
}

bool TVNKPathPointMetaLine::render(TLDRenderWalk* helper, const TMatrix& placement, TLDrawColor*)
{
    // Nothing is drawn here: the point is queued with its placement as a custom item. The result
    // is true even when the handles are not shown.
    if (pathHandlesShown(helper, subFile)) helper->addCustomItem(this, &placement);
    return true;
}

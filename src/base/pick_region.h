#pragma once
// TPickRegion: the region (frustum) of a rubber-band selection. The creator
// builds the world-space plane set from the eight corners of the dragged
// rectangle at two depths; the caller walks its scene pushing each placement,
// and the region is moved into a pushed space only when a test needs it.
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/vec3f.h"

class TBoundingBox;

// Six planes, each a point and a unit normal; a point is inside when, for
// every plane, (point - plane point) . normal is below the margin.
struct TPickPlaneSet {
    TVec3f points[6];
    TVec3f normals[6];
};

class TPickRegion {
public:
    // The planes of a frustum given by its near rectangle c0..c3 and its far
    // rectangle c4..c7.
    static void buildFrustumPlanes(TPickPlaneSet& out, const TVec3f* corners);

    // Starts the region with its world-space plane set (entry 0).
    void setWorldPlanes(const TPickPlaneSet& planes);
    void pushTransform(const TMatrix& posOri);
    void popTransform(bool all);
    int transformCount() const { return transforms.count; }

    bool containsPoint(const TVec3f& point, double margin);
    bool containsPointD(const TVec3d& point, double margin);
    // True at the first of count points from start that lies inside.
    bool containsAnyPoint(const TVec3f* points, int count, int start = 0);
    // The same over points stride bytes apart, from point start on.
    bool containsAnyPointStrided(const void* points, int stride, int start, int count);
    // True when the box lies certainly outside: with sphereFirst when its
    // bounding sphere is not inside with the radius as margin, else when all
    // eight corners are on the outer side of one plane.
    bool excludesBox(const TBoundingBox& box, bool sphereFirst);

    TGrowArray<TMatrix> transforms;         // accumulated local-to-world matrices
    TGrowArray<TPickPlaneSet> planeSets;    // entry k + 1 belongs to transform k
    bool stale = false;                     // the top transform's planes are not built yet
    bool snapInfoOnly = false;              // restricts the selection to snap metas

private:
    // Builds the plane set of the top transform when stale; false without planes.
    bool ensurePlanes();
    const TPickPlaneSet& topPlanes() const { return planeSets[planeSets.count - 1]; }
};

#pragma once
// The handles a PATH_POINT shows while its path part is edited, in the
// point's own frame: an axis cross at the origin, a control point on each
// side that exists (the line from the side's handle anchor to it), and on a
// circle point the circle with four radius handles standing out 15 units on
// its in-plane axes and on Y. Dragging a control point sets its distance,
// dragging a radius handle the radius.
#include "base/vec3d.h"

class TLDRenderWalk;
class TLDSubFile;

// The hot ids of the handles; 0 is the point itself (its origin and cross).
enum TPathPointHandleId : int {
    pphPoint = 0,
    pphPrevControl = 7000,
    pphNextControl = 7001,
    pphRadiusFirst = 7010,   // the negative in-plane axis, -Y, the positive in-plane axis, +Y
    pphRadiusLast = 7013
};

constexpr int pathPointRadiusHandleCount = 4;
// Half the length of each arm of the axis cross.
constexpr float pathPointCrossHalf = 15.0f;
// The spheres of the handles and of the origin.
constexpr double pathPointSphereDiameter = 2.5;
constexpr int pathPointSphereSegments = 8;
// How near a ray must pass a handle line to hit it.
constexpr double pathPointLineTolerance = 1.5;
// The margin of a handle position in a region test.
constexpr double pathPointRegionMargin = 2.5;
// Drags and hot keys move the values in half units.
constexpr double pathPointValueStep = 0.5;

bool isPathPointControlHandle(int id);
bool isPathPointRadiusHandle(int id);

// The number of vertices the circle of the radius is drawn with: one every
// 45 degrees below 10, every 15 below 50, else every 5.
int pathCircleVertexCount(double radius);

// The direction a radius handle is dragged along, in the point's frame.
TVec3d pathRadiusHandleAxis(int id, int cirDir);

// Rounded to the nearest half unit.
double roundToHalfUnit(double value);

// Whether the walk shows the handles of the metas of the sub-file: in a view
// of an editing session that shows the path part itself, or while nested
// editing reaches into it.
bool pathHandlesShown(const TLDRenderWalk* walk, const TLDSubFile* owner);

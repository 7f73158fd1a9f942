#pragma once
// The geometry one point of a path derives from its own values and from its
// neighbours, all in the point's local frame (a local point p lies at
// p x posOri in the model):
// - a bezier point: the curve passes its origin along its -Y axis, with its
//   control points prevCPDist above and nextCPDist below;
// - a circle point: the curve wraps around the circle of radius cirR about
//   its origin, in the plane and winding of cirDir, and meets it where the
//   lines from and to the neighbours touch it (tangent points, with their
//   angles on the circle).
// Frames along a path have their -Y axis along the path.
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/vec3f.h"
#include "flex/path_point_props.h"

// One point of a path as the geometry reads it: the PATH_POINT's values and
// placement.
struct TPathCurvePoint {
    TPathPointProps props;
    TMatrix posOri;

    bool isCircle() const { return props.type == pptCircle; }
};

// The plane and winding of a circle direction. The angle of a direction in
// the plane is the right-handed turn about the normal that takes ref onto it;
// at ref (angle 0) the path runs along -Y. Clockwise circles are travelled
// with rising angles, counter-clockwise ones with falling angles. An unknown
// direction has zero vectors.
struct TPathCircleTerms {
    TVec3d normal;
    TVec3d ref;
    bool counterClockwise = false;
};
TPathCircleTerms pathCircleTerms(int cirDir);

// The neighbours of the point at index in a path of count points; -1 for none.
struct TPathNeighbours {
    int prev = -1;
    int next = -1;
};
TPathNeighbours pathNeighbours(int index, int count, bool looped);

// Where the curve meets a circle point on one side.
struct TPathTangent {
    TVec3d point;    // on the circle
    TVec3d control;  // the Bezier control point leading away from it
    double angle = 0;
};

// The tangent from another point to the circle of a circle point. relative is
// the other point's frame in the circle point's frame; incoming when the other
// point comes first. False when the other point lies on or inside the circle
// (seen in the circle's plane).
bool tangentPointToCircle(const TMatrix& relative, const TPathCurvePoint& circle, bool incoming,
                          TPathTangent& out);
// The tangent between circle points a (before) and b (after): on a (onB
// clear, in a's frame) or on b (onB set, in b's frame). False for nested
// circles, and for circles wound against each other that overlap.
bool tangentCircleToCircle(const TPathCurvePoint& a, const TPathCurvePoint& b, bool onB,
                           TPathTangent& out);

// Which side of a point a frame is asked for (TPathPointGeometry::frameAt).
constexpr double pathFrameIncoming = -1;
constexpr double pathFrameReference = 0;
constexpr double pathFrameOutgoing = 1;

// The derived geometry of one point.
class TPathPointGeometry {
public:
    // Recomputes everything from the point and its neighbours (null for none).
    void calc(const TPathCurvePoint& point, const TPathCurvePoint* prev, const TPathCurvePoint* next);

    // The orientation on the incoming side (t <= -1), the outgoing side
    // (t >= 1) or at the reference direction (in between): the side's roll
    // about -Y turned to the side's angle on the circle. With modelAxes the
    // point's own orientation is applied last.
    TMatrix frameAt(const TPathCurvePoint& point, double t, bool modelAxes) const;

    TVec3d inTangent;
    TVec3d inControl;
    TVec3d inAnchor;
    double inAngle = 0;
    TVec3d outTangent;
    TVec3d outControl;
    TVec3d outAnchor;
    double outAngle = 0;
    // The four radius handles of a circle point.
    TVec3f radiusHandles[4];
    // A circle side whose neighbour gives no tangent; it holds zeros.
    bool inFailed = false;
    bool outFailed = false;

    // How far the handle anchors of a bezier point and the radius handles
    // stand out.
    static constexpr double handleOffset = 15;
};

// The roll of a point's side: a turn about -Y by the degrees.
TMatrix pathRoll(double degrees);
// A right-handed turn of the angle (radians) about the unit axis.
TMatrix pathRotation(const TVec3d& axis, double angle);
// The rotation between the orientations a and b at t (0..1) along the shorter arc.
TMatrix pathSlerp(const TMatrix& a, const TMatrix& b, double t);
// p in the model: p x m, with m's position.
TVec3d pathToModel(const TVec3d& p, const TMatrix& m);
// Row 0 to 2 of a frame (its X, Y and Z axis), or 3 (its position).
TVec3d pathFrameRow(const TMatrix& m, int row);
// The orientation part of m, without its position.
TMatrix pathOrientation(const TMatrix& m);

/*
 * Derives where a path meets each of its points, and with which frames, from the point's values
 * and its neighbours. TPathPointGeometry::calc works in the point's local frame: a bezier point
 * needs its own values alone, while each side of a circle point goes through one of the two
 * tangent functions. frameAt reads the angles calc stored, so calc has to run first, and again
 * after the point or a neighbour changes. Vectors are rows, so the left factor of a product
 * applies first.
 */
#include "flex/path_curve.h"

#include <cmath>
#include <numbers>

#include "base/number_helpers.h"
#include "base/quat.h"

namespace {

constexpr double curvePi = std::numbers::pi;

TVec3d positionOf(const TMatrix& m)
{
    return pathFrameRow(m, 3);
}

// v turned by the orientation part of m (a row vector times m).
TVec3d turned(const TVec3d& v, const TMatrix& m)
{
    TVec3d out = v;
    out.rotate(m);
    return out;
}

TVec3d inPlane(const TVec3d& v, const TVec3d& normal)
{
    return v - normal * v.dot(normal);
}

// The right-handed angle about the normal from ref to the direction.
double angleInPlane(const TPathCircleTerms& terms, const TVec3d& direction)
{
    return std::atan2(terms.ref.cross(direction).dot(terms.normal), terms.ref.dot(direction));
}

// One correction is enough here: a tangent angle is an atan2 result within pi of zero plus a turn
// smaller than pi, so it stays within 2 pi. For example, 200 degrees becomes -160.
double wrapToPi(double angle)
{
    if (angle > curvePi) return angle - 2 * curvePi;
    if (angle < -curvePi) return angle + 2 * curvePi;
    return angle;
}

// The unit direction from a to b, or zero when they coincide.
TVec3d directionTo(const TVec3d& from, const TVec3d& to)
{
    return (to - from).normalized();
}

}  // namespace

TMatrix pathRotation(const TVec3d& axis, double angle)
{
    TMatrix out;
    // A circle without a direction has no axis: it does not turn.
    if (axis.dot(axis) > 0) out.setRotate(false, angle, axis.x, axis.y, axis.z);
    return out;
}

TMatrix pathRoll(double degrees)
{
    return pathRotation({0, -1, 0}, degrees * curvePi / 180);
}

TMatrix pathSlerp(const TMatrix& a, const TMatrix& b, double t)
{
    TQuat qa;
    TQuat qb;
    qa.setFromMatrix(a);
    qb.setFromMatrix(b);
    TQuat q;
    q.setSlerp(qa, qb, t);
    const double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Rounding can leave the blend slightly off unit length, which would distort the matrix made
    // from it; a zero quaternion is kept rather than divided by zero.
    if (len > 0) q = TQuat(q.x / len, q.y / len, q.z / len, q.w / len);
    TMatrix out;
    out.setQuat(q);
    return out;
}

TVec3d pathToModel(const TVec3d& p, const TMatrix& m)
{
    return turned(p, m) + positionOf(m);
}

TVec3d pathFrameRow(const TMatrix& m, int row)
{
    return {m.m[4 * row], m.m[4 * row + 1], m.m[4 * row + 2]};
}

TMatrix pathOrientation(const TMatrix& m)
{
    TMatrix out;
    m.getOri(out);
    return out;
}

TPathCircleTerms pathCircleTerms(int cirDir)
{
    // The ZY circles turn about -X, so that the path runs along -Y at their
    // reference points as it does on the XY circles.
    switch (cirDir) {
    // Normal cross ref is the way of rising angles: Z cross -X gives -Y, which the clockwise path
    // follows. The next case starts at +X, where falling angles run along -Y.
    case pcdXyCW: return {{0, 0, 1}, {-1, 0, 0}, false};
    case pcdXyCCW: return {{0, 0, 1}, {1, 0, 0}, true};
    case pcdZyCW: return {{-1, 0, 0}, {0, 0, -1}, false};
    case pcdZyCCW: return {{-1, 0, 0}, {0, 0, 1}, true};
    default: return {};
    }
}

// In a looped path of 3 points, index 0 gets prev 2 and next 1. A looped path of one point gets
// itself on both sides, and an index out of range gets -1 for both.
TPathNeighbours pathNeighbours(int index, int count, bool looped)
{
    TPathNeighbours out;
    if (count < 1 || index < 0 || index >= count) return out;
    if (index > 0) {
        out.prev = index - 1;
    } else if (looped) {
        out.prev = count - 1;
    }
    if (index < count - 1) {
        out.next = index + 1;
    } else if (looped) {
        out.next = 0;
    }
    return out;
}

bool tangentPointToCircle(const TMatrix& relative, const TPathCurvePoint& circle, bool incoming,
                          TPathTangent& out)
{
    const TPathCircleTerms terms = pathCircleTerms(circle.props.cirDir);
    const double radius = circle.props.cirR;
    // The tangent is found in the circle's plane: a point above or below the
    // circle counts by where it stands over the plane.
    const TVec3d q = inPlane(positionOf(relative), terms.normal);
    const double d = q.length();
    if (d <= radius) return false;
    const TVec3d u = q * (1 / d);
    // alpha is the angle at the outside point between the line to the centre and the tangent. With
    // radius 1 and d 2 it is 30 degrees, so an incoming tangent point lies 60 degrees round from
    // u. The outgoing side turns 120 from -u, which ends 60 degrees from u on the other side.
    const double alpha = std::asin(radius / d);
    double theta = angleInPlane(terms, incoming ? u : -u);
    const double turn = incoming ? curvePi / 2 - alpha : alpha + curvePi / 2;
    theta += terms.counterClockwise ? -turn : turn;
    out.angle = theta;
    out.point = turned(terms.ref * radius, pathRotation(terms.normal, theta));
    const double k = incoming ? circle.props.prevCPDist : circle.props.nextCPDist;
    out.control = out.point + directionTo(out.point, q) * k;
    return true;
}

bool tangentCircleToCircle(const TPathCurvePoint& a, const TPathCurvePoint& b, bool onB,
                           TPathTangent& out)
{
    const TPathCircleTerms ta = pathCircleTerms(a.props.cirDir);
    const TPathCircleTerms tb = pathCircleTerms(b.props.cirDir);
    const double ra = a.props.cirR;
    const double rb = b.props.cirR;
    // a's frame turned into b's.
    TMatrix aToB;
    // The transpose of a pure rotation is its inverse, so this takes a direction from a's frame
    // through the model into b's.
    aToB.setMulOri(pathOrientation(a.posOri), [&] {
        TMatrix t = pathOrientation(b.posOri);
        t.setTranspose();
        return t;
    }());
    const double c = turned(ta.normal, aToB).dot(tb.normal);
    TMatrix inverseA = a.posOri;
    inverseA.invert();
    TMatrix bInA;
    bInA.setMul(b.posOri, inverseA);
    const TVec3d p = positionOf(bInA);
    const double d = p.length();
    // A negative c means the normals face opposite ways, so equal cirDir values then wind against
    // each other. Circles that wind alike take an outer tangent, the others a crossing one.
    const bool sameSense = (c < 0) == (ta.counterClockwise != tb.counterClockwise);
    const double s = sameSense ? -std::fabs(ra - rb) : ra + rb;
    if (ra + d <= rb || rb + d <= ra) return false;
    // Circles wound against each other have no crossing tangent while they overlap.
    if (std::fabs(s) >= d) return false;
    const double beta = std::asin(s / d);
    double phiA;
    double phiB;
    if (sameSense) {
        // With ra 3, rb 1 and d 4, s is -2 and beta -30 degrees, so both tangent points are turned
        // 120 degrees from -u. With the radii swapped the turn is 60.
        phiA = phiB = rb <= ra ? curvePi / 2 - beta : beta + curvePi / 2;
    } else {
        phiA = beta + curvePi / 2;
        // A crossing tangent touches the circles on opposite sides: ra and rb 1 with d 4 give beta
        // 30 degrees, phiA 120 and phiB -60.
        phiB = -(curvePi / 2 - beta);
    }
    if (ta.counterClockwise) {
        phiA = -phiA;
        phiB = -phiB;
    }
    const TVec3d u = inPlane(p, ta.normal).normalized();
    const TVec3d w = inPlane(turned(p, aToB), tb.normal).normalized();
    // phiA and phiB are signed about a's normal, so b's normal is flipped to agree with it. The
    // angle stored for b is measured about its own normal, which is why phiB changes sign there.
    const TVec3d nb = c < 0 ? -tb.normal : tb.normal;
    if (!onB) {
        out.point = turned(u * -ra, pathRotation(ta.normal, phiA));
        out.angle = angleInPlane(ta, -u) + phiA;
        const TVec3d farEnd = u * d + turned(u * -rb, pathRotation(ta.normal, phiB));
        out.control = out.point + directionTo(out.point, farEnd) * a.props.nextCPDist;
    } else {
        out.point = turned(w * -rb, pathRotation(nb, phiB));
        out.angle = angleInPlane(tb, -w) + (c < 0 ? -phiB : phiB);
        const TVec3d farEnd = turned(w * -ra, pathRotation(nb, phiA)) - w * d;
        out.control = out.point + directionTo(out.point, farEnd) * b.props.prevCPDist;
    }
    return true;
}

void TPathPointGeometry::calc(const TPathCurvePoint& point, const TPathCurvePoint* prev,
                              const TPathCurvePoint* next)
{
    *this = TPathPointGeometry();
    if (!point.isCircle()) {
        inControl = {0, point.props.prevCPDist, 0};
        outControl = {0, -point.props.nextCPDist, 0};
        inAnchor = {0, handleOffset, 0};
        outAnchor = {0, -handleOffset, 0};
        return;
    }
    // Each side from its neighbour: a bezier neighbour by its position, a
    // circle neighbour by the tangent between the two circles.
    auto side = [&](const TPathCurvePoint* other, bool incoming, TVec3d& tangent, TVec3d& control,
                    TVec3d& anchor, double& angle, bool& failed) {
        // Without a neighbour the side keeps its zeros and is not marked as failed.
        if (!other) return;
        TPathTangent found;
        bool ok;
        if (other->isCircle()) {
            ok = incoming ? tangentCircleToCircle(*other, point, true, found)
                          : tangentCircleToCircle(point, *other, false, found);
        } else {
            TMatrix inverse = point.posOri;
            inverse.invert();
            TMatrix relative;
            relative.setMul(other->posOri, inverse);
            ok = tangentPointToCircle(relative, point, incoming, found);
        }
        failed = !ok;
        if (!ok) return;
        tangent = found.point;
        control = found.control;
        anchor = found.point;
        angle = wrapToPi(found.angle);
    };
    side(prev, true, inTangent, inControl, inAnchor, inAngle, inFailed);
    side(next, false, outTangent, outControl, outAnchor, outAngle, outFailed);

    const float d = static_cast<float>(point.props.cirR + handleOffset);
    const bool zy = point.props.cirDir == pcdZyCW || point.props.cirDir == pcdZyCCW;
    if (zy) {
        radiusHandles[0] = {0, 0, -d};
        radiusHandles[2] = {0, 0, d};
    } else {
        radiusHandles[0] = {-d, 0, 0};
        radiusHandles[2] = {d, 0, 0};
    }
    radiusHandles[1] = {0, -d, 0};
    radiusHandles[3] = {0, d, 0};
}

TMatrix TPathPointGeometry::frameAt(const TPathCurvePoint& point, double t, bool modelAxes) const
{
    const TPathCircleTerms terms = pathCircleTerms(point.props.cirDir);
    const TMatrix inRoll = pathRoll(point.props.prevYRoll);
    const TMatrix outRoll = pathRoll(point.props.nextYRoll);
    TMatrix frame;
    // The roll is applied first, while the path direction is still -Y; the turn about the normal
    // then carries it round to the tangent point. After calc a bezier point has angle 0 on both
    // sides, which leaves the roll alone.
    if (t <= pathFrameIncoming) {
        frame.setMul(inRoll, pathRotation(terms.normal, inAngle));
    } else if (t >= pathFrameOutgoing) {
        frame.setMul(outRoll, pathRotation(terms.normal, outAngle));
    } else {
        // How far the reference direction lies along the arc decides the mix
        // of the two rolls; outside the arc one of them alone.
        const double f = getArcFraction(terms.counterClockwise, 0, inAngle, outAngle);
        frame = pathSlerp(inRoll, outRoll, f);
    }
    if (modelAxes) frame.setMulOri(frame, pathOrientation(point.posOri));
    return frame;
}

#pragma once
// TPathCurve: the centre line of a path as an evenly spaced polyline (points
// exactly `step` apart, the last one the curve's end) with orientation key
// frames: one at the start and one at the end of every appended curve piece,
// each with the arc length at which it applies. Segments along the path ask
// it for points at arc positions and for their frames.
//
// sampleCurve builds it from a path's points: every span from one point to
// the next is a Bezier curve, plus the arcs of circle points.
#include <vector>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "flex/path_curve.h"
#include "flex/path_curve_status.h"

class TPathCurve {
public:
    // The finest sampling step, LDraw units.
    static constexpr double minStep = 0.5;

    // Empties the curve; the step becomes curveStep, at least minStep.
    void reset(double curveStep);
    // A key frame (orientation only) at the arc length.
    void addKeyFrame(const TMatrix& frame, double length);
    // Resamples the piece's points onto the curve (a later piece continues
    // from the end of the one before) and adds endFrame as the key frame at
    // the new end. A piece of one point only adds the frame.
    void appendPiece(const std::vector<TVec3d>& piece, const TMatrix& endFrame);

    // The point at arc position x: the first point before the start, the last
    // at or beyond the end (within 0.01).
    TVec3d pointAt(double x) const;

    // Where a segment from arc position start to end lies on the curve.
    struct TSegmentEnds {
        TVec3d start;
        TVec3d end;
        TVec3d chord;  // end - start
    };
    TSegmentEnds segmentEnds(double start, double end) const;

    // The frame of a segment at arc position x with the segment's chord: -Y
    // along the chord, X and Z carried over from the key frames around x.
    // A chord of no length has no direction: the key frames' mix is given
    // and the status says so.
    TMatrix segmentFrame(double x, const TVec3d& chord, TPathStatus* status) const;

    double step = minStep;
    double curveLength = 0;
    std::vector<TVec3d> samples;
    std::vector<TMatrix> keyFrames;
    std::vector<double> keyFrameLengths;

private:
    void updateLength();
    // The resampling walk from the last sample through the piece from index first.
    void walk(const std::vector<TVec3d>& piece, size_t first);
};

// Samples the curve of the points (in path order; a looped path closes from
// the last point back to the first) into curve with the step, at least
// TPathCurve::minStep. geometry holds each point's derived values (see
// calcPathGeometry). Fails with its message for too few points, a looped
// path of one bezier point and a curve without length; sides of circle
// points without a tangent and points on top of each other are warned of;
// the curve's approximate length is given as info.
TPathStatus sampleCurve(const std::vector<TPathCurvePoint>& points,
                        const std::vector<TPathPointGeometry>& geometry, bool looped,
                        double curveStep, TPathCurve& curve);

// The derived geometry of every point, from its neighbours in the path.
std::vector<TPathPointGeometry> calcPathGeometry(const std::vector<TPathCurvePoint>& points,
                                                 bool looped);

#include "flex/path_skin_deform.h"

#include <cmath>
#include <utility>

#include "base/logger.h"
#include "base/vec3d.h"
#include "base/vec3f.h"
#include "flex/path_curve.h"
#include "flex/path_segments.h"
#include "flex/path_skin_props.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/lines/geom_primitive.h"
#include "library/ldraw_color_ref.h"

namespace {

// Fractions this close to a segment end are the end itself, so joint points
// of neighbouring segments come out identical.
constexpr double endSnap = 0.0001;
// A line whose two points lie this close to an end lies in that end's face.
constexpr double faceBand = 0.001;
// Control points this far beyond the segment's ends look into its neighbours.
constexpr double neighbourBand = 0.001;
// A quad whose halves' unit normals differ more than this in their dot
// product is no longer flat.
constexpr double flatTolerance = 0.0015;
// Distinct heights whose frames a segment keeps: a donor's points lie on a
// few cross-sections, so most frames are found again.
constexpr size_t frameCacheSize = 32;

enum TFace : int { fNone = 0, fStart = 1, fEnd = 2 };

TVec3d asDouble(const TVec3f& p) { return {p.x, p.y, p.z}; }
TVec3f asFloat(const TVec3d& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

double snapped(double t)
{
    if (t < endSnap) return 0;
    if (t > 1 - endSnap) return 1;
    return t;
}

// Bends the donor along one segment.
class TSegmentBender {
public:
    TSegmentBender(const TMatrix& donorTransform, const TPathSkinProps& props,
                   const std::vector<TPathSegment>& segments, int index)
        : donorTransform(donorTransform), segments(segments), index(index), segment(segments[index]),
          length(segment.length()), align(props.donYAlign),
          drops(pathFaceLineDrops(props.segsEdgeDelKind, index, static_cast<int>(segments.size())))
    {
    }

    // Bends the primitive in place; false when it is a face line the segment drops.
    bool bend(TGeomPrimitive& primitive)
    {
        TVec3d donor[4];
        double t[4];
        const int count = primitive.pointCount();
        for (int j = 0; j < count; j++) {
            donor[j] = asDouble(primitive.points[j]);
            donor[j].transform(donorTransform);
            t[j] = fraction(donor[j].y);
        }
        int face = fNone;
        if (primitive.isEdgeKind()) {
            face = faceOf(snapped(t[0]), snapped(t[1]));
            if ((face == fStart && drops.start) || (face == fEnd && drops.end)) return false;
        }
        const bool controlsApart = primitive.kind == TGeomPrimitive::conditional && face != fNone;
        const int moved = controlsApart ? 2 : count;
        for (int j = 0; j < moved; j++) primitive.points[j] = asFloat(onSegment(segment, donor[j], snapped(t[j])));
        for (int j = moved; j < count; j++) primitive.points[j] = asFloat(control(donor[j], t[j], face));
        return true;
    }

private:
    double fraction(double y) const
    {
        if (length <= 0) return 0;
        return ((length / 2 - y) + align * length / 2) / length;
    }

    static int faceOf(double t0, double t1)
    {
        if (t0 < faceBand && t1 < faceBand) return fStart;
        if (t0 > 1 - faceBand && t1 > 1 - faceBand) return fEnd;
        return fNone;
    }

    // A point of the donor (under the donor transform) on the segment at t.
    TVec3d onSegment(const TPathSegment& on, const TVec3d& donor, double t)
    {
        // The end point itself, not start + chord, which may round apart from
        // the next segment's start.
        const TVec3d origin = t == 1 ? on.endPoint : on.startPoint + on.chord * t;
        if (&on == &segment) return place(donor, frameAt(t), origin);
        return place(donor, pathSlerp(on.startFrame, on.endFrame, t), origin);
    }

    static TVec3d place(TVec3d donor, const TMatrix& frame, const TVec3d& origin)
    {
        donor.y = 0;
        donor.transform(frame);
        return donor + origin;
    }

    // A control point of a conditional line in a face: beyond the face it
    // looks into the neighbour there, or one unit past the path's end.
    TVec3d control(const TVec3d& donor, double t, int face)
    {
        if (t >= -neighbourBand && t <= 1 + neighbourBand) return onSegment(segment, donor, t);
        const bool before = t < -neighbourBand;
        if (before && face != fStart) return onSegment(segment, donor, 0);
        if (!before && face != fEnd) return onSegment(segment, donor, 1);
        const int neighbour = before ? index - 1 : index + 1;
        if (neighbour >= 0 && neighbour < static_cast<int>(segments.size())) {
            return onSegment(segments[neighbour], donor, 0.5);
        }
        const TPathSegment& end = before ? segments.front() : segments.back();
        const TVec3d along = end.chord.normalized();
        return before ? place(donor, end.startFrame, end.startPoint - along)
                      : place(donor, end.endFrame, end.endPoint + along);
    }

    const TMatrix& frameAt(double t)
    {
        for (const auto& known : frames) {
            if (known.first == t) return known.second;
        }
        if (frames.size() >= frameCacheSize) frames.clear();
        frames.emplace_back(t, pathSlerp(segment.startFrame, segment.endFrame, t));
        return frames.back().second;
    }

    const TMatrix& donorTransform;
    const std::vector<TPathSegment>& segments;
    const int index;
    const TPathSegment& segment;
    const double length;
    const double align;
    const TPathFaceLineDrops drops;
    std::vector<std::pair<double, TMatrix>> frames;
};

}  // namespace

TPathFaceLineDrops pathFaceLineDrops(int edgeDelKind, int index, int count)
{
    TPathFaceLineDrops drops;
    if (edgeDelKind == sedKeepFirstLeft) drops.start = index > 0;
    if (edgeDelKind == sedKeepLastRight) drops.end = index < count - 1;
    return drops;
}

bool pathQuadNeedsSplit(const TGeomPrimitive& quad)
{
    const TVec3f first[3] = {quad.points[0], quad.points[1], quad.points[2]};
    const TVec3f second[3] = {quad.points[2], quad.points[3], quad.points[0]};
    TVec3f a;
    TVec3f b;
    a.setTriNormalOf(first);
    b.setTriNormalOf(second);
    a.normalize();
    b.normalize();
    return std::fabs(double(a.dot(b)) - 1) > flatTolerance;
}

void pathDeformDonor(const TPathDeformJob& job, const std::vector<TPathSegment>& segments, int index,
                     const TPathPrimitiveSink& sink, TLogContext* log)
{
    if (!job.donor || !job.props) {
        if (logAdmits(logLevelError)) {
            logMsg(log, logLevelError,
                   "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync "
                   "enum handling.",
                   "TVNKPathSkinMetaLine::add2RenderMesh");
        }
        return;
    }
    if (index < 0 || index >= static_cast<int>(segments.size())) return;
    const TRenderData& donor = *job.donor;
    TSegmentBender bender(job.donorTransform, *job.props, segments, index);
    TGeomPrimitive primitive;
    primitive.sourceMesh = &donor;
    for (int g = 0; g < donor.groupCount(); g++) {
        const TRenderGroup& group = *donor.group(g);
        primitive.groupIndex = g;
        for (int i = 0; i < group.primitiveCount; i++) {
            primitive.primitiveIndex = i;
            group.getPrimitive(primitive);
            if (job.colour && !primitive.colour.color) primitive.colour = *job.colour;
            if (!bender.bend(primitive)) continue;
            if (job.mirrored) primitive.reverseWinding();
            if (primitive.kind == TGeomPrimitive::quad && pathQuadNeedsSplit(primitive)) {
                TGeomPrimitive second;
                TGeomPrimitive cut;
                primitive.splitQuad(second, cut);
                sink(primitive);
                sink(second);
                sink(cut);
                continue;
            }
            sink(primitive);
        }
    }
}

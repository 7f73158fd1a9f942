/*
 * Breaks the shapes of a snap figure into coloured line segments, all of which pass through add(),
 * the one place that counts them, picks their slot and writes them. Each run has its own count, so
 * calls for A and B may be mixed freely, while the order within a run decides where a segment
 * lands. The target's runA and total must be set before the filling starts, since they fix where
 * run B begins and where both runs stop.
 */
#include "snap/snap_mesh_writer.h"

#include <cmath>
#include <numbers>

#include "app/theme/gui_theme.h"
#include "snap/render_vertex_array.h"

namespace {

// The arrow head's length along the axis and its half width.
constexpr double arrowHeadLength = 1.0;
constexpr double arrowHeadHalfWidth = 1.0;

void setVertex(TSnapMeshVertex& v, const TVec3d& p, const TVec4f& colour)
{
    v.x = static_cast<float>(p.x);
    v.y = static_cast<float>(p.y);
    v.z = static_cast<float>(p.z);
    v.r = colour.x;
    v.g = colour.y;
    v.b = colour.z;
}

TVec3d alongAxis(int axis, double length)
{
    return TVec3d(axis == 0 ? length : 0.0, axis == 1 ? length : 0.0, axis == 2 ? length : 0.0);
}

}  // namespace

TSnapMeshWriter::TSnapMeshWriter(TRenderVertexArray& target) : mesh(&target) {}

void TSnapMeshWriter::add(int run, const TVec3d& p0, const TVec3d& p1, const TVec4f& colour)
{
    // Run B's slots follow the whole of run A: with runA at 16, the third segment of B goes to
    // slot 18.
    const int index = run == smrA ? count[smrA] : mesh ? mesh->runA + count[smrB] : 0;
    // Counted before any early return, so the count is what the figure asked for, even where
    // nothing was stored.
    count[run]++;
    if (!mesh) return;
    // A filling that outgrew its count would write past the array.
    const int limit = run == smrA ? mesh->runA : mesh->total;
    if (index >= limit) return;
    TSnapMeshVertex* ends = mesh->segment(index);
    setVertex(ends[0], p0, colour);
    setVertex(ends[1], p1, colour);
}

void TSnapMeshWriter::ring(int run, const std::vector<TVec3d>& points, const TVec4f& colour)
{
    const size_t n = points.size();
    // The modulo joins the last point back to the first, so n points give n segments and an empty
    // list gives none.
    for (size_t i = 0; i < n; i++) add(run, points[i], points[(i + 1) % n], colour);
}

void TSnapMeshWriter::bodyLines(int run, const std::vector<TVec3d>& points, const TVec3d& offset,
                                const TVec4f& colour)
{
    for (const TVec3d& p : points) add(run, p, p + offset, colour);
}

void TSnapMeshWriter::cross(int run, const TVec3d& centre, double halfLength, const TVec4f& colour)
{
    add(run, centre - TVec3d(halfLength, 0, 0), centre + TVec3d(halfLength, 0, 0), colour);
    add(run, centre - TVec3d(0, 0, halfLength), centre + TVec3d(0, 0, halfLength), colour);
}

void TSnapMeshWriter::axisArrows(bool withoutAxisLines, double lengthX, double lengthY, double lengthZ)
{
    const TGuiColors& colours = currentGuiColors();
    const double lengths[] = {lengthX, lengthY, lengthZ};
    const TVec4f* axisColours[] = {&colours.xAxis, &colours.yAxis, &colours.zAxis};
    for (int axis = 0; axis < 3; axis++) {
        const double length = lengths[axis];
        if (length <= 0) continue;
        const TVec4f& colour = *axisColours[axis];
        const TVec3d tip = alongAxis(axis, length);
        if (!withoutAxisLines) add(smrB, alongAxis(axis, -length), tip, colour);
        // Sideways is Z for the X and Y axes, X for the Z axis.
        const TVec3d side = alongAxis(axis == 2 ? 0 : 2, arrowHeadHalfWidth);
        // With a length of 3 the head spreads from 2 to its tip at 3, one unit to either side.
        const TVec3d base = alongAxis(axis, length - arrowHeadLength);
        add(smrA, base - side, tip, colour);
        add(smrA, base + side, tip, colour);
    }
}

std::vector<TVec3d> snapPolygon(int corners, double radius, double y, const TVec3d& offset)
{
    std::vector<TVec3d> points;
    points.reserve(static_cast<size_t>(corners));
    for (int i = 0; i < corners; i++) {
        const double angle = 2.0 * std::numbers::pi * i / corners;
        // The corners run from +X towards +Z: of 16, corner 4 lies on +Z.
        points.push_back(offset + TVec3d(radius * std::cos(angle), y, radius * std::sin(angle)));
    }
    return points;
}

std::vector<TVec3d> snapShiftedY(const std::vector<TVec3d>& points, double dy)
{
    std::vector<TVec3d> moved = points;
    for (TVec3d& p : moved) p.y += dy;
    return moved;
}

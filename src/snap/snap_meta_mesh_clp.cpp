// The figure of a SNAP_CLP: two arcs of 270 degrees, open towards -Z, joined
// by vertical lines.
#include <cmath>
#include <numbers>

#include "app/theme/gui_theme.h"
#include "snap/snap_mesh_writer.h"
#include "snap/vnk_snap_clp_meta_line.h"

namespace {

constexpr double clpArrowLength = 3.0;
constexpr int arcSegments = 12;
constexpr double arcStartDegrees = 225.0;
constexpr double arcStepDegrees = 22.5;

// Sine gives X and cosine Z, so 0 degrees points to +Z. The arc runs from 225 over 360 to 495
// degrees, which is 135, and leaves the quarter around -Z free; 12 steps give 13 points.
std::vector<TVec3d> clipArc(double r, double y)
{
    std::vector<TVec3d> points;
    for (int i = 0; i <= arcSegments; i++) {
        const double angle = (arcStartDegrees + i * arcStepDegrees) * std::numbers::pi / 180.0;
        points.push_back(TVec3d(r * std::sin(angle), y, r * std::cos(angle)));
    }
    return points;
}

void clipOpenLine(TSnapMeshWriter& writer, int run, const std::vector<TVec3d>& points, const TVec4f& colour)
{
    // Unlike ring(), this leaves the ends unjoined, as a closing segment would run across the
    // opening. Comparing i + 1 keeps an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < points.size(); i++) writer.add(run, points[i], points[i + 1], colour);
}

}  // namespace

void TVNKSnapClpMetaLine::fillMesh(TSnapMeshWriter& writer) const
{
    const TGuiColors& colours = currentGuiColors();
    writer.axisArrows(false, clpArrowLength, 0, clpArrowLength);
    const double top = center ? length / 2 : 0;
    const std::vector<TVec3d> upper = clipArc(radius, top);
    clipOpenLine(writer, smrA, upper, colours.snap_static);
    clipOpenLine(writer, smrB, clipArc(radius, top - length), colours.snap_clipRing);
    // One line hangs from each of the 13 upper points and meets the same point of the lower arc.
    writer.bodyLines(smrB, upper, TVec3d(0, -length, 0), colours.snap_clipBody);
}

bool TVNKSnapClpMetaLine::buildLocalBounds(TBoundingBox& box) const
{
    const double top = center ? length / 2 : 0;
    box.setFromMinMax(TVec3d(-radius, top - length, -radius), TVec3d(radius, top, radius));
    return true;
}

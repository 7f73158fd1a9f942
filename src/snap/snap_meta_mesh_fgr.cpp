// The figure of a SNAP_FGR: a ring at the top and one at the lower end of
// every finger, body lines over the male fingers.
#include <numeric>

#include "app/theme/gui_theme.h"
#include "snap/snap_mesh_writer.h"
#include "snap/vnk_snap_fgr_meta_line.h"

namespace {

constexpr double fgrArrowLength = 3.0;
constexpr int fgrRingCorners = 16;

}  // namespace

void TVNKSnapFgrMetaLine::fillMesh(TSnapMeshWriter& writer) const
{
    const TGuiColors& colours = currentGuiColors();
    // When not centred, the top cross lies at height 0 along X and Z, and the axis lines are left
    // out.
    writer.axisArrows(!center, fgrArrowLength, 0, fgrArrowLength);
    const double widths = std::accumulate(seq.begin(), seq.end(), 0.0);
    double level = center ? widths / 2 : 0;
    writer.ring(smrA, snapPolygon(fgrRingCorners, radius, level, TVec3d()), colours.snap_static);
    writer.cross(smrA, TVec3d(0, level, 0), radius, colours.snap_static);
    // The gender alternates from finger to finger, starting with genderOffset; starting male, the
    // first and third fingers get body lines.
    bool male = genderOffset == sgMale;
    for (double width : seq) {
        // Widths of 4, 8 and 4, centred, start at 8 and put the lower rings at 4, -4 and -8.
        level -= width;
        const std::vector<TVec3d> ring = snapPolygon(fgrRingCorners, radius, level, TVec3d());
        writer.ring(smrB, ring, colours.snap_fgrRing);
        if (male) writer.bodyLines(smrB, ring, TVec3d(0, width, 0), colours.snap_fgrBody);
        writer.cross(smrB, TVec3d(0, level, 0), radius, colours.snap_fgrRing);
        male = !male;
    }
}

bool TVNKSnapFgrMetaLine::buildLocalBounds(TBoundingBox& box) const
{
    // The 0.0 makes the sum a double, so fractions of a width are kept. An empty sequence gives a
    // flat box.
    const double widths = std::accumulate(seq.begin(), seq.end(), 0.0);
    const double top = center ? widths / 2 : 0;
    box.setFromMinMax(TVec3d(-radius, top - widths, -radius), TVec3d(radius, top, radius));
    return true;
}

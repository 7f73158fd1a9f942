// The figure of a SNAP_GEN: the axis arrows and its bounding volume.
#include <cmath>
#include <numbers>

#include "app/theme/gui_theme.h"
#include "snap/snap_mesh_writer.h"
#include "snap/vnk_snap_gen_meta_line.h"

namespace {

constexpr double genArrowLength = 3.0;
constexpr int genRingCorners = 16;
// The sphere's rings lie at k * 180 / 16 degrees for k from 1 to 14.
constexpr int latitudeDivisions = 16;
constexpr int firstLatitude = 1;
constexpr int lastLatitude = 14;
constexpr double poleCrossHalfLength = 1.0;
// A point is boxed as a cube of this half size.
constexpr double pointHalfSize = 2.5;

void genBox(TSnapMeshWriter& writer, double x, double y, double z, const TVec4f& colour)
{
    // Corner i has +x for bit 0, +y for bit 1, +z for bit 2; an edge joins
    // corners that differ in one bit.
    auto corner = [&](int i) { return TVec3d(i & 1 ? x : -x, i & 2 ? y : -y, i & 4 ? z : -z); };
    for (int i = 0; i < 8; i++) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (!(i & bit)) writer.add(smrB, corner(i), corner(i | bit), colour);
        }
    }
}

}  // namespace

void TVNKSnapGenMetaLine::fillMesh(TSnapMeshWriter& writer) const
{
    const TGuiColors& colours = currentGuiColors();
    writer.axisArrows(false, genArrowLength, genArrowLength, genArrowLength);
    const TVec4f& colour = gender == sgFemale ? colours.snap_genFemaleBody : colours.snap_genMaleBody;
    const double r = bounding.radius;
    switch (bounding.kind) {
    case sbkBox:
    case sbkCube: genBox(writer, bounding.size[0], bounding.size[1], bounding.size[2], colour); break;
    case sbkCylinder: {
        const double y = bounding.size[1];
        const std::vector<TVec3d> lower = snapPolygon(genRingCorners, r, -y, TVec3d());
        writer.ring(smrB, lower, colour);
        writer.ring(smrB, snapPolygon(genRingCorners, r, y, TVec3d()), colour);
        writer.bodyLines(smrB, lower, TVec3d(0, 2 * y, 0), colour);
        break;
    }
    case sbkSphere:
        for (int k = firstLatitude; k <= lastLatitude; k++) {
            const double angle = k * std::numbers::pi / latitudeDivisions;
            writer.ring(smrB, snapPolygon(genRingCorners, r * std::sin(angle), r * std::cos(angle), TVec3d()), colour);
        }
        writer.cross(smrB, TVec3d(0, r, 0), poleCrossHalfLength, colour);
        writer.cross(smrB, TVec3d(0, -r, 0), poleCrossHalfLength, colour);
        break;
    default: break;
    }
}

bool TVNKSnapGenMetaLine::buildLocalBounds(TBoundingBox& out) const
{
    const double r = bounding.radius;
    switch (bounding.kind) {
    case sbkPoint: out.setHalfExtents(pointHalfSize, pointHalfSize, pointHalfSize); return true;
    case sbkBox:
    case sbkCube: out.setHalfExtents(bounding.size[0], bounding.size[1], bounding.size[2]); return true;
    case sbkCylinder: out.setHalfExtents(r, bounding.size[1], r); return true;
    case sbkSphere: out.setHalfExtents(r, r, r); return true;
    default: return false;
    }
}

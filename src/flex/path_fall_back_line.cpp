/*
 * Samples a curve at the cuts pathDashPositions chooses and joins neighbouring samples by straight
 * mesh lines, so the number of lines is known before the mesh is begun.
 */
#include "flex/path_fall_back_line.h"

#include <cmath>

#include "base/logger.h"
#include "base/vec3f.h"
#include "flex/path_sampling.h"
#include "ldraw/documents/render_data.h"
#include "library/ldraw_color_ref.h"

namespace {

// A start this close above a whole number starts at the whole number.
constexpr double snapToWhole = 0.1;

TVec3f pointOf(const TPathCurve& curve, double x)
{
    const TVec3d p = curve.pointAt(x);
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

TLDrawColorRef resolved(int code)
{
    TLDrawColorRef colour(code);
    colour.resolve();
    return colour;
}

}  // namespace

std::vector<double> pathDashPositions(double a, double b)
{
    std::vector<double> out;
    const double whole = std::floor(a);
    // From 3.04 to 5.5 the positions are 3, 4, 5, 5.5; from 3.4 they are 3.4, 4, 5, 5.5.
    out.push_back(a - whole < snapToWhole ? whole : a);
    // Stops short of b, so a whole b is not entered twice and makes no dash of zero length.
    for (double x = whole + 1; x < b; x += 1) out.push_back(x);
    out.push_back(b);
    return out;
}

bool buildPathFallBackLine(const TPathCurve& curve, double a, double b, TRenderData& mesh, TLogContext* log)
{
    const std::vector<double> positions = pathDashPositions(a, b);
    // At least one, since both ends are in the list.
    const int dashes = static_cast<int>(positions.size()) - 1;
    if (!mesh.beginRawData(0, 0, dashes, 0, false, log) || !mesh.isBuilding()) {
        if (log && logAdmits(logLevelError)) {
            logMsg(log, logLevelError,
                   "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync "
                   "enum handling.",
                   "TPath::generateFallBackLine");
        }
        return false;
    }
    const TLDrawColorRef first = resolved(pathFallBackColourFirst);
    const TLDrawColorRef second = resolved(pathFallBackColourSecond);
    TVec3f points[2] = {pointOf(curve, positions[0]), {}};
    for (int i = 1; i <= dashes; i++) {
        points[1] = pointOf(curve, positions[i]);
        mesh.addLine(points, i % 2 == 1 ? second : first, false);
        // Each dash starts where the previous one ended, so the curve is looked up once per
        // position.
        points[0] = points[1];
    }
    return mesh.finalize();
}

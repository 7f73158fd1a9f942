#include "flex/path_curve_samplers.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double halfDegree = std::numbers::pi / 360;

// The angle brought into (0, 2 pi]: a sweep of nothing is a full turn.
double sweepOf(double angle)
{
    double s = std::fmod(angle, twoPi);
    if (s <= 0) s += twoPi;
    return s;
}

}  // namespace

void samplePathArc(double a0, double a1, const TPathCircleTerms& terms, double radius,
                   const TMatrix& toModel, std::vector<TVec3d>& out)
{
    out.clear();
    const double sweep = sweepOf(terms.counterClockwise ? a0 - a1 : a1 - a0);
    const double sign = terms.counterClockwise ? -1 : 1;
    const double steps = std::max(std::floor(sweep / halfDegree), 0.5);
    const TVec3d start = terms.ref * radius;
    out.reserve(static_cast<size_t>(steps) + 1);
    for (int l = 0; l <= steps; ++l) {
        const double angle = a0 + sign * (l / steps) * sweep;
        TVec3d local = start;
        local.rotate(pathRotation(terms.normal, angle));
        out.push_back(pathToModel(local, toModel));
    }
}

void samplePathBezier(const TVec3d* control, int count, int steps, std::vector<TVec3d>& out)
{
    out.clear();
    if (count < 1) return;
    out.reserve(static_cast<size_t>(steps) + 1);
    out.push_back(control[0]);
    if (count == 4) {
        // The spans between path points are cubics: their Bernstein form
        // gives the same points as the repeated interpolation, much faster.
        for (int k = 1; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double u = 1 - t;
            out.push_back(control[0] * (u * u * u) + control[1] * (3 * u * u * t) + control[2] * (3 * u * t * t) +
                          control[3] * (t * t * t));
        }
        out.push_back(control[3]);
        return;
    }
    std::vector<TVec3d> work(static_cast<size_t>(count));
    for (int k = 1; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        work.assign(control, control + count);
        // de Casteljau: the polygon shrinks by one point per round.
        for (int n = count - 1; n > 0; --n) {
            for (int i = 0; i < n; ++i) {
                work[i] = work[i] + (work[i + 1] - work[i]) * t;
            }
        }
        out.push_back(work[0]);
    }
    out.push_back(control[count - 1]);
}

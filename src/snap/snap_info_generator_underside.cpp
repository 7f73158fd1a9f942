#include "snap/snap_info_generator_underside.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double studPitch = 20;
constexpr double flatTolerance = 1e-3;
// The narrowest opening across a cell's centre, along X and along Z, that a
// stud (12 wide) fits in, less a little for the library's rounding. A wedge's
// edge may cut past the stud's side: the stud stands out over it.
constexpr double narrowestOpening = 10;
// A side counts as closed when an edge stands on it on the line through the
// centre or on one either side of it this far off: a gap in the walls
// narrower than a stud (a tube standing in the rim) does not open it.
constexpr double sideLineOffsets[] = {0, -5, 5};

// What the edges met so far tell of the ways out of one cell centre along
// one axis: whether an edge closes each side, and on the line through the
// centre the nearest edge on each side.
struct TAxisSpan {
    bool closedPlus = false;
    bool closedMinus = false;
    double nearestPlus = std::numeric_limits<double>::infinity();
    double nearestMinus = std::numeric_limits<double>::infinity();

    // A crossing of the line at u (the centre at centre); through the
    // centre line itself when onCentreLine.
    void meet(double u, double centre, bool onCentreLine)
    {
        if (u >= centre - flatTolerance) {
            closedPlus = true;
            if (onCentreLine) nearestPlus = std::min(nearestPlus, std::max(0.0, u - centre));
        }
        if (u <= centre + flatTolerance) {
            closedMinus = true;
            if (onCentreLine) nearestMinus = std::min(nearestMinus, std::max(0.0, centre - u));
        }
    }
    bool closed() const { return closedPlus && closedMinus; }
    bool roomy() const { return nearestPlus + nearestMinus >= narrowestOpening; }
};

// Where the segment (u along the line, v across it) crosses the line v = at,
// met into span; a segment along the line meets it at both ends.
void crossLine(double u0, double v0, double u1, double v1, double at, double centre, bool onCentreLine,
               TAxisSpan& span)
{
    if (std::min(v0, v1) > at + flatTolerance || std::max(v0, v1) < at - flatTolerance) return;
    if (std::fabs(v1 - v0) < flatTolerance) {
        span.meet(u0, centre, onCentreLine);
        span.meet(u1, centre, onCentreLine);
        return;
    }
    const double share = std::clamp((at - v0) / (v1 - v0), 0.0, 1.0);
    span.meet(u0 + share * (u1 - u0), centre, onCentreLine);
}

// Whether the point lies on the convex face, its edges included: a solid
// bottom split into faces through the centre still covers it.
bool coversCentre(const TFlatFace& face, double x, double z)
{
    int turning = 0;
    for (int i = 0; i < face.corners; i++) {
        const double* p = face.at[i];
        const double* q = face.at[(i + 1) % face.corners];
        const double cross = (q[0] - p[0]) * (z - p[1]) - (q[1] - p[1]) * (x - p[0]);
        const int sign = cross > flatTolerance ? 1 : (cross < -flatTolerance ? -1 : 0);
        if (sign == 0) continue;
        if (turning != 0 && sign != turning) return false;
        turning = sign;
    }
    return turning != 0;
}

bool fitsStud(const TFlatPlane& bottom, double x, double z)
{
    TAxisSpan alongX;
    TAxisSpan alongZ;
    for (const TFlatSegment& s : bottom.segments) {
        for (const double off : sideLineOffsets) {
            crossLine(s.a[0], s.a[1], s.b[0], s.b[1], z + off, x, off == 0, alongX);
            crossLine(s.a[1], s.a[0], s.b[1], s.b[0], x + off, z, off == 0, alongZ);
        }
    }
    if (!alongX.closed() || !alongZ.closed() || !alongX.roomy() || !alongZ.roomy()) return false;
    return std::none_of(bottom.faces.begin(), bottom.faces.end(),
                        [&](const TFlatFace& face) { return coversCentre(face, x, z); });
}

// The first grid line at or above low: gridAt plus a whole number of pitches.
double firstOnGrid(double low, double gridAt) { return gridAt + std::ceil((low - gridAt) / studPitch - 1e-6) * studPitch; }

}  // namespace

std::vector<TGridCell> openUndersideCells(const TFlatPlane& bottom, double gridX, double gridZ)
{
    std::vector<TGridCell> cells;
    if (bottom.segments.empty()) return cells;
    double low[2] = {bottom.segments[0].a[0], bottom.segments[0].a[1]};
    double high[2] = {low[0], low[1]};
    for (const TFlatSegment& segment : bottom.segments) {
        for (const double* end : {segment.a, segment.b}) {
            for (int i = 0; i < 2; i++) {
                low[i] = std::min(low[i], end[i]);
                high[i] = std::max(high[i], end[i]);
            }
        }
    }
    for (double x = firstOnGrid(low[0], gridX); x <= high[0] + flatTolerance; x += studPitch) {
        for (double z = firstOnGrid(low[1], gridZ); z <= high[1] + flatTolerance; z += studPitch) {
            if (fitsStud(bottom, x, z)) cells.push_back({x, z});
        }
    }
    return cells;
}

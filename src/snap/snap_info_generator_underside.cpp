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
constexpr double sideLineOffset = 5;
constexpr double sideLineOffsets[] = {0, -sideLineOffset, sideLineOffset};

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

// The segments that reach the band of lines along one axis through a row
// (or column) of cell centres at across: those a centre's lines can meet.
std::vector<const TFlatSegment*> segmentsNear(const std::vector<TFlatSegment>& segments, int acrossAxis, double across)
{
    const double reach = sideLineOffset + flatTolerance;
    std::vector<const TFlatSegment*> near;
    for (const TFlatSegment& s : segments) {
        const double low = std::min(s.a[acrossAxis], s.b[acrossAxis]);
        const double high = std::max(s.a[acrossAxis], s.b[acrossAxis]);
        if (low <= across + reach && high >= across - reach) near.push_back(&s);
    }
    return near;
}

// Whether the centre's lines along X (with the segments of its row) and
// along Z (with those of its column) are closed on both sides and roomy.
bool fitsStud(const std::vector<const TFlatSegment*>& row, const std::vector<const TFlatSegment*>& column,
              const std::vector<TFlatFace>& faces, double x, double z)
{
    TAxisSpan alongX;
    for (const TFlatSegment* s : row) {
        for (const double off : sideLineOffsets) crossLine(s->a[0], s->a[1], s->b[0], s->b[1], z + off, x, off == 0, alongX);
    }
    if (!alongX.closed() || !alongX.roomy()) return false;
    TAxisSpan alongZ;
    for (const TFlatSegment* s : column) {
        for (const double off : sideLineOffsets) crossLine(s->a[1], s->a[0], s->b[1], s->b[0], x + off, z, off == 0, alongZ);
    }
    if (!alongZ.closed() || !alongZ.roomy()) return false;
    return std::none_of(faces.begin(), faces.end(), [&](const TFlatFace& face) { return coversCentre(face, x, z); });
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
    std::vector<std::vector<const TFlatSegment*>> rows;
    for (double z = firstOnGrid(low[1], gridZ); z <= high[1] + flatTolerance; z += studPitch) {
        rows.push_back(segmentsNear(bottom.segments, 1, z));
    }
    for (double x = firstOnGrid(low[0], gridX); x <= high[0] + flatTolerance; x += studPitch) {
        const std::vector<const TFlatSegment*> column = segmentsNear(bottom.segments, 0, x);
        double z = firstOnGrid(low[1], gridZ);
        for (const std::vector<const TFlatSegment*>& row : rows) {
            if (fitsStud(row, column, bottom.faces, x, z)) cells.push_back({x, z});
            z += studPitch;
        }
    }
    return cells;
}

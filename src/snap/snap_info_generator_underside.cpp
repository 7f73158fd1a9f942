#include "snap/snap_info_generator_underside.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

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
// A stud standing under a stepped level keeps this far from everything of
// the part below that level: its radius, less a unit for a wall's rounding.
constexpr double clearRadius = 5;
// A stud is held where the walls, tubes or posts round it touch it on one
// side (come within its radius and a little for the library's drafts) and
// stand within half a cell of its centre on another at least gripSpread
// eighths of a turn round (a wall, and the tube across the corner from it),
// or touch it on two sides square to each other along the grid (a corner).
// A stud under the middle of a dish's dome, or beside its rim alone, stands
// in a hollow that nothing holds it in.
constexpr double gripTouch = 7.5;
constexpr double gripReach = studPitch / 2;
constexpr int gripDirections = 8;
constexpr int gripSpread = 3;
constexpr int gripCornerSpread = 2;
// The part of a stud that nothing of the part may stand in: its radius less
// the room an edge cutting past its side takes.
constexpr double studCore = 4;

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
std::vector<const TFlatSegment*> segmentsNear(const std::vector<TFlatSegment>& segments, int acrossAxis, double across,
                                              double reach = sideLineOffset + flatTolerance)
{
    std::vector<const TFlatSegment*> near;
    for (const TFlatSegment& s : segments) {
        const double low = std::min(s.a[acrossAxis], s.b[acrossAxis]);
        const double high = std::max(s.a[acrossAxis], s.b[acrossAxis]);
        if (low <= across + reach && high >= across - reach) near.push_back(&s);
    }
    return near;
}

// How far from the centre the segment crosses the ray from it along the
// direction (dx, dz); infinite when it does not.
double rayCrossing(const TFlatSegment& s, double x, double z, double dx, double dz)
{
    const double ex = s.b[0] - s.a[0];
    const double ez = s.b[1] - s.a[1];
    const double across = dx * ez - dz * ex;
    if (std::fabs(across) < flatTolerance * flatTolerance) return std::numeric_limits<double>::infinity();
    const double fx = s.a[0] - x;
    const double fz = s.a[1] - z;
    const double along = (fx * ez - fz * ex) / across;
    const double share = (fx * dz - fz * dx) / across;
    const bool crosses = along >= 0 && share >= -flatTolerance && share <= 1 + flatTolerance;
    return crosses ? along : std::numeric_limits<double>::infinity();
}

// The directions round a centre that a stud is looked at along, an eighth
// of a turn apart from +X.
struct TGripDirections {
    double dx[gripDirections];
    double dz[gripDirections];
    TGripDirections()
    {
        for (int i = 0; i < gripDirections; i++) {
            const double angle = 2 * std::numbers::pi * i / gripDirections;
            dx[i] = std::cos(angle);
            dz[i] = std::sin(angle);
        }
    }
};
const TGripDirections gripAround;

// How far the segments (those of the centre's row band) lie from the centre
// along each of the directions round it; infinite where none is crossed.
using TCrossings = std::array<double, gripDirections>;
TCrossings crossingsAround(const std::vector<const TFlatSegment*>& band, double x, double z)
{
    TCrossings nearest;
    nearest.fill(std::numeric_limits<double>::infinity());
    for (const TFlatSegment* s : band) {
        // The band runs the part's whole width; only what is near matters.
        if (std::min(s->a[0], s->b[0]) > x + gripReach || std::max(s->a[0], s->b[0]) < x - gripReach) continue;
        for (int i = 0; i < gripDirections; i++) {
            nearest[i] = std::min(nearest[i], rayCrossing(*s, x, z, gripAround.dx[i], gripAround.dz[i]));
        }
    }
    return nearest;
}

// Whether something of the plane round the centre holds a stud there, by
// how far it lies from the centre each way round.
bool holdsStud(const TCrossings& nearest)
{
    const auto touches = [&](int i) { return nearest[i] <= gripTouch + flatTolerance; };
    for (int i = 0; i < gripDirections; i++) {
        if (!touches(i)) continue;
        for (int j = 0; j < gripDirections; j++) {
            const int apart = std::min(std::abs(j - i), gripDirections - std::abs(j - i));
            // Walls square to each other along the grid hold a stud in
            // their corner when both touch it (a round rim beside it does
            // not); other sides must face each other more nearly.
            const bool corner = i % 2 == 0 && j % 2 == 0 && apart == gripCornerSpread && touches(j);
            if (corner || (apart >= gripSpread && nearest[j] <= gripReach + flatTolerance)) return true;
        }
    }
    return false;
}

// Whether a face of the plane reaches into the stud standing at the centre
// (a dish's rim round the cell): an edge may cut past the stud's side where
// the part ends there, not where the part goes on beyond it.
bool faceInStud(const std::vector<TFlatFace>& faces, double x, double z)
{
    // A face wholly to one side of the stud, by X or by Z, cannot reach it.
    const auto far = [](const TFlatFace& face, int axis, double centre) {
        const auto byAxis = [axis](const double* a, const double* b) { return a[axis] < b[axis]; };
        const auto [low, high] = std::minmax_element(face.at, face.at + face.corners, byAxis);
        return (*low)[axis] > centre + studCore || (*high)[axis] < centre - studCore;
    };
    for (const TFlatFace& face : faces) {
        if (far(face, 0, x) || far(face, 1, z)) continue;
        for (int i = 0; i < gripDirections; i++) {
            if (coversCentre(face, x + studCore * gripAround.dx[i], z + studCore * gripAround.dz[i])) return true;
        }
    }
    return false;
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

// Whether every corner of the face lies at the height.
bool isLevelAt(const TSpaceFace& face, double height)
{
    for (int i = 0; i < face.corners; i++) {
        if (std::fabs(face.at[i][1] - height) >= flatTolerance) return false;
    }
    return face.corners > 0;
}

// The face by X and Z.
TFlatFace flatOf(const TSpaceFace& face)
{
    TFlatFace flat;
    flat.corners = face.corners;
    for (int i = 0; i < face.corners; i++) {
        flat.at[i][0] = face.at[i][0];
        flat.at[i][1] = face.at[i][2];
    }
    return flat;
}

// Whether the face lies in a horizontal plane.
bool isLevel(const TSpaceFace& face) { return isLevelAt(face, face.at[0][1]); }

// The heights, each once, from the highest down.
void sortLevels(std::vector<double>& levels)
{
    std::sort(levels.begin(), levels.end());
    const auto same = [](double a, double b) { return std::fabs(a - b) < flatTolerance; };
    levels.erase(std::unique(levels.begin(), levels.end(), same), levels.end());
}

// The heights of the level edges a stud's depth below the part's top and
// above its bottom at least, with a level face a stud's depth above them
// (a ceiling can lie there only), each once, from the highest down.
std::vector<double> steppedLevels(const std::vector<TSpaceEdge>& edges, const std::vector<TSpaceFace>& faces,
                                  const TUndersideSpan& span)
{
    std::vector<double> faceLevels;
    for (const TSpaceFace& face : faces) {
        if (isLevel(face)) faceLevels.push_back(face.at[0][1]);
    }
    sortLevels(faceLevels);
    const auto ceilingLevel = [&](double level) {
        const double ceiling = level - span.studDepth;
        const auto at = std::lower_bound(faceLevels.begin(), faceLevels.end(), ceiling - flatTolerance);
        return at != faceLevels.end() && std::fabs(*at - ceiling) < flatTolerance;
    };
    std::vector<double> levels;
    for (const TSpaceEdge& edge : edges) {
        const double level = edge.a[1];
        if (std::fabs(edge.b[1] - level) >= flatTolerance) continue;
        if (level > span.bottom - span.studDepth + flatTolerance || level < span.top + span.studDepth - flatTolerance) {
            continue;
        }
        levels.push_back(level);
    }
    sortLevels(levels);
    std::erase_if(levels, [&](double level) { return !ceilingLevel(level); });
    return levels;
}

// Whether the nearest level face over the centre above the level lies a
// stud's depth up, where a plate's underside holds a stud's top: a hollow
// deeper than that is no place for one.
bool ceiledAbove(const std::vector<TSpaceFace>& faces, double level, double studDepth, const TGridCell& cell)
{
    double ceiling = -std::numeric_limits<double>::infinity();
    const auto above = [&](double height) { return height < level - flatTolerance; };
    for (const TSpaceFace& face : faces) {
        if (isLevel(face) && above(face.at[0][1]) && coversCentre(flatOf(face), cell.x, cell.z)) {
            ceiling = std::max(ceiling, face.at[0][1]);
        }
    }
    return std::fabs(ceiling - (level - studDepth)) < flatTolerance;
}

// How far the point is from the edge, by X and Z.
double distanceTo(const TSpaceEdge& edge, double x, double z)
{
    const double dx = edge.b[0] - edge.a[0];
    const double dz = edge.b[2] - edge.a[2];
    const double length = dx * dx + dz * dz;
    const double share =
        length > 0 ? std::clamp(((x - edge.a[0]) * dx + (z - edge.a[2]) * dz) / length, 0.0, 1.0) : 0.0;
    return std::hypot(edge.a[0] + share * dx - x, edge.a[2] + share * dz - z);
}

// Whether nothing of the part lies below the level near the centre.
bool clearBelow(const std::vector<TSpaceEdge>& edges, const std::vector<TSpaceFace>& faces, double level,
                const TGridCell& cell)
{
    const auto below = [&](double height) { return height > level + flatTolerance; };
    for (const TSpaceEdge& edge : edges) {
        if ((below(edge.a[1]) || below(edge.b[1])) && distanceTo(edge, cell.x, cell.z) < clearRadius) return false;
    }
    return std::none_of(faces.begin(), faces.end(), [&](const TSpaceFace& face) {
        return isLevel(face) && below(face.at[0][1]) && coversCentre(flatOf(face), cell.x, cell.z);
    });
}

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
    std::vector<std::vector<const TFlatSegment*>> bands;
    for (double z = firstOnGrid(low[1], gridZ); z <= high[1] + flatTolerance; z += studPitch) {
        rows.push_back(segmentsNear(bottom.segments, 1, z));
        bands.push_back(segmentsNear(bottom.segments, 1, z, gripReach + flatTolerance));
    }
    for (double x = firstOnGrid(low[0], gridX); x <= high[0] + flatTolerance; x += studPitch) {
        const std::vector<const TFlatSegment*> column = segmentsNear(bottom.segments, 0, x);
        double z = firstOnGrid(low[1], gridZ);
        for (size_t i = 0; i < rows.size(); i++) {
            if (fitsStud(rows[i], column, bottom.faces, x, z) && holdsStud(crossingsAround(bands[i], x, z)) &&
                !faceInStud(bottom.faces, x, z)) {
                cells.push_back({x, z});
            }
            z += studPitch;
        }
    }
    return cells;
}

TFlatPlane levelPlane(const std::vector<TSpaceEdge>& edges, const std::vector<TSpaceFace>& faces, double height)
{
    TFlatPlane plane;
    for (const TSpaceEdge& edge : edges) {
        if (std::fabs(edge.a[1] - height) < flatTolerance && std::fabs(edge.b[1] - height) < flatTolerance) {
            plane.segments.push_back({{edge.a[0], edge.a[2]}, {edge.b[0], edge.b[2]}});
        }
    }
    for (const TSpaceFace& face : faces) {
        if (isLevelAt(face, height)) plane.faces.push_back(flatOf(face));
    }
    return plane;
}

std::vector<TSteppedCell> steppedUndersideCells(const std::vector<TSpaceEdge>& edges,
                                                const std::vector<TSpaceFace>& faces, const TUndersideSpan& span,
                                                double gridX, double gridZ)
{
    std::vector<TSteppedCell> cells;
    for (const double level : steppedLevels(edges, faces, span)) {
        for (const TGridCell& cell : openUndersideCells(levelPlane(edges, faces, level), gridX, gridZ)) {
            if (!ceiledAbove(faces, level, span.studDepth, cell) || !clearBelow(edges, faces, level, cell)) continue;
            cells.push_back({cell.x, level, cell.z});
        }
    }
    return cells;
}

/*
 * Works out how long each section of a coil is, then builds the wire around it as a mesh.
 * compute() runs its checks first and fills sections and sectionLengths after they pass, so a
 * builder made from a failed geometry has no sections. TSpringTubeBuilder takes its step counts
 * from distributeSteps() and walks up the helix one buildNext() call at a time. Between calls it
 * carries the step, the height, the last ring's frame and the points of two rings, which lets
 * consecutive sections meet without a gap even when each goes into a tube of its own.
 */
#include "flex/spring_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/logger.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

namespace {

constexpr double springMmPerLdu = 0.4;
constexpr int springLogDecimals = 6;

TVec3d frameOrigin(const TMatrix& m) { return {m.m[12], m.m[13], m.m[14]}; }

// Points are row vectors here: the axes lie in elements 0-2, 4-6 and 8-10, and the origin in
// 12-14.
TVec3f placePoint(const TVec3f& p, const TMatrix& m)
{
    return {static_cast<float>(p.x * m.m[0] + p.y * m.m[4] + p.z * m.m[8] + m.m[12]),
            static_cast<float>(p.x * m.m[1] + p.y * m.m[5] + p.z * m.m[9] + m.m[13]),
            static_cast<float>(p.x * m.m[2] + p.y * m.m[6] + p.z * m.m[10] + m.m[14])};
}

// The origin is left out because a direction does not move with the frame. The result is scaled
// back to length one, so ring points, whose length is the wire radius, can be passed as normals; a
// zero vector stays zero.
TVec3f turnNormal(const TVec3f& n, const TMatrix& m)
{
    const double x = n.x * m.m[0] + n.y * m.m[4] + n.z * m.m[8];
    const double y = n.x * m.m[1] + n.y * m.m[5] + n.z * m.m[9];
    const double z = n.x * m.m[2] + n.y * m.m[6] + n.z * m.m[10];
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0) return {0, 0, 0};
    return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length)};
}

// A null log keeps a calculation silent, whatever the level.
bool springLogs(TLogContext* log, int level) { return log && logAdmits(level); }

}  // namespace

void TSpringTube::clear()
{
    positions.clear();
    normals.clear();
    linePoints.clear();
    triangles.clear();
    quads.clear();
    edges.clear();
    condLines.clear();
}

// The radius, mean diameter, settings and start frame also survive; with drawn at zero,
// usedLength() then gives just the wire's diameter.
void TSpringGeometry::reset()
{
    valid = false;
    problem = spNone;
    drawn = 0;
    sections.clear();
    sectionLengths.clear();
}

void TSpringGeometry::setTooFewPoints(TLogContext* log)
{
    reset();
    problem = spTooFewPoints;
    if (springLogs(log, logLevelWarning)) {
        logMsg(log, logLevelWarning, "Can not generate spring, exactly two springPoint meta lines are needed.");
    }
}

void TSpringGeometry::compute(const TSpringContentProps& values, const TMatrix& start, const TMatrix& end,
                              const std::vector<TSpringSectionProps>& sectionList, TLogContext* log)
{
    reset();
    // Settings, radius and mean diameter are stored ahead of the checks, so they describe the
    // current spring even when a problem is reported. The mean diameter runs from wire centre to
    // wire centre: an inner diameter of 8 with a wire of 2 gives 10.
    settings = values;
    const double wireDia = settings.getWireDiameter();
    const double coilDia = settings.getCoilDiameter();
    wireRadius = wireDia / 2;
    meanDiameter = coilDia + wireDia;
    if (springLogs(log, logLevelInfo)) {
        logMsg(log, logLevelInfo, "Spring specs: cRes=%i cDia=%.2f mm (%.2f) cRoll=%.2f wRes=%i wDia=%.2f mm (%.2f)",
               settings.cRes, coilDia * springMmPerLdu, coilDia, settings.cRoll, settings.wRes, wireDia * springMmPerLdu,
               wireDia);
    }

    const TVec3d from = frameOrigin(start);
    const TVec3d offset = frameOrigin(end) - from;
    available = offset.length();
    // A placement read from a file is finite; one that is not gives no room.
    if (!std::isfinite(available)) available = 0;
    startFrame.setIdentity();
    // Two points in the same place have no direction, so the frame keeps its identity axes instead
    // of dividing by zero.
    if (available > 0) startFrame.setOriFromYAxis(offset * (1 / available));
    if (settings.cRoll != 0 && std::isfinite(settings.cRoll)) startFrame.mulRotateBA(true, settings.cRoll, 0, 1, 0);
    // The origin goes in after the direction and the roll, so neither of them can shift the start
    // point.
    startFrame.m[12] = from.x;
    startFrame.m[13] = from.y;
    startFrame.m[14] = from.z;

    // From here on lengths are measured between the wire's centres at both ends, half a wire
    // inside each point. With 50 available and a wire of 2, drawn is 48, and usedLength() adds the
    // 2 back.
    drawn = available - 2 * wireRadius;
    // Written as a negation so that a drawn length that is not a number also ends here.
    if (!(drawn > 0)) {
        problem = spZeroLength;
        if (springLogs(log, logLevelError)) logMsg(log, logLevelError, "Zero length spring, will render fallback.");
        return;
    }
    if (sectionList.empty()) {
        problem = spNoSections;
        if (springLogs(log, logLevelError)) logMsg(log, logLevelError, "Spring has no section(s), will render fallback.");
        return;
    }
    if (wireDia > coilDia) {
        problem = spWireTooThick;
        if (springLogs(log, logLevelError)) {
            logMsg(log, logLevelError,
                   "The wire diameter (%.2f mm) is larger than the coil diameter (%.2f mm), will render fallback.",
                   wireDia * springMmPerLdu, coilDia * springMmPerLdu);
        }
        return;
    }
    sections = sectionList;

    double minimal = 0;
    double proportions = 0;
    double fixed = 0;
    int stretching = 0;
    // A section at its solid length has its windings touching, one wire diameter each. Those with
    // proportion 0 keep that length; the others divide what remains. With a wire of 2 and a drawn
    // length of 50, a fixed section of 5 windings takes 10, and proportions 1 and 3 split the
    // other 40 into 10 and 30.
    for (const TSpringSectionProps& section : sections) {
        const double solid = section.windingCnt * wireDia;
        minimal += solid;
        proportions += section.proportion;
        if (section.proportion == 0) {
            fixed += solid;
        } else {
            stretching++;
        }
    }
    if (drawn < minimal) {
        if (springLogs(log, logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Current spring length (%f) is below the minimal needed length (%f), the spring will be drawn "
                   "using the minimal length anyway.",
                   drawn, minimal);
        }
        for (const TSpringSectionProps& section : sections) sectionLengths.push_back(section.windingCnt * wireDia);
        // drawn has to follow the sum of the section lengths, because usedLength() and fits() rely
        // on it.
        drawn = minimal;
    } else {
        for (const TSpringSectionProps& section : sections) {
            // The division is reached just for a section with a proportion of its own, so a spring
            // made of fixed sections does not divide by a zero sum.
            sectionLengths.push_back(section.proportion == 0 ? section.windingCnt * wireDia
                                                             : section.proportion / proportions * (drawn - fixed));
        }
        if (stretching == 0) {
            if (springLogs(log, logLevelWarning)) {
                logMsg(log, logLevelWarning,
                       "Current spring length (%f) is above the maximum length (%f), the spring will be drawn using "
                       "the maximum length anyway.",
                       drawn, minimal);
            }
            drawn = minimal;
        }
    }
    valid = true;
    if (springLogs(log, logLevelInfo)) {
        TWideString mm(drawn * springMmPerLdu, springLogDecimals, true, true);
        mm += TWideString(" mm");
        logMsg(log, logLevelInfo, "Spring has %f windings, and has a render length of %f (%s).", totalWindings(),
               drawn, mm.toUTF8().c_str());
    }
}

double TSpringGeometry::totalWindings() const
{
    double total = 0;
    for (const TSpringSectionProps& section : sections) total += section.windingCnt;
    return total;
}

// A coil drawn at its solid length can miss the room either way, too long or too short, hence the
// absolute difference.
bool TSpringGeometry::fits() const { return valid && std::fabs(usedLength() - available) < fitTolerance; }

std::vector<int> TSpringGeometry::distributeSteps(int coilResolution) const
{
    std::vector<int> steps;
    double windings = 0;
    long before = 0;
    for (const TSpringSectionProps& section : sections) {
        windings += section.windingCnt;
        const long upTo = std::lround(coilResolution * windings);
        steps.push_back(static_cast<int>(upTo - before));
        before = upTo;
    }
    return steps;
}

// ---- The tube ----

TSpringTubeBuilder::TSpringTubeBuilder(const TSpringGeometry& geometry, int wireResolution, int coilResolution,
                                       const TMatrix& coilFrame)
    : geometry(geometry), wireRes(wireResolution), coilRes(coilResolution), coilFrame(coilFrame),
      steps(geometry.distributeSteps(coilResolution)), startHeight(geometry.wireRadius)
{
    // The ring lies in its own XY plane around the origin, with the wire running along Z. The
    // geometry is held by reference and read again by later calls, so it must outlive the builder
    // and stay unchanged meanwhile.
    const double r = geometry.wireRadius;
    for (int j = 0; j < wireRes; j++) {
        const double t = 2 * std::numbers::pi * j / wireRes;
        ring.emplace_back(static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t)), 0.0f);
    }
}

// Must match what buildNext() appends; change both together. A single section with 8 wire points
// and 16 steps has two caps: 154 vertices, 138 line points, 16 triangles, 128 quads, 16 edges and
// 264 conditional lines.
std::array<int, 6> TSpringTubeBuilder::countsOf(int section) const
{
    const int w = wireRes;
    const int n = steps[section];
    const bool first = section == 0;
    const int caps = (first ? 1 : 0) + (section == sectionCount() - 1 ? 1 : 0);
    const int sideConds = w * n + w * std::max(0, first ? n - 1 : n);
    return {w * (n + 1) + (w + 1) * caps, w * (n + 1) + caps + (first ? 0 : 2 * w), w * caps, w * n, w * caps,
            sideConds + w * caps};
}

TSpringTubeBuilder::TFrame TSpringTubeBuilder::frameAt(int step, double height, const TVec3d* previousCentre) const
{
    const double coilRadius = geometry.meanDiameter / 2;
    TMatrix m;
    m.m[12] = -coilRadius;
    // The step is reduced to one turn before the angle is taken: at resolution 16, step 20 becomes
    // 4, a quarter turn.
    m.mulRotateAB(false, (step % coilRes) * 2 * std::numbers::pi / coilRes, 0, 1, 0);
    m.mulTranslateAB(0, height, 0);
    TFrame frame;
    // The centre is read before the coil frame is applied, so the rise below is measured along the
    // spring's own axis, however the spring is placed.
    frame.centre = frameOrigin(m);
    if (previousCentre) {
        // The ring leans with the wire as it climbs from the ring before.
        const double rise = frame.centre.y - previousCentre->y;
        const double chord = (frame.centre - *previousCentre).length();
        if (rise > TSpringGeometry::minTiltRise && chord > 0) {
            // The sine of the climb is rise over chord: a rise of 0.5 over a chord of 2 leans the
            // ring by about 14.5 degrees. The cap at 1 keeps rounding from giving asin an invalid
            // argument.
            m.mulRotateBA(false, -std::asin(std::min(1.0, rise / chord)), 1, 0, 0);
        }
    }
    frame.placed.setMul(m, coilFrame);
    return frame;
}

void TSpringTubeBuilder::addRing(const TFrame& frame, TSpringTube& tube, std::vector<int>& ringVertices,
                                 std::vector<int>& ringLines) const
{
    for (const TVec3f& point : ring) {
        const TVec3f placed = placePoint(point, frame.placed);
        ringVertices.push_back(static_cast<int>(tube.positions.size()));
        tube.positions.push_back(placed);
        // The ring is centred on the origin, so a point on it is also its outward direction.
        tube.normals.push_back(turnNormal(point, frame.placed));
        ringLines.push_back(static_cast<int>(tube.linePoints.size()));
        tube.linePoints.push_back(placed);
    }
}

void TSpringTubeBuilder::addCap(const TFrame& frame, bool atStart, TSpringTube& tube, std::vector<int>& rim,
                                int& centreVertex, int& centreLine) const
{
    const float side = atStart ? -1.0f : 1.0f;
    const double r = geometry.wireRadius;
    const TVec3f centre = placePoint({0, 0, static_cast<float>(side * r * TSpringGeometry::capBulge)}, frame.placed);
    centreVertex = static_cast<int>(tube.positions.size());
    tube.positions.push_back(centre);
    tube.normals.push_back(turnNormal({0, 0, side}, frame.placed));
    centreLine = static_cast<int>(tube.linePoints.size());
    tube.linePoints.push_back(centre);
    const double p = std::atan(1 / TSpringGeometry::capBulge);
    for (int j = 0; j < wireRes; j++) {
        const double t = 2 * std::numbers::pi * j / wireRes;
        const TVec3f normal(static_cast<float>(std::sin(p) * std::cos(t)), static_cast<float>(std::sin(p) * std::sin(t)),
                            static_cast<float>(side * std::cos(p)));
        // The rim repeats the ring's positions as new vertices because the cap needs other normals
        // there than the side of the wire. It adds no line points; the cap's edges use those of
        // the ring.
        rim.push_back(static_cast<int>(tube.positions.size()));
        tube.positions.push_back(placePoint(ring[j], frame.placed));
        tube.normals.push_back(turnNormal(normal, frame.placed));
    }
}

void TSpringTubeBuilder::buildNext(TSpringTube& tube)
{
    if (next >= sectionCount()) return;
    const int section = next;
    const int n = steps[section];
    const bool first = section == 0;
    const bool last = section == sectionCount() - 1;
    const double length = geometry.sectionLengths[section];
    const int w = wireRes;
    auto prev = [w](int j) { return j == 0 ? w - 1 : j - 1; };
    auto after = [w](int j) { return j == w - 1 ? 0 : j + 1; };

    std::vector<TFrame> frames;
    // A later section begins on the very frame the one before ended with, lean included, so the
    // two rings coincide.
    frames.push_back(first ? frameAt(startStep, startHeight, nullptr) : lastFrame);
    // With 0 steps the loop is skipped, and so is its division by n; the section then consists of
    // its first ring.
    for (int k = 1; k <= n; k++) {
        const double height = startHeight + static_cast<double>(k) / n * length;
        frames.push_back(frameAt(startStep + k, height, &frames.back().centre));
    }

    std::vector<int> startRim;
    int startCentre = -1;
    int startCentreLine = -1;
    if (first) addCap(frames[0], true, tube, startRim, startCentre, startCentreLine);
    std::vector<std::vector<int>> vertices(n + 1);
    std::vector<std::vector<int>> lines(n + 1);
    for (int k = 0; k <= n; k++) addRing(frames[k], tube, vertices[k], lines[k]);
    std::vector<int> endRim;
    int endCentre = -1;
    int endCentreLine = -1;
    if (last) addCap(frames[n], false, tube, endRim, endCentre, endCentreLine);
    // The ring before this section's first, for the conditional lines around it.
    std::vector<int> jointLines;
    // The stored rings are appended as line points of this tube, since its lines cannot index
    // another tube. They are the 2 * w that countsOf() adds for later sections.
    if (!first) {
        for (const std::vector<TVec3f>* joint : {&jointBefore, &jointLast}) {
            for (const TVec3f& point : *joint) {
                if (joint == &jointBefore) jointLines.push_back(static_cast<int>(tube.linePoints.size()));
                tube.linePoints.push_back(point);
            }
        }
    }

    if (first) {
        for (int j = 0; j < w; j++) {
            // The corners run the opposite way round from those of the end cap, as the two caps
            // face opposite ways along the wire.
            tube.triangles.push_back({startCentre, startRim[j], startRim[prev(j)]});
            tube.edges.push_back({lines[0][prev(j)], lines[0][j]});
            tube.condLines.push_back({startCentreLine, lines[0][j], lines[0][prev(j)], lines[0][after(j)]});
        }
    }
    for (int k = 1; k <= n; k++) {
        for (int j = 0; j < w; j++) {
            tube.quads.push_back({vertices[k - 1][prev(j)], vertices[k - 1][j], vertices[k][j], vertices[k][prev(j)]});
            // This line follows the wire between two rings; the one below runs around ring k - 1,
            // with the matching points of the rings on either side as controls. The coil's first
            // ring is skipped because it has hard edges at its cap. A section's last ring is left
            // to the next section, or to the end cap.
            tube.condLines.push_back({lines[k - 1][j], lines[k][j], lines[k][prev(j)], lines[k][after(j)]});
            if (k == 1 && first) continue;
            const int before = k >= 2 ? lines[k - 2][j] : jointLines[j];
            tube.condLines.push_back({lines[k - 1][j], lines[k - 1][after(j)], before, lines[k][j]});
        }
    }
    if (last) {
        for (int j = 0; j < w; j++) {
            tube.triangles.push_back({endRim[prev(j)], endRim[j], endCentre});
            tube.edges.push_back({lines[n][prev(j)], lines[n][j]});
            tube.condLines.push_back({endCentreLine, lines[n][j], lines[n][prev(j)], lines[n][after(j)]});
        }
    }

    // Points are copied out rather than indexed, because the caller may clear the tube before the
    // next call.
    auto pointsOf = [&tube](const std::vector<int>& ringLines) {
        std::vector<TVec3f> out;
        for (int index : ringLines) out.push_back(tube.linePoints[index]);
        return out;
    };
    if (n >= 1) {
        jointBefore = pointsOf(lines[n - 1]);
    } else if (jointLast.empty()) {
        jointBefore = pointsOf(lines[0]);
    } else {
        jointBefore = jointLast;
    }
    // Comes after the choice above, which still reads the previous jointLast.
    jointLast = pointsOf(lines[n]);
    lastFrame = frames[n];
    startStep += n;
    startHeight += length;
    next++;
}

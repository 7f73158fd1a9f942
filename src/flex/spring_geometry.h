#pragma once
// TSpringGeometry: the shape of a spring between its two points: the room
// they leave (the available length), how the coil's sections share it (the
// length rule, with the coil drawn at its solid length when the room is too
// short, or when no section may stretch), and the frame the coil is built in:
// at the start point, its Y axis towards the end point, turned by the coil's
// roll. Settings that cannot make a coil (no room, no section, a wire
// thicker than the coil) leave the geometry invalid with the reason; the
// part then shows a straight line between its points.
//
// TSpringTube is the coil's wire, one section at a time: rings of the wire's
// cross-section along a helix, joined by quads, closed by caps at both ends
// of the coil, with the edge and conditional lines of an LDraw part. The same
// tube fills the render meshes and the generated LDraw lines.
#include <array>
#include <vector>

#include "base/matrix.h"
#include "base/vec3f.h"
#include "flex/spring_content_props.h"
#include "flex/spring_section_props.h"

class TLogContext;

// Why a spring has no coil.
enum TSpringProblem : int {
    spNone = 0,
    spTooFewPoints = 1,
    spZeroLength = 2,
    spNoSections = 3,
    spWireTooThick = 4,
};

// The wire of one section: surface vertices with their normals (the faces
// index them) and line vertices (the edges and conditional lines index them).
struct TSpringTube {
    std::vector<TVec3f> positions;
    std::vector<TVec3f> normals;
    std::vector<TVec3f> linePoints;
    std::vector<std::array<int, 3>> triangles;
    std::vector<std::array<int, 4>> quads;
    std::vector<std::array<int, 2>> edges;
    // Line point 1, line point 2, control point 1, control point 2.
    std::vector<std::array<int, 4>> condLines;

    void clear();
};

class TSpringGeometry {
public:
    // Heights per step at or below this leave a ring square to the axis.
    static constexpr double minTiltRise = 0.01;
    // Used and available lengths closer than this count as a fit.
    static constexpr double fitTolerance = 0.01;
    // The ends of the wire bulge out by this part of its radius.
    static constexpr double capBulge = 0.25;

    // Resets to no coil; the available length stays as last computed.
    void reset();
    // The length rule for the settings, the two points' placements and the
    // sections; its messages go to the log when one is given.
    void compute(const TSpringContentProps& settings, const TMatrix& start, const TMatrix& end,
                 const std::vector<TSpringSectionProps>& sectionList, TLogContext* log);
    // Marks the geometry as made of too few points (logged when a log is given).
    void setTooFewPoints(TLogContext* log);

    // Coil steps per section for the coil resolution: the cumulative
    // windings rounded, so the total is the total windings times the
    // resolution, rounded.
    std::vector<int> distributeSteps(int coilResolution) const;
    // The wire's length along the axis, its ends included.
    double usedLength() const { return drawn + 2 * wireRadius; }
    double totalWindings() const;
    // Whether the coil fills the room between the points.
    bool fits() const;

    bool valid = false;
    int problem = spNone;   // TSpringProblem
    double available = 0;
    double drawn = 0;
    double meanDiameter = 0;
    double wireRadius = 0;
    std::vector<TSpringSectionProps> sections;
    std::vector<double> sectionLengths;
    TMatrix startFrame;
    TSpringContentProps settings;
};

// Builds a spring's tube section by section, in order, each into the tube
// it is given: wire and coil resolution, and the frame the coil is placed
// by (the geometry's start frame, or identity for the spring's own axis frame).
class TSpringTubeBuilder {
public:
    TSpringTubeBuilder(const TSpringGeometry& geometry, int wireResolution, int coilResolution,
                       const TMatrix& coilFrame);
    int sectionCount() const { return static_cast<int>(steps.size()); }
    int stepsOf(int section) const { return steps[section]; }
    // The counts a section's tube holds: vertices, line vertices, triangles,
    // quads, edges and conditional lines.
    std::array<int, 6> countsOf(int section) const;
    // Builds the next section into the tube (appended).
    void buildNext(TSpringTube& tube);

private:
    struct TFrame {
        TMatrix placed;   // ring space to spring space
        TVec3d centre;    // the ring's centre before the coil frame
    };
    TFrame frameAt(int step, double height, const TVec3d* previousCentre) const;
    void addRing(const TFrame& frame, TSpringTube& tube, std::vector<int>& ringVertices,
                 std::vector<int>& ringLines) const;
    void addCap(const TFrame& frame, bool atStart, TSpringTube& tube, std::vector<int>& rim, int& centreVertex,
                int& centreLine) const;

    const TSpringGeometry& geometry;
    const int wireRes;
    const int coilRes;
    const TMatrix coilFrame;
    std::vector<int> steps;
    std::vector<TVec3f> ring;
    int next = 0;
    int startStep = 0;
    double startHeight = 0;
    // The last frame of the section before, and the points of its last two rings.
    TFrame lastFrame;
    std::vector<TVec3f> jointBefore;
    std::vector<TVec3f> jointLast;
};

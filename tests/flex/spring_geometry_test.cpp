// The shape of a spring against its closed forms: the length rule that
// shares the room between the points among the sections, the coil steps per
// section, and the wire tube: rings on a helix of the coil's radius and
// pitch, the wire's radius about each ring, faces wound outwards, and the
// caps that close both ends. Settings that make no coil say why.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "flex/spring_geometry.h"
#include "ldraw/lines/parse_log_capture.h"

namespace {

using vornik::test::messages;

TMatrix at(double x, double y, double z)
{
    TMatrix m;
    m.m[12] = x;
    m.m[13] = y;
    m.m[14] = z;
    return m;
}

std::vector<TSpringSectionProps> sectionsOf(std::initializer_list<std::pair<double, double>> list)
{
    std::vector<TSpringSectionProps> out;
    for (const auto& [windings, proportion] : list) {
        TSpringSectionProps section;
        section.windingCnt = windings;
        section.proportion = proportion;
        out.push_back(section);
    }
    return out;
}

TVec3d toD(const TVec3f& p) { return {p.x, p.y, p.z}; }

TVec3d crossOf(const TVec3d& a, const TVec3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

class SpringGeometryTest : public vornik::test::ParseTest {
protected:
    // Points `length` apart straight down the LDraw up axis (-Y).
    void shape(double length, std::initializer_list<std::pair<double, double>> sections)
    {
        geometry.compute(settings, at(0, 0, 0), at(0, -length, 0), sectionsOf(sections), &log);
    }
    TSpringContentProps settings;
    TSpringGeometry geometry;
};

TEST_F(SpringGeometryTest, TheLengthRuleSharesTheRoomOrFallsBackToTheSolidLength)
{
    struct Case {
        double length;
        std::initializer_list<std::pair<double, double>> sections;
        double drawn;
        std::vector<double> lengths;
        const char* warning;
    };
    const Case cases[] = {
        {100, {{10, 1}}, 98, {98}, nullptr},
        // 13 of room for 10 windings of a wire 2 thick: drawn solid, sticking out.
        {15, {{10, 1}}, 20, {20}, "below the minimal needed length"},
        // A fixed section keeps its solid length, the other takes the rest.
        {52, {{5, 0}, {5, 1}}, 50, {10, 40}, nullptr},
        {52, {{5, 1}, {5, 3}}, 50, {12.5, 37.5}, nullptr},
        // Nothing may stretch: the spring keeps its solid length either way.
        {52, {{5, 0}, {5, 0}}, 20, {10, 10}, "above the maximum length"},
        {12, {{5, 0}, {5, 0}}, 20, {10, 10}, "below the minimal needed length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        log.entries.clear();
        shape(c.length, c.sections);
        ASSERT_TRUE(geometry.valid);
        EXPECT_EQ(geometry.problem, spNone);
        EXPECT_DOUBLE_EQ(geometry.available, c.length);
        EXPECT_DOUBLE_EQ(geometry.drawn, c.drawn);
        ASSERT_EQ(geometry.sectionLengths.size(), c.lengths.size());
        for (size_t i = 0; i < c.lengths.size(); i++) EXPECT_DOUBLE_EQ(geometry.sectionLengths[i], c.lengths[i]);
        EXPECT_EQ(geometry.fits(), c.warning == nullptr);
        int warnings = 0;
        for (const std::string& m : messages(log)) {
            if (m.rfind("1:", 0) == 0) {
                warnings++;
                if (c.warning) EXPECT_NE(m.find(c.warning), std::string::npos) << m;
            }
        }
        EXPECT_EQ(warnings, c.warning ? 1 : 0);
    }
    EXPECT_DOUBLE_EQ(geometry.meanDiameter, 10);
    EXPECT_DOUBLE_EQ(geometry.wireRadius, 1);
}

TEST_F(SpringGeometryTest, SettingsThatMakeNoCoilSayWhyAndLeaveFiniteFigures)
{
    struct Case {
        double length;
        double wireDia;
        bool withSection;
        int problem;
        const char* message;
    };
    const Case cases[] = {
        {0, 2, true, spZeroLength, "0:Zero length spring, will render fallback."},
        // The wire's two radii take all the room.
        {2, 2, true, spZeroLength, "0:Zero length spring, will render fallback."},
        {100, 2, false, spNoSections, "0:Spring has no section(s), will render fallback."},
        {100, 9, true, spWireTooThick,
         "0:The wire diameter (3.60 mm) is larger than the coil diameter (3.20 mm), will render fallback."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        log.entries.clear();
        settings.wDia.value = c.wireDia;
        geometry.compute(settings, at(5, 5, 5), at(5, 5 - c.length, 5),
                         c.withSection ? sectionsOf({{10, 1}}) : std::vector<TSpringSectionProps>(), &log);
        EXPECT_FALSE(geometry.valid);
        EXPECT_EQ(geometry.problem, c.problem);
        EXPECT_TRUE(std::isfinite(geometry.drawn));
        EXPECT_TRUE(std::isfinite(geometry.usedLength()));
        for (int i = 0; i < 16; i++) EXPECT_TRUE(std::isfinite(geometry.startFrame.m[i]));
        std::vector<std::string> errors;
        for (const std::string& m : messages(log)) {
            if (m.rfind("0:", 0) == 0) errors.push_back(m);
        }
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
    log.entries.clear();
    geometry.setTooFewPoints(&log);
    EXPECT_EQ(geometry.problem, spTooFewPoints);
    EXPECT_EQ(messages(log),
              std::vector<std::string>{"1:Can not generate spring, exactly two springPoint meta lines are needed."});
}

TEST_F(SpringGeometryTest, StepsFollowTheCumulativeWindingsRounded)
{
    struct Case {
        std::initializer_list<std::pair<double, double>> sections;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {{{2.5, 1}, {2.5, 1}}, {40, 40}},
        {{{1.03, 1}, {1.03, 1}}, {16, 17}},
        {{{10, 1}}, {160}},
    };
    for (const Case& c : cases) {
        shape(100, c.sections);
        EXPECT_EQ(geometry.distributeSteps(16), c.steps);
    }
}

// The tube of one section of 10 windings over 98 units, rings of 8 points.
class SpringTubeTest : public SpringGeometryTest {
protected:
    static constexpr int wire = 8;
    static constexpr int coil = 16;

    void build(double length, std::initializer_list<std::pair<double, double>> sections)
    {
        shape(length, sections);
        ASSERT_TRUE(geometry.valid);
        TSpringTubeBuilder builder(geometry, wire, coil, geometry.startFrame);
        tubes.assign(builder.sectionCount(), TSpringTube());
        for (int i = 0; i < builder.sectionCount(); i++) {
            counts.push_back(builder.countsOf(i));
            builder.buildNext(tubes[i]);
        }
    }

    // The centre of ring k of a tube whose first surface vertex is at offset.
    static TVec3d ringCentre(const TSpringTube& tube, int offset, int k)
    {
        TVec3d sum;
        for (int j = 0; j < wire; j++) sum = sum + toD(tube.positions[offset + k * wire + j]);
        return sum * (1.0 / wire);
    }

    std::vector<TSpringTube> tubes;
    std::vector<std::array<int, 6>> counts;
};

TEST_F(SpringTubeTest, RingsRunOnAHelixOfTheCoilRadiusAndPitch)
{
    build(100, {{10, 1}});
    const TSpringTube& tube = tubes[0];
    const int n = 160;
    // Start cap centre and rim come first, then the rings.
    const int first = 1 + wire;
    const double coilRadius = 5;   // cDia 8 / 2 + the wire radius 1
    for (int k = 0; k <= n; k++) {
        const TVec3d c = ringCentre(tube, first, k);
        SCOPED_TRACE(k);
        EXPECT_NEAR(std::hypot(c.x, c.z), coilRadius, 1e-4);
        // The coil runs up (-Y) from the wire radius to 1 below the end point.
        EXPECT_NEAR(-c.y, 1 + 98.0 * k / n, 1e-4);
        for (int j = 0; j < wire; j++) {
            EXPECT_NEAR((toD(tube.positions[first + k * wire + j]) - c).length(), 1, 1e-4);
        }
    }
    // One winding later the ring stands at the same angle, one pitch higher.
    const TVec3d a = ringCentre(tube, first, 20);
    const TVec3d b = ringCentre(tube, first, 20 + coil);
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
    EXPECT_NEAR(a.y - b.y, 9.8, 1e-4);
    // Each ring leans with the wire: its normal runs along the chord to the next one.
    const TVec3d chord = (ringCentre(tube, first, 21) - ringCentre(tube, first, 19)).normalized();
    const TVec3d across = crossOf(toD(tube.positions[first + 20 * wire + 1]) - a,
                                  toD(tube.positions[first + 20 * wire + 3]) - a).normalized();
    EXPECT_GT(std::fabs(across.dot(chord)), 0.999);
}

TEST_F(SpringTubeTest, OneSectionHasBothCapsAndEveryFaceWoundOutwards)
{
    build(100, {{10, 1}});
    const TSpringTube& tube = tubes[0];
    const int n = 160;
    const std::array<int, 6> expected = {wire * (n + 1) + 2 * (wire + 1), wire * (n + 1) + 2, 2 * wire, wire * n,
                                         2 * wire, wire * (2 * n + 1)};
    EXPECT_EQ(counts[0], expected);
    const std::array<int, 6> built = {static_cast<int>(tube.positions.size()),
                                      static_cast<int>(tube.linePoints.size()),
                                      static_cast<int>(tube.triangles.size()),
                                      static_cast<int>(tube.quads.size()),
                                      static_cast<int>(tube.edges.size()),
                                      static_cast<int>(tube.condLines.size())};
    EXPECT_EQ(built, expected);
    // The caps bulge a quarter of the wire radius beyond the first and last ring.
    const int first = 1 + wire;
    EXPECT_NEAR((toD(tube.positions[0]) - ringCentre(tube, first, 0)).length(), 0.25, 1e-4);
    const int endCentre = first + (n + 1) * wire;
    EXPECT_NEAR((toD(tube.positions[endCentre]) - ringCentre(tube, first, n)).length(), 0.25, 1e-4);
    // Counter-clockwise seen from outside: each face's normal agrees with its
    // vertices' outward normals.
    auto outwards = [&tube](const int* corners, int count) {
        const TVec3d p0 = toD(tube.positions[corners[0]]);
        const TVec3d face = crossOf(toD(tube.positions[corners[1]]) - p0, toD(tube.positions[corners[2]]) - p0);
        TVec3d normal;
        for (int i = 0; i < count; i++) normal = normal + toD(tube.normals[corners[i]]);
        return face.dot(normal) > 0;
    };
    int inwards = 0;
    for (const auto& t : tube.triangles) inwards += outwards(t.data(), 3) ? 0 : 1;
    for (const auto& q : tube.quads) inwards += outwards(q.data(), 4) ? 0 : 1;
    EXPECT_EQ(inwards, 0);
    for (const TVec3f& normal : tube.normals) EXPECT_NEAR(toD(normal).length(), 1, 1e-5);
}

TEST_F(SpringTubeTest, ALaterSectionStartsOnTheRingTheOneBeforeEnded)
{
    build(52, {{5, 0}, {5, 1}});
    ASSERT_EQ(tubes.size(), 2u);
    const int n = 80;
    // First section: start cap only; second: end cap and the two joint rings.
    EXPECT_EQ(counts[0], (std::array<int, 6>{wire * (n + 1) + wire + 1, wire * (n + 1) + 1, wire, wire * n, wire,
                                             2 * wire * n}));
    EXPECT_EQ(counts[1], (std::array<int, 6>{wire * (n + 1) + wire + 1, wire * (n + 1) + 1 + 2 * wire, wire,
                                             wire * n, wire, wire * (2 * n + 1)}));
    EXPECT_EQ(static_cast<int>(tubes[1].condLines.size()), counts[1][5]);
    const TVec3d ended = ringCentre(tubes[0], 1 + wire, n);
    const TVec3d started = ringCentre(tubes[1], 0, 0);
    EXPECT_NEAR((ended - started).length(), 0, 1e-5);
    // The fixed section lies solid (pitch = wire diameter), the other is stretched.
    EXPECT_NEAR(-ended.y, 1 + 10, 1e-4);
    EXPECT_NEAR(-ringCentre(tubes[1], 0, n).y, 1 + 50, 1e-4);
}

TEST_F(SpringTubeTest, TheCoilFollowsTheAxisAndItsRoll)
{
    settings.cRoll = 90;
    geometry.compute(settings, at(10, 0, 0), at(110, 0, 0), sectionsOf({{10, 1}}), nullptr);
    ASSERT_TRUE(geometry.valid);
    TSpringTubeBuilder builder(geometry, wire, coil, geometry.startFrame);
    TSpringTube tube;
    builder.buildNext(tube);
    const int first = 1 + wire;
    const int n = 160;
    const TVec3d start = ringCentre(tube, first, 0);
    const TVec3d end = ringCentre(tube, first, n);
    // Along +X from 10 + r to 110 - r, at the coil radius from the axis.
    EXPECT_NEAR(start.x, 11, 1e-4);
    EXPECT_NEAR(end.x, 109, 1e-4);
    EXPECT_NEAR(std::hypot(start.y, start.z), 5, 1e-4);
    // The roll turns the first ring about the axis by a quarter turn.
    TSpringGeometry plain;
    settings.cRoll = 0;
    plain.compute(settings, at(10, 0, 0), at(110, 0, 0), sectionsOf({{10, 1}}), nullptr);
    TSpringTubeBuilder plainBuilder(plain, wire, coil, plain.startFrame);
    TSpringTube plainTube;
    plainBuilder.buildNext(plainTube);
    const TVec3d unrolled = ringCentre(plainTube, first, 0);
    EXPECT_NEAR(unrolled.y * start.y + unrolled.z * start.z, 0, 1e-4);
}

}  // namespace

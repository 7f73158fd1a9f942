// The snap info generator over the real official library: the shapes of a
// few well-known parts, and the generated archive read back through the
// shadow library when the part is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ldraw/lines/vornik_meta_fixture.h"
#include "library/ld_environment.h"
#include "library/ld_shadow_library.h"
#include "library/location_fixture.h"
#include "library/test_installation.h"
#include "snap/snap_info_generator.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_gen.h"
#include "snap/snap_info_generator_source.h"
#include "snap/snap_kinds.h"
#include "snap/snap_match_context.h"
#include "snap/snap_pairing_rules.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_gen_meta_line.h"
#include "support/snap_shadow_seed.h"
#include "loaded_snap_cylinders.h"

namespace {

using namespace vornik::test;

class RealSnapInfo : public VornikMetaTest {
protected:
    void SetUp() override
    {
        VornikMetaTest::SetUp();
        const std::optional<std::filesystem::path> data = testDataDir();
        if (!data) {
            if (runningInCI()) FAIL() << "VORNIK_TEST_DATA is not set";
            GTEST_SKIP() << "VORNIK_TEST_DATA is not set";
        }
        library = *data / "ldraw" / "complete.zip";
        source = openSnapLibrarySource(TWideString(library.string(), true));
        ASSERT_NE(source, nullptr);
        generator = std::make_unique<TSnapInfoGenerator>(*source);
    }

    static bool near(double a, double b) { return std::fabs(a - b) < 1e-3; }

    // The shape as the part's shadow file gives it to the matcher.
    std::unique_ptr<TSnapInfoCyl> cylinderItem(const TGenShape& shape)
    {
        lines.push_back(load(TSnapInfoGenerator::metaLineText(shape).c_str(), &log));
        auto* meta = dynamic_cast<TVNKSnapCylMetaLine*>(lines.back().get());
        EXPECT_NE(meta, nullptr);
        return meta ? std::make_unique<TSnapInfoCyl>(*meta, TMatrix()) : nullptr;
    }
    // Whether the pair's rule lets the moving cylinder sit at the offset
    // along the candidate (in hundredths of a unit).
    static bool allowsOffset(const TSnapInfoCyl& moving, const TSnapInfoCyl& candidate, int offset)
    {
        TSnapMatchContext context;
        context.candidateItem = &candidate;
        if (!applyPairingRule(moving, candidate, context, 0)) return false;
        return std::any_of(context.allowedOffsets.begin(), context.allowedOffsets.end(),
                           [offset](const TSnapInterval& range) { return range.low <= offset && offset <= range.high; });
    }

    std::vector<std::unique_ptr<TLDLine>> lines;

    std::filesystem::path library;
    std::unique_ptr<TSnapLibrarySource> source;
    std::unique_ptr<TSnapInfoGenerator> generator;
};

TEST_F(RealSnapInfo, ABrickHasStudsOnTopAndMatchingPositionsUnderneath)
{
    const std::vector<TGenShape> shapes = generator->partShapes("3001.dat");
    std::vector<const TGenShape*> studs;
    std::vector<const TGenShape*> under;
    for (const TGenShape& shape : shapes) {
        if (shape.gender == sgMale) studs.push_back(&shape);
        if (shape.gender == sgFemale && near(shape.origin[1], 24) && !near(shape.origin[2], 0)) under.push_back(&shape);
    }
    ASSERT_EQ(studs.size(), 8u);
    ASSERT_EQ(under.size(), 8u);
    for (const TGenShape* stud : studs) {
        EXPECT_TRUE(near(stud->origin[1], 0));
        EXPECT_TRUE(near(stud->axis[1][1], 1));
        int below = 0;
        for (const TGenShape* hole : under) {
            below += near(hole->origin[0], stud->origin[0]) && near(hole->origin[2], stud->origin[2]);
        }
        EXPECT_EQ(below, 1) << stud->origin[0] << " " << stud->origin[2];
    }
}

// The inverted slope draws its second stud twice as tall, reaching down into
// the part: both studs stand on the top, level with each other.
TEST_F(RealSnapInfo, AStudDrawnTallerDownIntoItsPartStandsOnTheTop)
{
    std::vector<const TGenShape*> studs;
    const std::vector<TGenShape> shapes = generator->partShapes("3665a.dat");
    for (const TGenShape& shape : shapes) {
        if (shape.gender == sgMale) studs.push_back(&shape);
    }
    ASSERT_EQ(studs.size(), 2u);
    for (const TGenShape* stud : studs) {
        EXPECT_TRUE(near(stud->origin[1], 0)) << stud->origin[1];
        EXPECT_TRUE(near(stud->sections[0].length, 4)) << stud->sections[0].length;
    }
}

TEST_F(RealSnapInfo, TilesWedgePlatesSlopesRoundPartsAndJumpersGetPositionsInTheirUndersides)
{
    using TCells = std::vector<std::pair<double, double>>;
    struct Case {
        const char* part;
        double bottom;
        TCells expected;  // X, Z of the female positions pointing up from the bottom
    };
    const Case cases[] = {
        // Tile 2 x 2: its four cells, none in the tube in the middle.
        {"3068b.dat", 8, {{-10, -10}, {-10, 10}, {10, -10}, {10, 10}}},
        {"3070b.dat", 8, {{0, 0}}},  // Tile 1 x 1
        {"4162.dat", 8, {{-70, 0}, {-50, 0}, {-30, 0}, {-10, 0}, {10, 0}, {30, 0}, {50, 0}, {70, 0}}},  // Tile 1 x 8
        // Wing 2 x 4 Left: the cells past its cut-away side and the one whose
        // wall the side thins are left out.
        {"41770.dat", 8, {{-10, -30}, {-10, -10}, {-10, 10}, {-10, 30}, {10, 30}}},
        // Slope Brick Curved 6 x 1: two studs on top, six cells underneath.
        {"42022.dat", 24, {{0, -90}, {0, -70}, {0, -50}, {0, -30}, {0, -10}, {0, 10}}},
        // Plate and Brick 1 x 1 Round: the stud below goes into the tube
        // under the stud.
        {"6141.dat", 8, {{0, 0}}},
        {"3062b.dat", 24, {{0, 0}}},
        // Plate 2 x 2: four cells round its tube, none in it.
        {"3022.dat", 8, {{-10, -10}, {-10, 10}, {10, -10}, {10, 10}}},
        // Built of curved pieces turned off the axes, whose boxes turned
        // with them would reach below the bottom: the horizontal cylinder's
        // two 1 x 2 openings, the curved brick's four cells round its posts.
        {"30360.dat", 34, {{0, -50}, {0, -30}, {0, 30}, {0, 50}}},
        {"6191.dat", 32, {{-30, 0}, {-10, 0}, {10, 0}, {30, 0}}},
        // Studs on top half a cell off the underside's grid: the jumper
        // plate's middle stud stands over a post, the curved brick's two over
        // its tube; the cells are those of a 1 x 2 plate and a 2 x 2 brick.
        {"3794a.dat", 8, {{-10, 0}, {10, 0}}},
        {"30165.dat", 24, {{-10, -10}, {-10, 10}, {10, -10}, {10, 10}}},
        // The torso takes the hips' two studs.
        {"17.dat", 32, {{-10, 0}, {10, 0}}},
        // Undersides that step up from the part's bottom: the bracket's plate
        // above its flange, the curved wedge's plate-high middle.
        {"99781.dat", 8, {{-10, 0}, {10, 0}}},
        {"45677.dat", 8, {{-10, -40}, {-10, -20}, {-10, 0}, {10, -40}, {10, -20}, {10, 0}}},
        // A part not used alone (the turntable's base under its top) has
        // the open cells of its underside as any other.
        {"30516.dat", 32, {{-30, -30}, {-30, -10}, {-30, 10}, {-30, 30}, {30, -30}, {30, -10}, {30, 10}, {30, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        TCells found;
        for (const TGenShape& shape : generator->partShapes(c.part)) {
            const bool underneath = shape.gender == sgFemale && shape.caps == scOne && shape.sections.size() == 1 &&
                                    near(shape.sections[0].radius, 6) && near(shape.axis[1][1], 1) &&
                                    near(shape.origin[1], c.bottom);
            if (underneath) found.push_back({std::round(shape.origin[0]), std::round(shape.origin[2])});
        }
        TCells expected = c.expected;
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

// A Duplo brick's studs are Duplo studs, twice a stud's width and 11 tall,
// and under each a place takes a Duplo stud of the brick below, not a
// System stud.
TEST_F(RealSnapInfo, ADuploBrickHasDuploStudsAndTakesThemUnderneath)
{
    std::vector<const TGenShape*> studs;
    std::vector<const TGenShape*> sockets;
    const std::vector<TGenShape> brick = generator->partShapes("3437.dat");
    for (const TGenShape& shape : brick) {
        if (shape.sections.size() != 1 || !near(shape.sections[0].radius, 12)) continue;
        EXPECT_TRUE(near(shape.sections[0].length, 11));
        EXPECT_TRUE(near(shape.axis[1][1], 1));
        EXPECT_TRUE(near(std::fabs(shape.origin[0]), 20) && near(std::fabs(shape.origin[2]), 20));
        (shape.gender == sgMale ? studs : sockets).push_back(&shape);
    }
    ASSERT_EQ(studs.size(), 4u);
    ASSERT_EQ(sockets.size(), 4u);
    for (const TGenShape* stud : studs) EXPECT_TRUE(near(stud->origin[1], 0));
    for (const TGenShape* socket : sockets) EXPECT_TRUE(near(socket->origin[1], 48));

    const std::unique_ptr<TSnapInfoCyl> duploStud = cylinderItem(*studs[0]);
    const std::unique_ptr<TSnapInfoCyl> duploSocket = cylinderItem(*sockets[0]);
    const std::vector<TGenShape> plate = generator->partShapes("3001.dat");
    const auto isStud = [](const TGenShape& shape) { return shape.gender == sgMale; };
    const auto systemStud = std::find_if(plate.begin(), plate.end(), isStud);
    ASSERT_NE(systemStud, plate.end());
    const std::unique_ptr<TSnapInfoCyl> smallStud = cylinderItem(*systemStud);
    ASSERT_TRUE(duploStud && duploSocket && smallStud);
    EXPECT_TRUE(allowsOffset(*duploStud, *duploSocket, 0));
    // Items pair only where their radii meet: a System stud is narrower.
    EXPECT_LT(smallStud->getMaxRadius(), duploSocket->getMinRadius());
}

// An inverted dish's underside is a dome over a hollow: a stud below seats
// only in the sockets under its middle, a plate's height above its rim, not
// anywhere inside the rim. The 4 x 4 dish has an axle hole there, with a
// socket for one stud below it.
TEST_F(RealSnapInfo, AnInvertedDishTakesStudsUnderItsMiddleOnly)
{
    using TPlaces = std::vector<std::tuple<double, double, double>>;  // X, Y, Z
    const TPlaces middle = {{-10, 8, -10}, {-10, 8, 10}, {10, 8, -10}, {10, 8, 10}};
    const struct {
        const char* part;
        TPlaces expected;
    } dishes[] = {{"3961.dat", middle}, {"44375a.dat", middle}, {"4285a.dat", middle}, {"3960.dat", {{0, 16, 0}}}};
    for (const auto& [part, expected] : dishes) {
        SCOPED_TRACE(part);
        TPlaces found;
        for (const TGenShape& shape : generator->partShapes(part)) {
            const bool stud = shape.gender == sgFemale && shape.caps == scOne && shape.sections.size() == 1 &&
                              near(shape.sections[0].radius, 6) && near(shape.axis[1][1], 1);
            if (!stud) continue;
            found.push_back({std::round(shape.origin[0]), std::round(shape.origin[1]), std::round(shape.origin[2])});
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(RealSnapInfo, AnAxleAndABrickWithHoles)
{
    const std::vector<TGenShape> axle = generator->partShapes("3704.dat");
    ASSERT_EQ(axle.size(), 1u);
    EXPECT_EQ(axle[0].gender, sgMale);
    ASSERT_EQ(axle[0].sections.size(), 1u);
    EXPECT_EQ(axle[0].sections[0].shape, ssAxle);
    EXPECT_TRUE(near(axle[0].sections[0].length, 40));
    EXPECT_TRUE(near(std::fabs(axle[0].axis[1][0]), 1));

    // The brick's hole runs through it: one pin hole 20 long across Z.
    int pinHoles = 0;
    for (const TGenShape& shape : generator->partShapes("3700.dat")) {
        const bool hole = shape.gender == sgFemale && shape.sections[0].shape == ssRound &&
                          near(shape.sections[0].radius, 6) && near(std::fabs(shape.axis[1][2]), 1);
        if (!hole) continue;
        pinHoles++;
        EXPECT_TRUE(near(shape.origin[1], 10));
        EXPECT_TRUE(near(shape.sections[0].length, 20));
    }
    EXPECT_EQ(pinHoles, 1);
}

TEST_F(RealSnapInfo, ClipsAndTheWallsOfBarHoles)
{
    // The plate's vertical clip grips a bar 10 in front of its centre.
    int clips = 0;
    for (const TGenShape& shape : generator->partShapes("4085c.dat")) {
        if (shape.kind == gskClip) clips++;
        if (shape.kind == gskClip) EXPECT_TRUE(near(shape.clipRadius, 4));
    }
    EXPECT_EQ(clips, 1);
    // The road sign's clip holds a bar upright between its two straight
    // prongs, in front of the sign.
    const std::vector<TGenShape> sign = generator->partShapes("30258.dat");
    ASSERT_EQ(sign.size(), 1u);
    EXPECT_EQ(sign[0].kind, gskClip);
    EXPECT_TRUE(near(sign[0].clipRadius, 4) && near(sign[0].clipLength, 8));
    EXPECT_TRUE(near(sign[0].origin[0], 0) && near(sign[0].origin[1], 0) && near(sign[0].origin[2], 0));
    EXPECT_TRUE(near(std::fabs(sign[0].axis[1][1]), 1));
    // The inverted slope's two bar-sized cylinders 13 long, drawn turned
    // inside out under its open studs, are the insides of holes, not bars.
    int bars = 0;
    int barHoles = 0;
    for (const TGenShape& shape : generator->partShapes("3747a.dat")) {
        if (shape.kind != gskCylinder || !near(shape.sections[0].radius, 4) || !near(shape.sections[0].length, 13)) {
            continue;
        }
        (shape.gender == sgMale ? bars : barHoles)++;
    }
    EXPECT_EQ(bars, 0);
    EXPECT_EQ(barHoles, 2);
}

// The Joint-8 ball on a plate's end and the socket on another's are generic
// items of one sphere, of the two genders: the ball pairs with the socket by
// size, at the ball's centre, and the part keeps its orientation.
TEST_F(RealSnapInfo, AJoint8BallGoesIntoItsSocket)
{
    const struct {
        const char* part;
        bool male;
    } joints[] = {{"22890.dat", true}, {"14417.dat", true}, {"14418.dat", false}, {"63082.dat", false}};
    std::vector<std::unique_ptr<TSnapInfoGen>> items;
    for (const auto& [part, male] : joints) {
        SCOPED_TRACE(part);
        std::vector<TGenShape> balls = generator->partShapes(part);
        std::erase_if(balls, [](const TGenShape& shape) { return shape.kind != gskBall; });
        ASSERT_EQ(balls.size(), 1u);
        lines.push_back(load(TSnapInfoGenerator::metaLineText(balls[0]).c_str(), &log));
        const auto* meta = dynamic_cast<TVNKSnapGenMetaLine*>(lines.back().get());
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(meta->state, lsActive);
        items.push_back(std::make_unique<TSnapInfoGen>(*meta, TMatrix()));
        const TSnapInfoGen& item = *items.back();
        EXPECT_EQ(item.male, male);
        EXPECT_EQ(item.bounding.kind, sbkSphere);
        EXPECT_EQ(item.match, smSize);
        EXPECT_EQ(item.placementMode, spFree);
        EXPECT_EQ(item.bounding.r, items.front()->bounding.r);
    }
    // The ball of the plate's end stands where the primitive puts its centre.
    const std::vector<TGenShape> end = generator->partShapes("22890.dat");
    const auto isBall = [](const TGenShape& shape) { return shape.kind == gskBall; };
    const auto ball = std::find_if(end.begin(), end.end(), isBall);
    ASSERT_NE(ball, end.end());
    EXPECT_TRUE(near(ball->origin[0], 30) && near(ball->origin[1], 4) && near(ball->origin[2], 0));
    EXPECT_TRUE(near(ball->ballRadius, 8));
}

TEST_F(RealSnapInfo, APinGoesThroughATechnicPlateHole)
{
    std::vector<const TGenShape*> throughHoles;
    std::vector<const TGenShape*> tubes;
    const std::vector<TGenShape> plate = generator->partShapes("3709b.dat");
    for (const TGenShape& shape : plate) {
        const bool pinSized = shape.gender == sgFemale && shape.sections.size() == 1 &&
                              near(shape.sections[0].radius, 6) && near(shape.origin[2], 0);
        if (!pinSized) continue;
        if (shape.caps == scNone) throughHoles.push_back(&shape);
        if (shape.caps == scOne && near(shape.sections[0].length, 4)) tubes.push_back(&shape);
    }
    // The tubes the holes run through are no places of their own.
    ASSERT_EQ(throughHoles.size(), 3u);
    EXPECT_TRUE(tubes.empty());
    for (const TGenShape* hole : throughHoles) {
        EXPECT_TRUE(near(hole->sections[0].length, 8));
        EXPECT_TRUE(near(hole->origin[1], 8));
    }

    const std::vector<TGenShape> pin = generator->partShapes("3673.dat");
    ASSERT_FALSE(pin.empty());
    const std::unique_ptr<TSnapInfoCyl> pinItem = cylinderItem(pin[0]);
    const std::unique_ptr<TSnapInfoCyl> holeItem = cylinderItem(*throughHoles[0]);
    ASSERT_TRUE(pinItem && holeItem);
    // Half the pin through the plate.
    constexpr int halfway = -1000;
    EXPECT_TRUE(allowsOffset(*pinItem, *holeItem, halfway));
}

// A long pin (3 studs, the collar one stud from an end), and one with a stop
// bush where its third stud would be: every stud's length of pin is a place
// a hole fits on, the middle one included, end to end.
TEST_F(RealSnapInfo, ALongPinIsAPlaceAlongItsWholeLength)
{
    const struct {
        const char* name;
        double pinLength;
    } pins[] = {{"6558.dat", 60.0}, {"32054.dat", 40.0}};
    for (const auto& [name, pinLength] : pins) {
        SCOPED_TRACE(name);
        std::vector<std::pair<double, double>> spans;
        for (const TGenShape& shape : generator->partShapes(name)) {
            if (shape.gender != sgMale || shape.sections.size() != 1 || !near(shape.sections[0].radius, 6)) continue;
            // Along X, the pin's axis: from the shape's origin down its own Y.
            const double start = shape.origin[0];
            const double end = start - shape.axis[1][0] * shape.sections[0].length;
            spans.emplace_back(std::min(start, end), std::max(start, end));
        }
        std::sort(spans.begin(), spans.end());
        ASSERT_FALSE(spans.empty());
        for (size_t i = 1; i < spans.size(); i++) EXPECT_TRUE(near(spans[i].first, spans[i - 1].second)) << i;
        EXPECT_NEAR(spans.back().second - spans.front().first, pinLength, 1e-3);
    }
}

// A 1 x 1 cone's underside is a stud socket, with an axle hole above it
// that does not reach down to it: the socket is a place for a stud. A
// Technic plate's holes do reach its underside: no place of their own there.
TEST_F(RealSnapInfo, AStudSocketUnderAnAxleHoleHigherUpIsAPlace)
{
    const struct {
        const char* name;
        int places;
    } parts[] = {{"4589.dat", 1}, {"3709b.dat", 0}};
    for (const auto& [name, places] : parts) {
        SCOPED_TRACE(name);
        const std::vector<TGenShape> shapes = generator->partShapes(name);
        double bottom = 0.0;
        for (const TGenShape& shape : shapes) bottom = std::max(bottom, shape.origin[1]);
        int found = 0;
        for (const TGenShape& shape : shapes) {
            const bool socket = shape.gender == sgFemale && shape.caps == scOne && shape.sections.size() == 1 &&
                                near(shape.sections[0].radius, 6) && near(shape.sections[0].length, 4) &&
                                near(shape.origin[0], 0) && near(shape.origin[2], 0);
            found += socket;
        }
        EXPECT_EQ(found, places);
    }
}

// Parts that make their axle holes of the pieces that run along a hole's
// depth (a tooth's walls twice over, a semi-reduced hole's perimeter each
// way from the middle) get one axle hole for each.
TEST_F(RealSnapInfo, AnAxleHoleMadeOfItsPiecesIsAnAxleHole)
{
    const struct {
        const char* name;
        std::vector<double> lengths;
    } parts[] = {{"6577.dat", {8.0}}, {"18948.dat", {27.5, 27.5}}};
    for (const auto& [name, lengths] : parts) {
        SCOPED_TRACE(name);
        std::vector<double> found;
        for (const TGenShape& shape : generator->partShapes(name)) {
            const bool axleHole = shape.gender == sgFemale && shape.sections.size() == 1 &&
                                  shape.sections[0].shape == ssAxle && near(shape.sections[0].radius, 6);
            if (axleHole) found.push_back(shape.sections[0].length);
        }
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found.size(), lengths.size());
        for (size_t i = 0; i < found.size(); i++) EXPECT_NEAR(found[i], lengths[i], 1e-3) << i;
    }
}

// The archive in the user's shadow folder, as the program leaves it there,
// read through the shadow library when a part is loaded; a part loaded before
// the archive was there keeps what it was loaded with.
class RealSnapShadow : public LocationFixture {
protected:
    TTestInstallation installation;
};

TEST_F(RealSnapShadow, TheGeneratedArchiveIsReadOnceItIsThere)
{
    const std::filesystem::path archive = generatedSnapShadow();
    if (archive.empty()) {
        if (runningInCI()) FAIL() << "no test data";
        GTEST_SKIP() << "VORNIK_TEST_DATA is not set";
    }
    const std::filesystem::path library = *testDataDir() / "ldraw" / "complete.zip";
    installation.userFolders[ldufShadow] = wideFolder(dir / "shadow");
    manager.generatesDefaultShadow = true;
    useLines({"off->" + library.string()});
    TLDShadowLibrary* shadow = manager.findDefaultShadowLibrary();
    ASSERT_NE(shadow, nullptr);
    manager.threadManager->start();
    EXPECT_EQ(loadedSnapCylinders(manager, "3001.dat"), 0);

    std::filesystem::copy_file(archive, dir / "shadow" / "offLib" / "offLibShadow.csl");
    shadow->reopenArchive();
    EXPECT_EQ(loadedSnapCylinders(manager, "3003.dat"), 8);  // 4 studs, 4 positions under them
    EXPECT_EQ(loadedSnapCylinders(manager, "3001.dat"), 0);
    EXPECT_TRUE(logHas("Using shadow file")) << logText();
}

}  // namespace

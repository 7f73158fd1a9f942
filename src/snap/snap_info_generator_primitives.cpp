#include "snap/snap_info_generator_primitives.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

// The sizes of the library's connections, in LDraw units.
constexpr double studRadius = 6;
constexpr double studHeight = 4;
constexpr double hollowStudRadius = 4;
constexpr double pinRadius = 6;
constexpr double pinLength = 20;
constexpr double halfPinLength = 10;
constexpr double pinHoleDepth = 10;
constexpr double axleRadius = 6;
constexpr double clipRadius = 4;
constexpr double clipLength = 8;
// A click hinge: the single finger is 8 wide; each half of the dual set has
// a finger 4.5 wide that starts 4 from the middle of the gap.
constexpr double hingeRadius = 6;
constexpr double singleFingerWidth = 8;
constexpr double halfGapWidth = 4;
constexpr double dualFingerWidth = 4.5;
// The ball of a Joint-8 ball joint; its sockets hold it round the same centre.
constexpr double jointBallRadius = 8;

// What a family of primitives stands for.
enum TPrimitiveRole : int {
    prStud,         // a solid stud: male, from its base up
    prHollowStud,   // an open stud: a stud, and a hole a bar fits in from its top
    prDuploStud,    // a Duplo stud, drawn a stud's height and scaled to its own
    prStudTube,     // an open tube under a brick: a stud enters it from its open end
    prPost,         // a solid post under a 1 x n brick: a bar, from its base down
    prAxle,         // an axle one unit long, scaled to its length
    prAxleHole,     // an axle hole one unit long, scaled to its depth
    prPin,          // a pin from its collar outwards
    prHalfPin,
    prPinHole,      // a pin hole's end at the surface, the hole going in along +Y
    prClipY,        // a clip around the primitive's Y axis at its origin
    prClipYBack,    // the same, 10 units back along -Z
    prClipX,        // a clip around the X axis, 2 units down
    prClipZ,        // a clip on top, around the Z axis 6 units up
    prHingeFinger,  // a click hinge's single finger, around X 10 back along -Z
    prHingeHalf,    // half the dual fingers of a click hinge, around X 4 along +Z
    prJointBall,    // a ball joint's ball round the origin
    prJointSocket,  // the socket a ball joint's ball turns in, round the origin
};

struct TPrimitiveFamily {
    int role;
    std::vector<std::string_view> names;
};

// Every recognised primitive (names as referenced, lower case), by role.
const std::vector<TPrimitiveFamily>& primitiveFamilies()
{
    static const std::vector<TPrimitiveFamily> families = {
        {prStud,
         {"stud.dat", "studa.dat", "stud-logo.dat", "stud-logo2.dat", "stud-logo3.dat", "stud-logo4.dat",
          "stud-logo5.dat", "studel.dat", "studp01.dat", "stud9.dat", "stud10.dat", "stud13.dat", "stud15.dat",
          "studx.dat", "studxa.dat", "stud26.dat"}},
        {prHollowStud,
         {"stud2.dat", "stud2a.dat", "stud2-logo.dat", "stud2-logo2.dat", "stud2-logo3.dat", "stud2-logo4.dat",
          "stud2-logo5.dat", "stud6.dat", "stud6a.dat", "stud17.dat", "stud17a.dat"}},
        {prDuploStud, {"stud7.dat", "stud7a.dat"}},
        {prStudTube,
         {"stud4.dat", "stud4a.dat", "stud4o.dat", "stud4od.dat", "stud4h.dat", "stud4f1n.dat", "stud4f1s.dat",
          "stud4f1w.dat", "stud4f2n.dat", "stud4f2s.dat", "stud4f2w.dat", "stud4f3n.dat", "stud4f3s.dat",
          "stud4f4n.dat", "stud4f4s.dat", "stud4f5n.dat", "stud16.dat", "stud16a.dat", "stud16od.dat",
          "stud18a.dat", "stud21a.dat", "stud22a.dat", "stud4s.dat"}},
        {prPost, {"stud3.dat", "stud3a.dat"}},
        {prAxle, {"axle.dat"}},
        // the whole holes, and the pieces of one that run along its depth
        // (the walls of its teeth, the perimeters of the reduced,
        // semi-reduced and rounded holes), which parts put together
        // themselves; pieces of one hole at one place give one hole
        {prAxleHole,
         {"axlehole.dat", "axlehol4.dat", "axlehol5.dat", "axl2hole.dat", "axl3hole.dat", "axl4hole.dat",
          "axlehol8.dat", "axlehol6.dat", "axl3hol6.dat", "axl2hol8.dat", "axl3hol8.dat", "axl5hol8.dat"}},
        {prPin,
         {"connect.dat", "connect2.dat", "connect5.dat", "connect6.dat", "connect7.dat", "connect8.dat",
          "connect10.dat", "confric.dat", "confric2.dat", "confric4.dat", "confric5.dat", "confric6.dat",
          "confric8.dat", "confric9.dat", "confric10.dat", "confric11.dat", "confric12.dat"}},
        {prHalfPin, {"connect3.dat", "connect4.dat"}},
        {prPinHole, {"peghole.dat", "peghole2.dat", "peghole3.dat", "peghole4.dat", "peghole5.dat", "peghole6.dat"}},
        // clip4 grips a bar between two straight prongs, not round it
        {prClipY,
         {"clip1.dat", "clip4.dat", "clip5.dat", "clip7.dat", "clip12.dat", "clip13.dat", "clip15.dat", "clip16.dat"}},
        {prClipYBack, {"clip2.dat", "clip9.dat", "clip10.dat", "clip14.dat"}},
        {prClipX, {"clip3.dat", "clip6.dat"}},
        {prClipZ, {"clip8.dat", "clip11.dat"}},
        {prHingeFinger, {"clh1.dat", "clh2.dat", "clh6.dat", "clh8.dat", "clh9.dat"}},
        {prHingeHalf, {"clh4.dat", "clh7.dat", "clh10.dat", "clh11.dat"}},
        {prJointBall, {"joint8ball.dat"}},
        {prJointSocket, {"joint8socket1.dat", "joint8socket2.dat", "joint8socket3.dat"}},
    };
    return families;
}

TGenShape primitiveCylinder(int gender, int caps, int shape, double radius, double length)
{
    TGenShape out;
    out.gender = gender;
    out.caps = caps;
    out.sections.push_back({shape, radius, length});
    return out;
}

TGenShape studShape()
{
    TGenShape stud = primitiveCylinder(sgMale, scOne, ssRound, studRadius, studHeight);
    stud.keptEnd = studHeight;
    return stud;
}

void setOrigin(TGenShape& shape, double x, double y, double z)
{
    shape.origin[0] = x;
    shape.origin[1] = y;
    shape.origin[2] = z;
}

// The shape's -Y runs along the primitive's +Y: X stays, Y and Z turn over.
void turnOver(TGenShape& shape)
{
    shape.axis[1][1] = -1;
    shape.axis[2][2] = -1;
}

TGenShape primitiveClip(double x, double y, double z)
{
    TGenShape out;
    out.kind = gskClip;
    out.gender = sgFemale;
    out.clipRadius = clipRadius;
    out.clipLength = clipLength;
    out.center = true;
    out.slide = true;
    setOrigin(out, x, y, z);
    return out;
}

// A clip whose axes X, Y and Z are the given directions of the primitive.
TGenShape turnedClip(double x, double y, double z, const std::array<std::array<double, 3>, 3>& axes)
{
    TGenShape grip = primitiveClip(x, y, z);
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) grip.axis[i][j] = axes[i][j];
    }
    return grip;
}

// A set of fingers around the primitive's X axis: the shape's X, Y and Z are
// the primitive's Y, X (or -X with along set) and Z (or -Z).
TGenShape fingerSet(int firstGender, std::vector<double> widths, bool centred, bool alongMinusX)
{
    TGenShape out;
    out.kind = gskFingers;
    out.gender = firstGender;
    out.fingers = std::move(widths);
    out.center = centred;
    out.clipRadius = hingeRadius;
    const double sign = alongMinusX ? -1 : 1;
    const double axes[3][3] = {{0, 1, 0}, {sign, 0, 0}, {0, 0, -sign}};
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) out.axis[i][j] = axes[i][j];
    }
    return out;
}

void addRoleShapes(int role, std::vector<TGenShape>& out)
{
    switch (role) {
    case prStud:
        out.push_back(studShape());
        break;
    case prHollowStud: {
        out.push_back(studShape());
        TGenShape hole = primitiveCylinder(sgFemale, scOne, ssRound, hollowStudRadius, studHeight);
        setOrigin(hole, 0, -studHeight, 0);
        turnOver(hole);
        out.push_back(hole);
        break;
    }
    case prDuploStud: {
        TGenShape stud = primitiveCylinder(sgMale, scOne, ssRound, duploStudRadius, studHeight);
        stud.lengthScales = true;
        out.push_back(stud);
        break;
    }
    case prStudTube: {
        // The tube is drawn like a stud and turned over under the brick; its
        // open end is the stud's top.
        TGenShape tube = primitiveCylinder(sgFemale, scOne, ssRound, studRadius, studHeight);
        tube.tube = true;
        setOrigin(tube, 0, -studHeight, 0);
        turnOver(tube);
        out.push_back(tube);
        break;
    }
    case prPost: {
        // Drawn like a stud, 4 long, and turned over and scaled under the brick.
        TGenShape post = primitiveCylinder(sgMale, scNone, ssRound, hollowStudRadius, studHeight);
        post.lengthScales = true;
        post.slide = true;
        out.push_back(post);
        break;
    }
    case prAxle:
    case prAxleHole: {
        TGenShape axle = primitiveCylinder(role == prAxle ? sgMale : sgFemale, scNone, ssAxle, axleRadius, 1);
        axle.lengthScales = true;
        axle.slide = true;
        setOrigin(axle, 0, 1, 0);
        out.push_back(axle);
        break;
    }
    case prPin:
    case prHalfPin: {
        TGenShape pin = primitiveCylinder(sgMale, scOne, ssRound, pinRadius, role == prPin ? pinLength : halfPinLength);
        pin.lengthScales = true;
        out.push_back(pin);
        break;
    }
    case prPinHole: {
        TGenShape hole = primitiveCylinder(sgFemale, scNone, ssRound, pinRadius, pinHoleDepth);
        hole.joinsAcross = true;
        turnOver(hole);
        out.push_back(hole);
        break;
    }
    case prClipY:
        out.push_back(primitiveClip(0, 0, 0));
        break;
    case prClipYBack:
        out.push_back(primitiveClip(0, 0, -10));
        break;
    case prClipX:
        // The clip's axis is the primitive's X: axes X, Y, Z of the shape are
        // the primitive's Y, X and -Z.
        out.push_back(turnedClip(0, 2, 0, {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}}));
        break;
    case prClipZ:
        // The clip's axis is the primitive's Z: axes X, Y, Z of the shape are
        // the primitive's X, Z and -Y.
        out.push_back(turnedClip(0, -6, 0, {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}}));
        break;
    case prHingeFinger: {
        TGenShape finger = fingerSet(sgMale, {singleFingerWidth}, true, false);
        setOrigin(finger, 0, 0, -10);
        out.push_back(finger);
        break;
    }
    case prJointBall:
    case prJointSocket: {
        TGenShape ball;
        ball.kind = gskBall;
        ball.gender = role == prJointBall ? sgMale : sgFemale;
        ball.ballRadius = jointBallRadius;
        out.push_back(ball);
        break;
    }
    case prHingeHalf: {
        // From the middle of the gap outwards along +X: half the gap, then the finger.
        TGenShape half = fingerSet(sgFemale, {halfGapWidth, dualFingerWidth}, false, true);
        half.halfFingers = true;
        setOrigin(half, 0, 0, 4);
        out.push_back(half);
        break;
    }
    default:
        break;
    }
}

}  // namespace

bool recognisedPrimitiveShapes(const std::string& name, std::vector<TGenShape>& out)
{
    // Every reference of every file asks, so the names are looked up by hash.
    static const std::unordered_map<std::string_view, int> roles = [] {
        std::unordered_map<std::string_view, int> byName;
        for (const TPrimitiveFamily& family : primitiveFamilies()) {
            for (std::string_view known : family.names) byName.emplace(known, family.role);
        }
        return byName;
    }();
    const auto found = roles.find(name);
    if (found == roles.end()) return false;
    addRoleShapes(found->second, out);
    return true;
}

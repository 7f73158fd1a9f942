#pragma once
// The library primitives the snap info generator recognises, and the snap
// shapes each one stands for, in the primitive's own frame. A recognised
// primitive ends the walk: its own references are not followed for snap
// shapes.
#include <string>
#include <vector>

#include "snap/snap_kinds.h"

// A Duplo stud is twice a stud's width.
inline constexpr double duploStudRadius = 12;

// One section of a generated cylinder, as the SNAP_CYL "secs" key holds it.
struct TGenSection {
    int shape = ssRound;
    double radius = 6;
    double length = 4;
};

// Kinds of generated snap shapes.
enum TGenShapeKind : int { gskCylinder = 0, gskClip = 1, gskFingers = 2, gskBall = 3 };

// A snap shape placed in the frame of the file it was found in: its origin
// and its three axes (images of the shape's X, Y and Z), the shape lying
// along -Y from the origin as the snap metas have it.
struct TGenShape {
    int kind = gskCylinder;
    int gender = sgMale;
    int caps = scOne;
    std::vector<TGenSection> sections;
    bool slide = false;
    bool center = false;     // clips and fingers: centred on the origin
    double clipRadius = 4;   // clips and fingers
    double clipLength = 8;   // clips
    std::vector<double> fingers;  // finger widths, the first of the gender above; never scaled
    double ballRadius = 8;        // balls and their sockets: round the origin
    // Whether the lengths follow the scaling along the shape's axis (an axle
    // drawn one unit long and scaled to its length) or stay as they are (the
    // depth a stud enters a tube).
    bool lengthScales = false;
    // How far along the shape (from its origin towards its -Y) lies the end
    // that stays where the placement puts it when the length does not scale:
    // a stud drawn taller down into its part, as on inverted slopes, keeps
    // its top.
    double keptEnd = 0;
    // A pin hole's end: two of them facing each other, their depths meeting,
    // are one hole through the part.
    bool joinsAcross = false;
    // Half a dual hinge finger set: two halves back to back at one place are
    // the whole set.
    bool halfFingers = false;
    // A bare cylinder's wall: a bar while its faces look outwards, the inside
    // of a hole once an inverted or mirrored placement turns them inwards.
    bool wall = false;
    // A stud tube's open end. It tells where a bore runs through a plate and
    // where the underside already has a place, but is not written itself: a
    // stud taken inside a tube would stand the part half a stud off the studs.
    bool tube = false;
    double origin[3] = {0, 0, 0};
    double axis[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // X, Y, Z
};

// The shapes the primitive of the lower-case name (as referenced, "stud.dat",
// "48\\4-4cyli.dat" with "/" separators) stands for; false when the name is
// no recognised primitive.
bool recognisedPrimitiveShapes(const std::string& name, std::vector<TGenShape>& out);

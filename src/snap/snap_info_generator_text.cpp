// The generated shapes as the snap meta lines read them back: each line is
// written by the meta class of its kind.
#include "base/matrix.h"
#include "snap/snap_info_generator.h"
#include "snap/vnk_snap_clp_meta_line.h"
#include "snap/vnk_snap_cyl_meta_line.h"
#include "snap/vnk_snap_fgr_meta_line.h"
#include "snap/vnk_snap_gen_meta_line.h"

namespace {

const char* const lineEnd = "\r\n";

// The shape's frame as a meta's "pos" and "ori": the images of its axes are
// the columns of the LDraw matrix.
TMatrix shapePlacement(const TGenShape& shape)
{
    const double(&a)[3][3] = shape.axis;
    TMatrix placement;
    placement.set(shape.origin[0], shape.origin[1], shape.origin[2], a[0][0], a[1][0], a[2][0], a[0][1], a[1][1],
                  a[2][1], a[0][2], a[1][2], a[2][2]);
    return placement;
}

}  // namespace

std::string TSnapInfoGenerator::metaLineText(const TGenShape& shape)
{
    TWideString text;
    if (shape.kind == gskFingers) {
        TVNKSnapFgrMetaLine line(nullptr, TWideString(), nullptr);
        line.genderOffset = shape.gender;
        line.seq = shape.fingers;
        line.radius = shape.clipRadius;
        line.center = shape.center;
        line.placement = shapePlacement(shape);
        line.writeLineText(text, true, true);
    } else if (shape.kind == gskBall) {
        // A ball turns in its socket: it pairs with one of its size and
        // keeps the part's orientation.
        TVNKSnapGenMetaLine line(nullptr, TWideString(), nullptr);
        line.gender = shape.gender;
        line.bounding.setSphere(shape.ballRadius);
        line.match = smSize;
        line.placementKind = spFree;
        line.placement = shapePlacement(shape);
        line.writeLineText(text, true, true);
    } else if (shape.kind == gskClip) {
        TVNKSnapClpMetaLine line(nullptr, TWideString(), nullptr);
        line.radius = shape.clipRadius;
        line.length = shape.clipLength;
        line.center = shape.center;
        line.slide = shape.slide;
        line.placement = shapePlacement(shape);
        line.writeLineText(text, true, true);
    } else {
        TVNKSnapCylMetaLine line(nullptr, TWideString(), nullptr);
        line.gender = shape.gender;
        line.caps = shape.caps;
        for (const TGenSection& section : shape.sections) {
            line.sections.push_back({section.shape, section.radius, section.length});
        }
        line.center = shape.center;
        line.slide = shape.slide;
        line.placement = shapePlacement(shape);
        line.writeLineText(text, true, true);
    }
    return text.toUTF8();
}

std::string TSnapInfoGenerator::shadowTextOf(const std::vector<TGenShape>& shapes, const std::string& description)
{
    if (shapes.empty()) return {};
    std::string out = "0 Vornik shadow info for \"" + description + "\"" + lineEnd + lineEnd;
    out += std::string("0 Author: Vornik Shadow Library") + lineEnd + lineEnd;
    for (const TGenShape& shape : shapes) out += metaLineText(shape) + lineEnd;
    return out;
}

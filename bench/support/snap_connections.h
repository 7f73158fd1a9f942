#pragma once
// The snap connections of a flattened model as its parts stand: a snap item
// of one part and one of another that fit each other where they are placed
// (kinds that pair, other genders, fitting cross-sections, axes parallel or
// antiparallel on one line, overlapping or touching along it), each sorted
// into the kind of joint it is by its male item.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "snap/snap_info.h"
#include "snap/snap_info_clp.h"
#include "snap/snap_info_cyl.h"
#include "snap/snap_info_fgr.h"
#include "snap/snap_info_gen.h"
#include "snap/snap_info_list.h"
#include "snap/snap_kinds.h"
#include "snap/snap_pairing_rules.h"
#include "support/placed_parts.h"

namespace vornik::bench {

// Joint kinds, by the male item: a stud (round, radius 6, 4 long, as the
// stud primitives make it), an axle (a cross section), a pin (round,
// radius 6, longer than a stud), a clip (a clip item on a bar or in an open
// stud), a bar (round, radius 4) in an open stud, and the rest.
enum TJointKind : int { jkStud = 0, jkAxle, jkPin, jkClip, jkBar, jkOther, jkCount };
inline constexpr const char* jointKindNames[jkCount] = {"stud", "axle", "pin", "clip", "bar", "other"};

// How closely parts must stand to be joined, in LDraw units, and how far
// from parallel their axes may be (the cosine).
constexpr double onAxisTolerance = 0.1;
constexpr double alongAxisTolerance = 0.05;
constexpr double parallelCosine = 0.9995;
constexpr double sectionFitTolerance = 10;   // hundredths, as the matcher's strict test
constexpr double boxMargin = 1;

// One snap item of a placed part, in the model.
struct TPlacedItem {
    const TSnapInfo* item = nullptr;
    TMatrix absolute;   // item placement x the part's placement
    TVec3d origin;
    TVec3d axis;        // unit Y of the item's frame
};

inline TVec3d yAxisOf(const TMatrix& m) { return TVec3d(m[4], m[5], m[6]).normalized(); }
inline TVec3d xAxisOf(const TMatrix& m) { return TVec3d(m[0], m[1], m[2]).normalized(); }
inline TVec3d positionOf(const TMatrix& m) { return TVec3d(m[12], m[13], m[14]); }

inline std::vector<TPlacedItem> placedItems(const TPlacedPart& placed)
{
    // As the matcher takes a moving part's: an alias part such as 30244
    // brings the items of the part it stands for.
    std::vector<TPlacedItem> out;
    TSnapInfoList::visitItems(placed.part, placed.matrix, [&out](const TSnapInfo& item, const TMatrix& matrix) {
        TPlacedItem p;
        p.item = &item;
        p.absolute.setMul(item.placement, matrix);
        p.origin = positionOf(p.absolute);
        p.axis = yAxisOf(p.absolute);
        out.push_back(p);
    });
    return out;
}

// A section's cross-section for fitting: a lock takes its neighbour's.
inline int fitShape(const TSnapInfoCyl& cyl, int section) { return cyl.sampledShape(section); }

// Whether some male section fits some female one, the male radius being the
// female radius times the shapes' factor.
inline bool cylindersFit(const TSnapInfoCyl& male, const TSnapInfoCyl& female)
{
    for (int m = 0; m < male.sectionCount; m++) {
        for (int f = 0; f < female.sectionCount; f++) {
            const double factor = secsFitFactor(fitShape(male, m), fitShape(female, f));
            if (factor <= 0) continue;
            if (std::fabs(female.sectionRadii[f] * factor - male.sectionRadii[m]) < sectionFitTolerance) return true;
        }
    }
    return false;
}

inline bool clipFits(const TSnapInfoClp& clip, const TSnapInfoCyl& bar)
{
    if (!bar.male) return false;
    for (int s = 0; s < bar.sectionCount; s++) {
        if (std::abs(bar.sectionRadii[s] - clip.radius) <= sectionFitTolerance) return true;
    }
    return false;
}

// Whether the two items' shapes could join at all, ignoring where they are.
inline bool shapesJoin(const TSnapInfo& a, const TSnapInfo& b)
{
    if (a.groupIndex != b.groupIndex) return false;
    if (a.kind == sikCyl && b.kind == sikCyl) {
        const auto& ca = static_cast<const TSnapInfoCyl&>(a);
        const auto& cb = static_cast<const TSnapInfoCyl&>(b);
        if (ca.male == cb.male) return false;
        return ca.male ? cylindersFit(ca, cb) : cylindersFit(cb, ca);
    }
    if (a.kind == sikClp && b.kind == sikCyl) return clipFits(static_cast<const TSnapInfoClp&>(a), static_cast<const TSnapInfoCyl&>(b));
    if (a.kind == sikCyl && b.kind == sikClp) return clipFits(static_cast<const TSnapInfoClp&>(b), static_cast<const TSnapInfoCyl&>(a));
    if (a.kind == sikFgr && b.kind == sikFgr) return a.getMaxRadius() == b.getMaxRadius();
    if (a.kind == sikGen && b.kind == sikGen) return a.isMale() != b.isMale();
    return false;
}

// Whether the other genders' axial shapes lie on one line and overlap or
// touch along it; for generic items, whether their origins meet.
inline bool placedTogether(const TPlacedItem& a, const TPlacedItem& b)
{
    if (a.item->kind == sikGen) return (a.origin - b.origin).length() < onAxisTolerance;
    if (std::fabs(a.axis.dot(b.axis)) < parallelCosine) return false;
    const TVec3d apart = b.origin - a.origin;
    const double along = apart.dot(a.axis);
    if ((apart - a.axis * along).length() > onAxisTolerance) return false;
    // The shapes' extents as positions along a's axis.
    const double a0 = a.item->getEndOffsetF();
    const double a1 = a.item->getStartOffsetF();
    const double turn = b.axis.dot(a.axis);
    const double bEnd = along + b.item->getEndOffsetF() * turn;
    const double bStart = along + b.item->getStartOffsetF() * turn;
    const double b0 = std::min(bEnd, bStart);
    const double b1 = std::max(bEnd, bStart);
    return std::min(a1, b1) - std::max(a0, b0) >= -alongAxisTolerance;
}

inline TJointKind jointKindOf(const TSnapInfo& a, const TSnapInfo& b)
{
    if (a.kind == sikClp || b.kind == sikClp) return jkClip;
    if (a.kind != sikCyl || b.kind != sikCyl) return jkOther;
    const auto& male = static_cast<const TSnapInfoCyl&>(a.isMale() ? a : b);
    for (int s = 0; s < male.sectionCount; s++) {
        if (male.sampledShape(s) == ssAxle) return jkAxle;
    }
    const int radius = male.getMaxRadius();
    if (radius == 600) return male.getLength() <= 400 ? jkStud : jkPin;
    if (radius == 400) return jkBar;
    return jkOther;
}

// One joint of a part with a neighbour: the part's item and the neighbour's.
struct TJoint {
    int part;        // index into the placed parts
    int neighbour;
    TPlacedItem own;
    TPlacedItem other;
    TJointKind kind;
};

inline bool boxesMeet(const TBoundingBox& a, const TBoundingBox& b)
{
    if (!a.valid || !b.valid) return false;
    return a.min.x <= b.max.x + boxMargin && b.min.x <= a.max.x + boxMargin && a.min.y <= b.max.y + boxMargin &&
           b.min.y <= a.max.y + boxMargin && a.min.z <= b.max.z + boxMargin && b.min.z <= a.max.z + boxMargin;
}

// Every joint, once from each of its two parts. Coaxial items of other
// genders that touch without fitting are counted in unfit.
inline std::vector<TJoint> findJoints(const std::vector<TPlacedPart>& parts, std::vector<TJoint>* unfit = nullptr)
{
    std::vector<std::vector<TPlacedItem>> items;
    for (const TPlacedPart& part : parts) items.push_back(placedItems(part));
    std::vector<TJoint> joints;
    for (size_t p = 0; p < parts.size(); p++) {
        for (size_t q = 0; q < parts.size(); q++) {
            if (p == q || !boxesMeet(parts[p].box, parts[q].box)) continue;
            for (const TPlacedItem& own : items[p]) {
                for (const TPlacedItem& other : items[q]) {
                    if ((own.item->kind == sikGen) != (other.item->kind == sikGen)) continue;
                    if (!placedTogether(own, other)) continue;
                    const TJoint joint{int(p), int(q), own, other, jointKindOf(*own.item, *other.item)};
                    if (shapesJoin(*own.item, *other.item)) {
                        joints.push_back(joint);
                    } else if (unfit && own.item->isMale() != other.item->isMale()) {
                        unfit->push_back(joint);
                    }
                }
            }
        }
    }
    return joints;
}

// A stud of a part that joins nothing although another part's box holds its
// middle and that part holds it: where that part most likely lacks the
// matching anti-stud.
struct TLoneItem {
    int part;
    int cover;   // the part whose box holds it
    TPlacedItem item;
};

inline bool boxHolds(const TBoundingBox& box, const TVec3d& p, double inset)
{
    return box.valid && p.x > box.min.x + inset && p.x < box.max.x - inset && p.y > box.min.y + inset &&
           p.y < box.max.y - inset && p.z > box.min.z + inset && p.z < box.max.z - inset;
}

// Whether the part's own box, where it stands, holds the model point.
inline bool partHolds(const TPlacedPart& placed, const TVec3d& p, double inset)
{
    if (!boxHolds(placed.box, p, inset) || !placed.part->renderData) return false;
    TMatrix toPart = placed.matrix;
    toPart.invert();
    TVec3d local = p;
    local.transform(toPart);
    return boxHolds(placed.part->renderData->boundingBox, local, inset);
}

// Whether one of the triangles of the mesh crosses the segment from a
// towards b (Moller and Trumbore).
inline bool meshCrosses(const TRenderData& mesh, const TVec3d& a, const TVec3d& b)
{
    constexpr double parallel = 1e-12;
    const TVec3d along = b - a;
    for (const TRenderGroup* group : mesh.groups) {
        if (!group->isFace()) continue;
        for (int t = 0; t < group->triangleCount(); t++) {
            uint32_t corner[3];
            group->getTriangle(t, corner);
            const auto at = [&](int i) {
                const TVec3f& p = mesh.positions[int(corner[i])];
                return TVec3d(p.x, p.y, p.z);
            };
            const TVec3d p0 = at(0);
            const TVec3d e1 = at(1) - p0;
            const TVec3d e2 = at(2) - p0;
            const TVec3d h = along.cross(e2);
            const double det = e1.dot(h);
            if (std::fabs(det) < parallel) continue;
            const TVec3d s = a - p0;
            const double u = s.dot(h) / det;
            if (u < 0.0 || u > 1.0) continue;
            const TVec3d q = s.cross(e1);
            const double v = along.dot(q) / det;
            if (v < 0.0 || u + v > 1.0) continue;
            const double f = e2.dot(q) / det;
            if (f >= 0.0 && f <= 1.0) return true;
        }
    }
    return false;
}

// Whether the cover holds the stud as a part that takes it does: its faces
// lie over the stud where a plate has its ceiling (a face crosses the stud's
// axis, or a line 4 units beside it, from just above the stud's foot to just
// past its top), or stand round it as a brick's walls and tubes do (at half
// the stud's height, a face within 9 units of its axis in at least 4 of 8
// directions: a stud against one straight wall meets it in 3 at most). A
// stud beside a wedge's cut-away edge, or in the empty room a curved part's
// box holds, has neither: it is free, not a joint.
inline bool coverHoldsStud(const TPlacedPart& cover, const TPlacedItem& stud)
{
    constexpr double aboveFoot = 0.5;
    constexpr double pastTop = 1.5;
    constexpr double beside = 4;
    constexpr double wallReach = 9;
    constexpr int directions = 8;
    constexpr int enclosingDirections = 4;
    if (!cover.part->renderData) return false;
    const TRenderData& mesh = *cover.part->renderData;
    TMatrix toPart = cover.matrix;
    toPart.invert();
    // The stud's item stands at its foot; its body runs along its axis to
    // the offset furthest from there.
    const double start = stud.item->getStartOffsetF();
    const double end = stud.item->getEndOffsetF();
    const double top = std::fabs(start) > std::fabs(end) ? start : end;
    TVec3d foot = stud.origin;
    TVec3d tip = stud.origin + stud.axis * top;
    foot.transform(toPart);
    tip.transform(toPart);
    const TVec3d up = (tip - foot).normalized();
    const TVec3d across = std::fabs(up.y) < 0.9 ? up.cross(TVec3d(0, 1, 0)).normalized()
                                                 : up.cross(TVec3d(1, 0, 0)).normalized();
    const TVec3d other = up.cross(across);
    const TVec3d shifts[] = {TVec3d(0, 0, 0), across * beside, across * -beside, other * beside, other * -beside};
    for (const TVec3d& shift : shifts) {
        if (meshCrosses(mesh, foot + shift + up * aboveFoot, tip + shift + up * pastTop)) return true;
    }
    const TVec3d middle = (foot + tip) * 0.5;
    int enclosing = 0;
    for (int k = 0; k < directions; k++) {
        const double angle = 2.0 * std::numbers::pi * k / directions;
        const TVec3d out = across * std::cos(angle) + other * std::sin(angle);
        enclosing += meshCrosses(mesh, middle, middle + out * wallReach);
    }
    return enclosing >= enclosingDirections;
}

inline std::vector<TLoneItem> findLoneStuds(const std::vector<TPlacedPart>& parts, const std::vector<TJoint>& joints)
{
    constexpr double inset = 0.5;
    std::vector<TLoneItem> out;
    for (size_t p = 0; p < parts.size(); p++) {
        for (const TPlacedItem& item : placedItems(parts[p])) {
            if (item.item->kind != sikCyl || !item.item->isMale() ||
                jointKindOf(*item.item, *item.item) != jkStud) {
                continue;
            }
            bool joined = false;
            for (const TJoint& joint : joints) joined = joined || (joint.part == int(p) && joint.own.item == item.item);
            if (joined) continue;
            const double middle = (item.item->getStartOffsetF() + item.item->getEndOffsetF()) * 0.5;
            const TVec3d at = item.origin + item.axis * middle;
            for (size_t q = 0; q < parts.size(); q++) {
                if (q == p || !partHolds(parts[q], at, inset) || !coverHoldsStud(parts[q], item)) continue;
                out.push_back({int(p), int(q), item});
                break;
            }
        }
    }
    return out;
}

}  // namespace vornik::bench

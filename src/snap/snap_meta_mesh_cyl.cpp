// The figure of a SNAP_CYL: per grid cell the rings and body lines of its
// sections along -Y, crosses at the open or capped ends; the axis arrows once.
#include "app/theme/gui_theme.h"
#include "snap/snap_mesh_writer.h"
#include "snap/vnk_snap_cyl_meta_line.h"

namespace {

constexpr double cylArrowLength = 4.0;
// The corner count also sets how many body lines a section gets, one per corner.
constexpr int cylRoundCorners = 16;
constexpr int cylOtherCorners = 8;
// The cross outline of an axle: its arms' half width as part of the radius.
constexpr double axleArmPart = 0.25;
// A capped end's cross reaches past the ring.
constexpr double cappedCrossPart = 1.25;

// End flags: -1 capped, 1 open male end, 0 open female end.
enum TEndFlag : int { efCapped = -1, efFemale = 0, efMale = 1 };

// The shape a section is outlined with: a lock section takes its neighbour's.
int cylOutlineShape(const std::vector<TSnapCylSection>& sections, size_t i)
{
    // The neighbour's shape is taken as it stands, without following a second lock section. A lock
    // section with no neighbour on its side keeps its own shape and gets the eight-cornered
    // outline of the default case.
    const int shape = sections[i].shape;
    if (shape == ssLockNext && i + 1 < sections.size()) return sections[i + 1].shape;
    if (shape == ssLockPrev && i > 0) return sections[i - 1].shape;
    return shape;
}

std::vector<TVec3d> cylOutline(int shape, double r, double y, const TVec3d& offset)
{
    switch (shape) {
    case ssRound: return snapPolygon(cylRoundCorners, r, y, offset);
    case ssAxle: {
        const double t = axleArmPart * r;
        // The twelve corners go once around the cross, so ring() can close them. For a radius of 6
        // the arms reach out to 6 and are 3 wide, as t is 1.5.
        const double xz[][2] = {{-r, t}, {-t, t}, {-t, r}, {t, r}, {t, t},   {r, t},
                                {r, -t}, {t, -t}, {t, -r}, {-t, -r}, {-t, -t}, {-r, -t}};
        std::vector<TVec3d> points;
        for (const auto& p : xz) points.push_back(offset + TVec3d(p[0], y, p[1]));
        return points;
    }
    case ssSquare:
        return {offset + TVec3d(r, y, r), offset + TVec3d(-r, y, r), offset + TVec3d(-r, y, -r),
                offset + TVec3d(r, y, -r)};
    default: return snapPolygon(cylOtherCorners, r, y, offset);
    }
}

// For a radius of 6 a capped end's cross reaches 7.5 from the centre, an open male end's 6. The
// callers draw none for an open female end.
double crossHalfLength(double r, int flag) { return flag == efCapped ? cappedCrossPart * r : r; }

double cylTotalLength(const std::vector<TSnapCylSection>& sections)
{
    double total = 0;
    for (const TSnapCylSection& s : sections) total += s.length;
    return total;
}

}  // namespace

void TVNKSnapCylMetaLine::fillMesh(TSnapMeshWriter& writer) const
{
    // Without sections there is no figure at all, not even arrows; the unsigned size() - 1 below
    // relies on this.
    if (sections.empty()) return;
    const TGuiColors& colours = currentGuiColors();
    const bool male = gender == sgMale;
    const bool oddXZ = grid.count[0] % 2 == 1 && grid.count[2] % 2 == 1;
    // The gender and caps part of this condition holds exactly when the start gets a cross, that
    // is when startFlag is not efFemale. That cross lies along X and Z too, and at height 0 when
    // the figure is not centred.
    writer.axisArrows(!center && oddXZ && (male || caps == scTwo || caps == scA), cylArrowLength, 0,
                      cylArrowLength);
    // A single cap sits at the start of a male figure and at the end of a female one.
    const bool startCapped = caps == scTwo || caps == scA || (caps == scOne && male);
    const bool endCapped = caps == scTwo || caps == scB || (caps == scOne && !male);
    const int openFlag = male ? efMale : efFemale;
    const int startFlag = startCapped ? efCapped : openFlag;
    const int endFlag = endCapped ? efCapped : openFlag;
    const TVec4f& ringColour = male ? colours.snap_cylMaleRing : colours.snap_cylFemaleRing;
    auto bodyColour = [&](size_t i) -> const TVec4f& {
        // The section's own shape decides here, so a lock section keeps its lock colour although
        // its outline is borrowed from a neighbour.
        if (isLockSection(sections[i].shape)) return colours.snap_cylLockBody;
        return male ? colours.snap_cylMaleBody : colours.snap_cylFemaleBody;
    };
    const double top = center ? cylTotalLength(sections) / 2 : 0;
    double start[3];
    grid.getStartOffsets(start[0], start[1], start[2]);
    for (int z = 0; z < grid.count[2]; z++) {
        for (int y = 0; y < grid.count[1]; y++) {
            for (int x = 0; x < grid.count[0]; x++) {
                const TVec3d cell(x * grid.step[0] + start[0], y * grid.step[1] + start[1],
                                  z * grid.step[2] + start[2]);
                // The level walks down from the top. Sections of 4 and 16, not centred, start at 0
                // and -4, and the level ends at -20.
                double level = top;
                const size_t last = sections.size() - 1;
                for (size_t i = 0; i <= last; i++) {
                    const TSnapCylSection& section = sections[i];
                    const std::vector<TVec3d> ring = cylOutline(cylOutlineShape(sections, i), section.radius, level, cell);
                    // Only the first section's start goes to run A in the static colour; the later
                    // rings and the body lines go to run B.
                    if (i == 0) {
                        writer.ring(smrA, ring, colours.snap_static);
                        if (startFlag != efFemale) {
                            writer.cross(smrA, TVec3d(cell.x, cell.y + level, cell.z),
                                         crossHalfLength(section.radius, startFlag), colours.snap_static);
                        }
                    } else {
                        // The previous section ends where this one starts.
                        const TSnapCylSection& previous = sections[i - 1];
                        const std::vector<TVec3d> end =
                            cylOutline(cylOutlineShape(sections, i - 1), previous.radius, level, cell);
                        // Both outlines are drawn at the joint, since radius and shape may change
                        // there and the step should show.
                        writer.ring(smrB, ring, ringColour);
                        writer.ring(smrB, end, ringColour);
                        // The lines rise from the end of the previous section to its start. They
                        // use that section's own outline, whose corners match those of its start
                        // ring.
                        writer.bodyLines(smrB, end, TVec3d(0, previous.length, 0), bodyColour(i - 1));
                    }
                    level -= section.length;
                }
                const TSnapCylSection& final = sections[last];
                // The loop closes a section only when the next one begins, so the last is closed
                // here, with the level already at the lower end.
                const std::vector<TVec3d> end = cylOutline(cylOutlineShape(sections, last), final.radius, level, cell);
                writer.ring(smrB, end, ringColour);
                writer.bodyLines(smrB, end, TVec3d(0, final.length, 0), bodyColour(last));
                if (endFlag != efFemale) {
                    writer.cross(smrB, TVec3d(cell.x, cell.y + level, cell.z), crossHalfLength(final.radius, endFlag),
                                 ringColour);
                }
            }
        }
    }
}

bool TVNKSnapCylMetaLine::buildLocalBounds(TBoundingBox& box) const
{
    if (sections.empty()) return false;
    double radius = 0;
    // The widest section sets the box for the whole length. The radius is enough for square
    // sections too, as it is half their side.
    for (const TSnapCylSection& s : sections) radius = std::max(radius, s.radius);
    const double total = cylTotalLength(sections);
    double first[3];
    grid.getStartOffsets(first[0], first[1], first[2]);
    double low[3];
    double high[3];
    for (int axis = 0; axis < 3; axis++) {
        // The offset of the last cell: three cells with a step of 10 starting at -10 end at 10,
        // and a single cell ends where it starts. The minimum and maximum below also cover a
        // negative step.
        const double lastOffset = first[axis] + (grid.count[axis] - 1) * grid.step[axis];
        low[axis] = std::min(first[axis], lastOffset);
        high[axis] = std::max(first[axis], lastOffset);
    }
    // For a total of 20 the box reaches 10 up and 10 down from each cell when centred, else 0 up
    // and 20 down.
    const double below = center ? total / 2 : total;
    const double above = center ? total / 2 : 0;
    box.setFromMinMax(TVec3d(low[0] - radius, low[1] - below, low[2] - radius),
                      TVec3d(high[0] + radius, high[1] + above, high[2] + radius));
    return true;
}

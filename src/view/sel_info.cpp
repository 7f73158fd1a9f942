/*
 * Measures a chain of selected positions and keeps the result as eye-space line vertices and
 * window-space labels. Notifications only mark it dirty; gatherPoints supplies the world
 * positions, rebuild turns them into vertices and labels, and drawLines replays the vertices.
 * Segments are always drawn where the items stand, while the numbers come from measured, which can
 * work in the flattened edit plane instead. The triangle's arcs are appended last, and drawLines
 * relies on that order to colour them.
 */
#include "view/sel_info.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <GL/glew.h>

#include "app/theme/gui_theme.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "edit/group_item.h"
#include "edit/item_group.h"
#include "edit/mutation_list_event.h"
#include "edit/selection_change_event.h"
#include "edit/session_event.h"
#include "view/edit_plane_axes.h"
#include "view/edit_view_event.h"

namespace {

// Half the length of the ticks across the segment ends of orthographic views.
constexpr double tickHalfLength = 5.0;
// The decimals of a label's second text.
constexpr int detailDecimals = 2;
// Fewer points than this make neither a loop nor angles.
constexpr int leastPointsForAngles = 3;
// The triangle needs its first four points.
constexpr int trianglePoints = 4;
// The arcs marking the triangle's angles reach this part of the shorter side.
constexpr double arcRadiusPart = 0.25;
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

TVec3d toEye(const TVec3d& world, const TMatrix& modelView)
{
    TVec3d eye = world;
    eye.transform(modelView);
    return eye;
}

// Drops the coordinate along the edit plane's dead (normal) axis.
void flatten(TVec3d& local, int plane) { setComponent(local, normalAxisOf(plane), 0.0); }

// The inner angle, in degrees, of a triangle with the sides next and far
// opposite it; the cosine is kept in range against rounding.
double innerAngle(double side1, double side2, double opposite)
{
    // Law of cosines: sides 3 and 4 with 5 opposite give (9 + 16 - 25) / 24 = 0, so 90 degrees.
    // Neither adjacent side may be 0, as both are divided by; addTriangle checks this first.
    const double cosine = (side1 * side1 + side2 * side2 - opposite * opposite) / (2.0 * side1 * side2);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * degreesPerRadian;
}

// Line widths of the chain and of plain lines.
constexpr float chainLineWidth = 2.5f;
constexpr float plainLineWidth = 1.0f;
// The triangle's arcs: the last eight vertices, the second angle's the last four.
constexpr int arcVertices = 8;
constexpr int secondArcVertices = 4;

void setSelInfoColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

}  // namespace

TSelInfo::TSelInfo()
{
    hubSubscribe(this, hubChannelSelectionChanged);
    hubSubscribe(this, hubChannelViewSelInfoFlags);
    hubSubscribeToClass(this, sessionEventGroup);
    hubSubscribeToClass(this, mutationListEventGroup);
}

// What the event says does not matter: any notification subscribed to may have changed the points,
// the view or the flags.
void TSelInfo::onEvent(TEvent*) { setDirty(); }

void TSelInfo::drawLines(bool perspective) const
{
    if (vertices.empty()) return;
    const TGuiColors& colours = currentGuiColors();
    glDisable(GL_LIGHTING);
    if (perspective) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The vertices already went through the model-view matrix in rebuild, so applying it again
    // would move them twice.
    glLoadIdentity();
    glLineWidth(chainLineWidth);
    const int count = static_cast<int>(vertices.size() / 3);
    const bool triangle = (flags & sifRelative) && (flags & sifTriangleAngles) && count >= arcVertices;
    glBegin(GL_LINES);
    for (int i = 0; i < count; i++) {
        // With 20 vertices, 0 to 11 belong to the chain, 12 to 15 to the first joint's arc and 16
        // to 19 to the second's.
        if (!triangle || i < count - arcVertices) {
            setSelInfoColour(colours.editor_selInfoLine);
        } else {
            setSelInfoColour(i < count - secondArcVertices ? colours.editor_selInfoTriAngText1
                                                     : colours.editor_selInfoTriAngText2);
        }
        glVertex3fv(&vertices[3 * i]);
    }
    glEnd();
    glLineWidth(plainLineWidth);
    glPopMatrix();
}

void TSelInfo::setDirty()
{
    // The labels go at once, while the points and vertices stay until they are gathered and
    // rebuilt.
    dirty = true;
    labels.clear();
}

void TSelInfo::gatherPoints(const TItemGroup& selection, const TVec3d* selPos)
{
    points = selectionPoints(selection, selPos);
}

std::vector<TVec3d> TSelInfo::selectionPoints(const TItemGroup& selection, const TVec3d* selPos)
{
    std::vector<TVec3d> points;
    const int count = selection.itemCount();
    for (int i = 0; i < count && static_cast<int>(points.size()) < selInfoMaxPoints; i++) {
        // Without selPos the first item falls through and is asked for its own position like the
        // others.
        if (i == 0 && selPos) {
            points.push_back(*selPos);
            continue;
        }
        TVec3d position;
        if (selection.getItem(i)->getPosition(position)) points.push_back(position);
    }
    return points;
}

TVec3d TSelInfo::measured(const TVec3d& a, const TVec3d& b, const TSelInfoView& view, bool relative) const
{
    // The matrix's translation cancels out in the difference. This way is also taken for a
    // relative measurement when the view gives no grid conversion.
    if (!relative || !view.toGridLocal) return toEye(b, view.modelView) - toEye(a, view.modelView);
    TVec3d localA = view.toGridLocal(a);
    TVec3d localB = view.toGridLocal(b);
    flatten(localA, view.editPlane);
    flatten(localB, view.editPlane);
    return localB - localA;
}

void TSelInfo::addVertex(const TVec3d& eye)
{
    vertices.push_back(static_cast<float>(eye.x));
    vertices.push_back(static_cast<float>(eye.y));
    vertices.push_back(static_cast<float>(eye.z));
}

void TSelInfo::addLabel(double value, const TVec3d& eye, bool isAngle, const TSelInfoView& view)
{
    TSelInfoLabel label;
    label.text = TWideString(value, view.decimals, true, true);
    label.detail = TWideString(value, detailDecimals, true, false);
    label.isAngle = isAngle;
    // A point that cannot be shown drops its label only; the segment's vertices stay. Without a
    // converter the label is kept at window position 0, 0.
    if (view.toWindow && !view.toWindow(eye, label.x, label.y)) return;
    labels.push_back(std::move(label));
}

void TSelInfo::rebuild(const TSelInfoView& view)
{
    // The points are a public field, so the limit is applied again here and not only while
    // gathering.
    points.resize(std::min(static_cast<int>(points.size()), selInfoMaxPoints));
    vertices.clear();
    labels.clear();
    // Cleared before the early return, so that hidden or empty information counts as up to date
    // too.
    dirty = false;
    const int n = static_cast<int>(points.size());
    if (!(flags & sifShown) || n == 0) return;
    const bool manyPoints = n >= leastPointsForAngles;
    const bool loop = manyPoints && (flags & sifLoop);
    const bool angles = manyPoints && (flags & sifAngles);
    const bool relative = flags & sifRelative;
    const bool distances = flags & sifDistances;
    // The closing segment is handled first, as the one ending at point 0; an open chain starts
    // with the segment from point 0 to point 1.
    const int start = loop ? 0 : 1;
    // The segment ending at point i starts at the point before it, for the
    // first point the last one.
    const auto before = [n](int i) { return i == 0 ? n - 1 : i - 1; };
    for (int i = start; i < n; i++) {
        const TVec3d& from = points[before(i)];
        const TVec3d& to = points[i];
        const TVec3d eyeFrom = toEye(from, view.modelView);
        const TVec3d eyeTo = toEye(to, view.modelView);
        const TVec3d vector = measured(from, to, view, relative);
        addVertex(eyeFrom);
        addVertex(eyeTo);
        const TVec3d segment = eyeTo - eyeFrom;
        const double planeLength = std::hypot(segment.x, segment.y);
        // A segment pointing straight along the view axis has no length on screen, hence no
        // direction to put ticks across, and would divide by zero.
        if (!view.perspective && planeLength > 0.0) {
            // The segment turned by a right angle: (3, 4) becomes (-0.8, 0.6), and scaled by 5 the
            // tick reaches (-4, 3) to either side.
            const TVec3d across = TVec3d(-segment.y / planeLength, segment.x / planeLength, 0.0) * tickHalfLength;
            for (const TVec3d& end : {eyeFrom, eyeTo}) {
                addVertex(end + across);
                addVertex(end - across);
            }
        }
        if (distances) addLabel(vector.length(), (eyeFrom + eyeTo) * 0.5, false, view);
        // In an open chain the segment ending at point 1 has none before it, so its start is no
        // joint.
        if (angles && (loop || i != 1)) {
            const TVec3d previous = measured(points[before(before(i))], from, view, relative);
            // The previous vector is reversed so that both arms point away from the joint: a
            // straight chain gives 180 degrees, one that doubles back gives 0. Two items at the
            // same place leave no direction and also give 0.
            const double angle = previous.isZero(0.0) || vector.isZero(0.0) ? 0.0 : vector.angleTo(-previous);
            addLabel(angle * degreesPerRadian, eyeFrom, true, view);
        }
    }
    // Has to stay after the chain, since drawLines takes the last eight vertices for the arcs.
    if (relative && n >= trianglePoints && (flags & sifTriangleAngles)) addTriangle(view);
}

void TSelInfo::addTriangle(const TSelInfoView& view)
{
    TVec3d flat[trianglePoints];
    for (int i = 0; i < trianglePoints; i++) {
        flat[i] = view.toGridLocal ? view.toGridLocal(points[i]) : points[i];
        flatten(flat[i], view.editPlane);
    }
    // Only the lengths of the three segments count. They are taken as the sides of a triangle with
    // b between the two joints, whatever angles the chain has now.
    const double a = (flat[1] - flat[0]).length();
    const double b = (flat[2] - flat[1]).length();
    const double c = (flat[3] - flat[2]).length();
    // A side of no length spans no triangle.
    if (a <= 0.0 || b <= 0.0 || c <= 0.0) return;
    // Each angle lies opposite the segment that does not touch its joint. Lengths that cannot
    // close, such as 1, 1 and 5, give a cosine of -11.5, which is clamped to -1 and shown as 180
    // degrees.
    const double alpha = innerAngle(a, b, c);
    const double beta = innerAngle(b, c, a);
    // Two short strokes at each joint: along the sides toward the neighbours.
    const double radius = arcRadiusPart * std::min({a, b, c});
    for (int joint = 1; joint <= 2; joint++) {
        const TVec3d& at = points[joint];
        const TVec3d toPrev = (points[joint - 1] - at).normalized() * radius;
        const TVec3d toNext = (points[joint + 1] - at).normalized() * radius;
        // Pushed out to the full radius, so that the two strokes bend like an arc instead of
        // cutting straight across.
        const TVec3d middle = at + (toPrev + toNext).normalized() * radius;
        addVertex(toEye(at + toPrev, view.modelView));
        addVertex(toEye(middle, view.modelView));
        addVertex(toEye(middle, view.modelView));
        addVertex(toEye(at + toNext, view.modelView));
    }
    for (int joint = 1; joint <= 2; joint++) {
        TSelInfoLabel label;
        label.text = TWideString(alpha, view.decimals, true, true);
        // Taken before the slash is appended, so the length so far is the slash's index: 2 after a
        // text of two characters.
        label.slashPos = label.text.length();
        label.text += TWideString("/");
        label.text += TWideString(beta, view.decimals, true, true);
        label.detail = TWideString(alpha, detailDecimals, true, false);
        label.detail += TWideString("/");
        label.detail += TWideString(beta, detailDecimals, true, false);
        label.isAngle = true;
        label.isTriangle = true;
        // Both joints carry the same pair of numbers, so one that cannot be shown is skipped
        // without affecting the other.
        if (view.toWindow && !view.toWindow(toEye(points[joint], view.modelView), label.x, label.y)) continue;
        labels.push_back(std::move(label));
    }
}

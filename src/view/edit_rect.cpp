/*
 * Turns the screen area of a view's selection into frame, corner and centre geometry, finds which
 * part lies under the pointer, and draws the parts. Drawing and picking both rebuild the geometry
 * through prepLists() when it is dirty or the view's render count has changed, so they work from
 * the same shapes. A pick yields a hot id, which the axis, hint and cursor methods translate. A
 * rotation shares its start angle, current angle and last pointer distance between beginRotate(),
 * dragRotate() and render().
 */
#include "view/edit_rect.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "base/pick_ray.h"
#include "edit/edit_manager_session.h"
#include "render/render_manager.h"
#include "view/edit_view.h"
#include "view/view_angles.h"

namespace {

constexpr double centreShare = 0.15;
constexpr double redrawDistance = 5.0;
// The frame is tested a little beyond its edges: 2 pixels before them, 4 after.
constexpr int slackBefore = 2;
constexpr int slackAfter = 4;

// The comparison is strict: with nearPixels at 4, an edge at 100 is met from 97 to 103.
bool nearPixel(int a, int b) { return std::abs(a - b) < TEditRect::nearPixels; }

// The far bounds are exclusive: a rectangle at x 10 with width 100 accepts x from 8 to 113.
bool withinSlack(const TRect& r, int x, int y)
{
    return x >= r.x - slackBefore && x < r.x + r.width + slackAfter && y >= r.y - slackBefore &&
           y < r.y + r.height + slackAfter;
}

// Which side of the edge a -> b the point lies on.
long edgeSide(const int a[2], const int b[2], int x, int y)
{
    // This is a cross product whose sign gives the side; 0 means on the line. For a (0, 0), b (10,
    // 0) and the point (5, 3) it is 10 * 3 - 0 * 5 = 30.
    return long(b[0] - a[0]) * (y - a[1]) - long(b[1] - a[1]) * (x - a[0]);
}

}  // namespace

TEditRect::TEditRect(TEditView* view) : view(view) {}

void TEditRect::prepLists()
{
    TRect covered;
    int cx = 0;
    int cy = 0;
    if (view) view->getSelScreenArea(covered, cx, cy);
    buildFrame(covered, cx, cy, view && view->selHasCustomCentre());
    // The stored count lets render() and registerPicks() notice that the view has changed since
    // this build.
    builtRenderCount = view ? view->getRenderCount() : -1;
}

void TEditRect::releaseLists() { dirty = true; }

void TEditRect::buildFrame(const TRect& covered, int cx, int cy, bool customCentre)
{
    frame = TRect(covered.x - frameMargin, covered.y - frameMargin, covered.width + 2 * frameMargin,
                  covered.height + 2 * frameMargin);
    // Half the shorter side caps the buttons so that neighbours cannot overlap. An area of 100 x
    // 60 gives a frame of 110 x 70 and b = min(55, 35, 64) = 35.
    const int b = std::min(std::min(frame.width / 2, frame.height / 2), maxCornerSize);
    const int x0 = frame.x;
    const int y0 = frame.y;
    const int x1 = x0 + frame.width;
    const int y1 = y0 + frame.height;
    // Points 0 and 1 of a row are the ends of the slanted side, which render() draws as a line;
    // point 2 is the frame's own corner. The row number becomes the offset from rhiRotateCorner.
    const int table[cornerCount][3][2] = {{{x0 + b, y1}, {x0, y1 - b}, {x0, y1}},
                                          {{x1, y1 - b}, {x1 - b, y1}, {x1, y1}},
                                          {{x1 - b, y0}, {x1, y0 + b}, {x1, y0}},
                                          {{x0, y0 + b}, {x0 + b, y0}, {x0, y0}}};
    std::copy(&table[0][0][0], &table[0][0][0] + cornerCount * 6, &corners[0][0][0]);
    centreX = cx;
    centreY = cy;
    // A 110 x 70 frame gives c = int(0.15 * 70) = 10, above 8, so the square shows with a side of
    // 20. A 50 x 50 frame gives 7, which hides it unless the centre is custom; then the half side
    // is raised to 8.
    const int c = std::min(int(centreShare * std::min(frame.width, frame.height)), maxCentreHalf);
    int half = c;
    if (customCentre) {
        half = std::max(minCentreHalf, c);
        centreShown = true;
    } else {
        centreShown = c > minCentreHalf;
    }
    centreSquare = centreShown ? TRect(cx - half, cy - half, 2 * half, 2 * half) : TRect();
    dirty = false;
}

int TEditRect::hitTest(int x, int y, bool ctrl) const
{
    if (ctrl) return rhiNone;
    // The centre goes first because the inside of the frame would otherwise claim its pixels.
    if (centreShown && withinSlack(centreSquare, x, y)) return hitCentre(x, y);
    if (withinSlack(frame, x, y)) return hitFrame(x, y);
    return rhiNone;
}

// The order of the tests settles overlaps. With the square at (40, 40) and a side of 20, the point
// (41, 41) is near both the horizontal and the vertical edge and gives rhiCenMoveVertical.
int TEditRect::hitCentre(int x, int y) const
{
    const TRect& r = centreSquare;
    const int x1 = r.x + r.width;
    const int y1 = r.y + r.height;
    if (x >= r.x && x <= x1 && (nearPixel(y, r.y) || nearPixel(y, y1))) return rhiCenMoveVertical;
    if (y < r.y) return rhiNone;
    if (y <= y1 && (nearPixel(x, r.x) || nearPixel(x, x1))) return rhiCenMoveHorizontal;
    if (x >= r.x && x < x1 && y < y1) return rhiCenMovePlane;
    return rhiNone;
}

int TEditRect::hitFrame(int x, int y) const
{
    const TRect& r = frame;
    const int x1 = r.x + r.width;
    const int y1 = r.y + r.height;
    const bool onSide = y >= r.y && y <= y1 && (nearPixel(x, r.x) || nearPixel(x, x1));
    // Left of the frame a side edge is the one possible hit; leaving here also spares the next
    // test a lower bound on x.
    if (x < r.x) return onSide ? rhiMoveHorizontal : rhiNone;
    if (x <= x1 && (nearPixel(y, r.y) || nearPixel(y, y1))) return rhiMoveVertical;
    if (y < r.y) return rhiNone;
    if (onSide) return rhiMoveHorizontal;
    if (x < x1 && y < y1) {
        // Corner buttons are tried after the edges, so the edge pixels they share move the
        // selection and do not rotate it.
        for (int i = 0; i < cornerCount; ++i) {
            if (insideCorner(i, x, y)) return rhiRotateCorner + i;
        }
        return rhiMovePlane;
    }
    return rhiNone;
}

bool TEditRect::insideCorner(int index, int x, int y) const
{
    const int(*p)[2] = corners[index];
    const long s0 = edgeSide(p[0], p[1], x, y);
    const long s1 = edgeSide(p[1], p[2], x, y);
    const long s2 = edgeSide(p[2], p[0], x, y);
    // Inside or on an edge, whichever way the triangle winds.
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

bool TEditRect::registerPicks(TPickRay& ray, const TInputState& input)
{
    if (!view) return false;
    // A pick can come before the next paint, so the geometry is refreshed here too; otherwise the
    // pointer would be tested against an old frame.
    if (dirty || view->getRenderCount() != builtRenderCount) prepLists();
    int x = 0;
    int y = 0;
    view->toViewPixels(input.x, input.y, x, y);
    const int id = hitTest(x, y, input.ctrlDown);
    if (id == rhiNone) return false;
    ray.hit = true;
    ray.noHitYet = false;
    ray.hitKind = rectHitKind;
    ray.hitId = id;
    ray.hitItem = nullptr;
    ray.keepPathOff = true;
    return true;
}

void TEditRect::getFreeAxes(int hotId, bool& firstFree, bool& secondFree) const
{
    // A corner id matches neither list, so a rotation frees no axis.
    firstFree = hotId == rhiMoveHorizontal || hotId == rhiCenMoveHorizontal || hotId == rhiMovePlane ||
                hotId == rhiCenMovePlane;
    secondFree = hotId == rhiMoveVertical || hotId == rhiCenMoveVertical || hotId == rhiMovePlane ||
                 hotId == rhiCenMovePlane;
    // The top and bottom edges always move along the axis that is vertical
    // on screen.
    if (view && view->planeAxesSwapped()) std::swap(firstFree, secondFree);
}

bool TEditRect::getHint(int hotId, TWideString& hint) const
{
    const char* text = nullptr;
    switch (hotId) {
    case rhiMoveVertical:
    case rhiMoveHorizontal: text = "Move selection in one dimension."; break;
    case rhiMovePlane: text = "Move selection on current editing plane."; break;
    case rhiCenMoveVertical:
    case rhiCenMoveHorizontal: text = "Move selection centre in one dimension."; break;
    case rhiCenMovePlane: text = "Move selection centre on current editing plane."; break;
    default:
        // An id outside 4000 to 4999 leaves the hint untouched; what remains inside that range is
        // treated as a corner.
        if (!isRectId(hotId)) return false;
        text = "Rotate selection.";
        break;
    }
    hint = TWideString(text);
    return true;
}

void TEditRect::getCursorKind(int hotId, int& kind) const
{
    switch (hotId) {
    case rhiMoveVertical:
    case rhiCenMoveVertical: kind = rckVertical; break;
    case rhiMoveHorizontal:
    case rhiCenMoveHorizontal: kind = rckHorizontal; break;
    case rhiMovePlane:
    case rhiCenMovePlane: kind = rckHand; break;
    default:
        // For an id outside the rectangle's range, kind keeps the caller's value.
        if (isRectId(hotId)) kind = rckRotate;
        break;
    }
}

double TEditRect::getPointerAngle(int x, int y, int cx, int cy, bool& redraw)
{
    const double dx = x - cx;
    const double dy = y - cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    redraw = std::fabs(d - lastDistance) >= redrawDistance;
    // Small moves add up against the same reference: from a stored 50, distances 52 and 54 change
    // nothing, and 55 is stored.
    if (redraw) lastDistance = d;
    // At the centre itself there is no direction: the angle is 0.
    if (d == 0.0) return 0.0;
    // The arcsine gives 0 to 90 degrees from the vertical, and the signs of dx and dy choose the
    // quarter. The offset (3, 4) gives about 36.9, (3, -4) gives 143.1 and (-3, 4) gives 323.1.
    // The clamp keeps rounding from leaving the arcsine's domain.
    const double a = std::fabs(std::asin(std::clamp(dx / d, -1.0, 1.0))) / radiansPerDegree;
    if (dy > 0) return dx >= 0 ? a : fullTurnDegrees - a;
    return dx >= 0 ? halfTurnDegrees - a : halfTurnDegrees + a;
}

TVec3d TEditRect::piePointAt(double degrees) const
{
    // The pointer angle starts below the centre and grows toward the right,
    // with y counted from the top.
    const double a = degrees * radiansPerDegree;
    return TVec3d(centreX + lastDistance * std::sin(a), centreY + lastDistance * std::cos(a), 0.0);
}

void TEditRect::beginRotate(double pointerAngle)
{
    // From 0, the first pointer position at least 5 pixels from the centre sets the pie's radius.
    lastDistance = 0.0;
    startAngle = pointerAngle;
    curAngle = 0.0;
}

bool TEditRect::rotateTo(double pointerAngle, double snapStep)
{
    double angle = pointerAngle - startAngle;
    // The difference is snapped, not the pointer angle, so steps count from where the drag began.
    if (snapStep > 0.0) angle = snapAngleToStep(angle, snapStep);
    if (angle == curAngle) return false;
    curAngle = angle;
    return true;
}

bool TEditRect::dragRotate(const TInputState& input)
{
    if (!view) return false;
    int x = 0;
    int y = 0;
    view->toViewPixels(input.x, input.y, x, y);
    bool redraw = false;
    const double angle = getPointerAngle(x, y, centreX, centreY, redraw);
    // The pie's radius follows the pointer, so it needs a repaint even when the snapped angle
    // stays the same and the result is false.
    if (redraw) view->requestRedraw();
    double stepAngle = 0.0;
    int stepFreq = 1;
    bool stepSnap = false;
    view->getRotateStepping(stepAngle, stepFreq, stepSnap);
    return rotateTo(angle, stepSnap ? stepAngle : 0.0);
}

// ---- drawing ----

namespace {

void rectColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

void rectLoop(const TRect& r)
{
    glBegin(GL_LINE_LOOP);
    glVertex2i(r.x, r.y);
    glVertex2i(r.x + r.width, r.y);
    glVertex2i(r.x + r.width, r.y + r.height);
    glVertex2i(r.x, r.y + r.height);
    glEnd();
}

}  // namespace

void TEditRect::render()
{
    if (!view) return;
    if (dirty || view->getRenderCount() != builtRenderCount) prepLists();
    const bool tracking = view->pointerInside && (!renMan || renMan->allowHotTracking);
    // Zero lies below the id ranges tested further down, so nothing is highlighted without
    // tracking.
    const int hot = tracking && isRectId(view->widgetHotId) ? view->widgetHotId : 0;
    const TGuiColors& colours = currentGuiColors();
    glLineWidth(2.0f);
    if (view->showsWidgetRotation()) {
        // The swept pie of the running rotation, a point per degree.
        rectColour(colours.editor_rectRotatePie);
        // Rounding up makes the last point land on the exact angle: for curAngle -2.5, steps is 3
        // and the loop visits 0, 1, 2 and 2.5 degrees, taken backwards from startAngle.
        const int steps = int(std::ceil(std::fabs(curAngle)));
        glBegin(GL_LINE_LOOP);
        glVertex2i(centreX, centreY);
        for (int i = 0; i <= steps; ++i) {
            const double a = startAngle + std::clamp(double(i), 0.0, std::fabs(curAngle)) * (curAngle < 0 ? -1 : 1);
            const TVec3d p = piePointAt(a);
            glVertex2d(p.x, p.y);
        }
        glEnd();
    } else {
        if (hot >= rhiRotateCorner && hot < rhiRotateCorner + cornerCount) {
            rectColour(colours.editor_rectRotateBtnHot);
            glBegin(GL_TRIANGLES);
            for (const auto& p : corners[hot - rhiRotateCorner]) glVertex2i(p[0], p[1]);
            glEnd();
        }
        rectColour(hot >= rhiMoveVertical && hot <= rhiMovePlane ? colours.editor_rectFrameHot
                                                                 : colours.editor_rectFrameNor);
        rectLoop(frame);
        glBegin(GL_LINES);
        for (const auto& corner : corners) {
            glVertex2i(corner[0][0], corner[0][1]);
            glVertex2i(corner[1][0], corner[1][1]);
        }
        glEnd();
    }
    if (centreShown) {
        rectColour(hot >= rhiCenMoveVertical && hot <= rhiCenMovePlane ? colours.editor_rectSelCenFrameHot
                                                                       : colours.editor_rectSelCenFrameNor);
        rectLoop(centreSquare);
        rectColour(colours.editor_rectSelCen);
        const int arm = int(0.8 * centreSquare.width / 2);
        glBegin(GL_LINES);
        glVertex2i(centreX - arm, centreY);
        glVertex2i(centreX + arm, centreY);
        glVertex2i(centreX, centreY - arm);
        glVertex2i(centreX, centreY + arm);
        glEnd();
    }
    // Line width is GL state that outlasts this call, so it is set back for later drawing.
    glLineWidth(1.0f);
}

// The compass in its view: set up from the view's camera and settings, drawn
// over the view's lower left corner, and taking the pointer first.
#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/gl_text.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "render/rot_ctrl.h"
#include "view/edit_compass.h"
#include "view/edit_plane_axes.h"
#include "view/edit_view.h"
#include "view/ses_panel_menu.h"

namespace {

// Item codes: the option cells' commands, by cell.
const char* const cellCommands[ccCount] = {nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           "editWin_flipAutoPlane",
                                           "editWin_flipPartSnap",
                                           "editWin_flipStepRot",
                                           "editWin_toggleRotCtrl",
                                           "editSes_toggleGridAbs",
                                           "editWin_toggleKbIntMode",
                                           "editWin_flipPerspective"};
// Indexed by item - ciPlaneFirst, so the order must follow the plane numbers: item 13 picks the
// second entry.
const char* const planeCommands[3] = {"editWin_planeSetSides", "editWin_planeSetTop", "editWin_planeSetFront"};
// Indexed by item - ciMoveBoth. Items 15 and 16 are both two-way handles, hence the repeated first
// text; 17 and 18 are the vertical and the horizontal one.
const char* const moveHints[] = {"Move look-at position using grid plane.", "Move look-at position using grid plane.",
                                 "Move look-at position vertically using grid plane.",
                                 "Move look-at position horizontally using grid plane."};
const char* const stepHints[] = {"X axis grid stepping.", "Y axis grid stepping.", "Z axis grid stepping.",
                                 "Rotation stepping."};
// Items 1 to 4 are the step captions. They have no command in cellCommands; a press on them opens
// the stepping menu instead.
constexpr int stepCells = 4;
// The orientation cube: its half side, how far its face captions stand off
// the faces and how much of a face a caption may cover.
constexpr double cubeHalf = 4.0;
constexpr double captionLift = 0.05;
constexpr double captionCover = 0.8;
// Faces turned away from the light are drawn this much darker at most.
constexpr float cubeShade = 0.35f;
// The move arrows drawn in place of missing images, in a square from -1 to 1:
// shaft end, head length and half width, and their line width.
constexpr double arrowReach = 0.8;
constexpr double arrowHead = 0.3;
constexpr float arrowLineWidth = 2.0f;
// The move image of each button: both ways, both ways, vertical, horizontal.
enum TMoveImage : int { mvBoth = 0, mvVertical = 1, mvHorizontal = 2 };
// Same order as the handles: item 15 + i uses buttonImages[i], so item 17 gets the vertical
// arrows.
constexpr int buttonImages[compassHandleCount] = {mvBoth, mvBoth, mvVertical, mvHorizontal};

// A cube face seen from outside: its outward normal and its right and up
// directions, in the order of the view direction codes (left, right, top,
// bottom, front, back) with LDraw's -Y up.
struct TCubeFace {
    TVec3d normal;
    TVec3d right;
    TVec3d up;
};
// In each row right cross up gives the outward normal; in the first, (0, 0, 1) cross (0, -1, 0) is
// (1, 0, 0). Keep this when changing a row: drawCube builds the corners from right and up, and a
// wrong sign would show the image or name mirrored from outside.
const TCubeFace cubeFaces[compassCubeImageCount] = {
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
};
// The resting figure: the edit plane's square of grid lines and the axes.
constexpr double planeReach = 6.0;
// There is no line at 0, where the axes run. The corner cells between 2 and 4 are the ones the
// handles fill.
constexpr double gridLines[] = {-6.0, -4.0, -2.0, 2.0, 4.0, 6.0};
constexpr double axisLength = 8.0;
constexpr float axisLineWidth = 3.0f;
// The world axes beside a turned grid: shorter, thinner and darker.
constexpr double worldAxisLength = 7.0;
constexpr float worldAxisLineWidth = 2.0f;
constexpr float worldAxisBrightness = 0.6f;
constexpr int zoomedFrameInset = 1;
constexpr int hotCellGrowth = 3;
// The resting figure of an orthographic view: the arms' half length, the
// chevrons' half size and the side of a cell of its corner grid.
constexpr double figureArm = 7.5;
constexpr double chevronHalf = 1.5;
// Two cells reach from -7.5 to -1.875 along each arm, so the corner grid stops short of the
// chevrons, which stay within 1.5 of the arm's middle.
constexpr double figureCell = 2.8125;
// The compass's frustum scale: the larger of far - near and far times the
// larger angle of near over the half sides (the frustum is square).
const double compassFrustumScale = std::max(34.0 - 17.0, 34.0 * std::atan(17.0 / 6.12));

void gridPoint(int plane, double a, double b)
{
    double p[3] = {0.0, 0.0, 0.0};
    p[firstAxisOf(plane)] = a;
    p[secondAxisOf(plane)] = b;
    glVertex3d(p[0], p[1], p[2]);
}

// The three axes through the origin, each in its colour of the theme scaled
// by the brightness, reaching the length both ways.
void drawAxes(const TGuiColors& colours, double length, float lineWidth, float brightness)
{
    glLineWidth(lineWidth);
    glBegin(GL_LINES);
    const TVec4f* axisColours[3] = {&colours.xAxis, &colours.yAxis, &colours.zAxis};
    for (int axis = 0; axis < 3; axis++) {
        const TVec4f& c = *axisColours[axis];
        glColor4f(c.x * brightness, c.y * brightness, c.z * brightness, c.w);
        double from[3] = {0.0, 0.0, 0.0};
        double to[3] = {0.0, 0.0, 0.0};
        from[axis] = -length;
        to[axis] = length;
        glVertex3dv(from);
        glVertex3dv(to);
    }
    glEnd();
    glLineWidth(1.0f);
}

// The command of a cell or face: among the edit manager's view commands,
// else among every registered command.
TAction* commandNamed(const char* name)
{
    // The four step cells have no name in cellCommands and end here. Callers also have to cope
    // with null for a name that no list holds.
    if (!name) return nullptr;
    const TWideString wanted(name);
    if (editMan) {
        for (const auto& list : editMan->viewActionLists) {
            for (TAction* action : list->actions) {
                TWideString actionName;
                action->getName(actionName);
                if (actionName == wanted) return action;
            }
        }
    }
    return envMan ? envMan->findAction(wanted) : nullptr;
}

// Draws the move arrows of an image kind as lines; the point maps the arrow
// square (-1..1, y up) to where it is drawn.
void drawMoveArrows(int image, const std::function<void(double, double)>& point)
{
    // point is called between glBegin and glEnd, so it should do no more than emit its vertex. For
    // the direction (0, 1) the shaft runs from (0, -0.8) to (0, 0.8).
    const auto arrow = [&](double dx, double dy) {
        point(-dx * arrowReach, -dy * arrowReach);
        point(dx * arrowReach, dy * arrowReach);
        for (double sign : {1.0, -1.0}) {
            const double tipX = sign * dx * arrowReach;
            const double tipY = sign * dy * arrowReach;
            const double backX = tipX - sign * dx * arrowHead;
            const double backY = tipY - sign * dy * arrowHead;
            for (double side : {1.0, -1.0}) {
                point(tipX, tipY);
                // Swapping dx and dy turns the offset across the shaft: the upper tip at (0, 0.8)
                // gets barbs ending at (0.3, 0.5) and (-0.3, 0.5).
                point(backX + side * dy * arrowHead, backY + side * dx * arrowHead);
            }
        }
    };
    glLineWidth(arrowLineWidth);
    glBegin(GL_LINES);
    if (image != mvHorizontal) arrow(0.0, 1.0);
    if (image != mvVertical) arrow(1.0, 0.0);
    glEnd();
    glLineWidth(1.0f);
}

// The face's name on the face, read from outside with the face's up upward,
// just off the face so that the face does not hide it.
void drawFaceCaption(TGLText& text, const TCubeFace& face)
{
    text.measure();
    // A text without a size leaves here, before its size is used as a divisor.
    if (text.width <= 0 || text.height <= 0) return;
    // One text pixel becomes k model units: a text 64 wide and 16 high gives 6.4 / 64 = 0.1 and so
    // covers 6.4 of the face's 8 units.
    const double k = 2.0 * cubeHalf * captionCover / std::max(text.width, text.height);
    const TVec3d right = face.right * k;
    const TVec3d down = face.up * -k;
    const TVec3d origin = face.normal * (cubeHalf + captionLift) - right * (text.width / 2.0) -
                          down * (text.height / 2.0);
    // Column by column: text x, text y, the normal and the origin. Text y runs down, so right,
    // down and normal form a mirrored frame that reverses the winding; drawFigure has culling off
    // when this is drawn.
    const double m[16] = {right.x,  right.y,  right.z,  0.0, down.x,   down.y,   down.z,   0.0,
                          face.normal.x, face.normal.y, face.normal.z, 0.0, origin.x, origin.y, origin.z, 1.0};
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    glMultMatrixd(m);
    text.draw(0.0f, 0.0f, false);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

double frustumScale(const TFrustum& f)
{
    // The floor of 1e-9 keeps a frustum without width or height from dividing by zero.
    const double halfWidth = std::max(std::fabs(f.right - f.left) / 2.0, 1e-9);
    const double halfHeight = std::max(std::fabs(f.top - f.bottom) / 2.0, 1e-9);
    // Has to stay the same formula as compassFrustumScale, because dragTo divides one by the
    // other. For the compass's own values it gives max(17, 34 * 1.225), about 41.7.
    return std::max(double(f.far - f.near), f.far * std::max(std::atan(f.near / halfWidth), std::atan(f.near / halfHeight)));
}

}  // namespace

TEditCompass::~TEditCompass() = default;

void TEditCompass::releaseGL()
{
    captionTexts.clear();
    faceTexts.clear();
    // The render manager may free its textures with the context: ask again.
    images.fill(nullptr);
    moveImagesPending = true;
    cubeImagesPending = true;
}

// Puts back the resting state. handlePointer calls it on entering as well as on leaving, so that
// no hot item or turned cube carries over from the last visit.
void TEditCompass::rest()
{
    zoomed = false;
    dragState = cdNone;
    hotItem = ciNone;
    trackballTurned = false;
}

// Perspective views are turned by their own control. Orthographic ones use a trackball that
// belongs to the compass, because it may pass through orientations the view itself does not take.
// Callers check the result for null.
TRotCtrl* TEditCompass::getRotCtrl()
{
    if (!view) return nullptr;
    return view->perspective ? view->rotCtrl.get() : &trackball;
}

TMatrix TEditCompass::orientationForView()
{
    if (!view->perspective) {
        // The cube follows the view until the user turns it on the compass.
        if (!zoomed || !trackballTurned) trackball.setOrientation(view->orthoOri[view->editPlane]);
        // While zoomed the cube shows the trackball, which may stand between two aligned
        // orientations; the resting figure keeps to the view's aligned one.
        return zoomed ? trackball.getMatrix() : view->orthoOri[view->editPlane];
    }
    // Grid coordinates turn into the view's eye space.
    TMatrix rotation = view->viewTransform.modelView;
    rotation[12] = 0.0;
    rotation[13] = 0.0;
    rotation[14] = 0.0;
    if (!view->session) return rotation;
    TMatrix orientation;
    // Grid to world first, then world to eye. A translation in the grid's matrix has no effect,
    // since setupCamera overwrites elements 12 to 14.
    orientation.setMul(view->session->grid.getOri(), rotation);
    return orientation;
}

// Fills a fresh state from the view on each call, so no copy has to be kept in step with it. The
// order at the end matters: updateLayout sets the viewport, and layoutMoveButtons takes its width.
void TEditCompass::setupForView()
{
    if (!view) return;
    TEditManagerSession* session = view->session;
    TCompassState state;
    state.viewport = TRect(view->viewTransform.viewportX, view->viewTransform.viewportY,
                           view->viewTransform.viewportWidth, view->viewTransform.viewportHeight);
    state.perspective = view->perspective;
    state.autoEditPlane = view->autoEditPlane;
    state.partSnapping = view->partSnapping;
    state.useStepRot = view->useStepRot;
    state.rotCtrlKind = view->perRotCtrlKind;
    state.kbEditMode = view->kbEditMode;
    // Without a session the steps stay 0 and the grid counts as absolute.
    if (session) {
        for (int axis = 0; axis < 3; axis++) state.moveSteps[axis] = session->getMoveStep(axis);
        state.rotateStep = session->getRotateStep();
        state.gridRelative = !session->grid.isAtIdentity();
    }
    TFontFace* face = guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.compass_text) : nullptr;
    state.lineHeight = face ? face->lineHeight : 0;
    state.textWidth = [face](const TWideString& text) {
        TGLText measured(face, text);
        measured.measure();
        return std::max(measured.width, 0);
    };
    updateLayout(state, currentGuiColors());
    setupPickFaces(view->editPlane);
    layoutMoveButtons(viewport.width);
    setupCamera(orientationForView());
}

void TEditCompass::toLocal(const TInputState& event, double& x, double& y) const
{
    x = event.x - viewport.x;
    // Canvas y counts upward: with the viewport at 10 and 175 high, event.y = 185 becomes 0, the
    // top, and event.y = 10 becomes 175.
    y = viewport.y + viewport.height - event.y;
}

bool TEditCompass::overRestingCompass(double x, double y) const
{
    if (x < 0.0 || y < 0.0 || x >= viewport.width || y >= viewport.height) return false;
    if (view && !view->perspective) return overOrthoFigure(x, y);
    // The resting compass takes the pointer over its edit plane square.
    const int plane = view ? view->editPlane : 1;
    double corners[4][2];
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The signs go round the square in order, so the four projected points form a convex outline
    // that the edge test below can use. If a corner has no pixel, the pointer does not count as
    // over the square.
    for (int i = 0; i < 4; i++) {
        TVec3d point;
        double* target[3] = {&point.x, &point.y, &point.z};
        *target[firstAxisOf(plane)] = signs[i][0] * planeReach;
        *target[secondAxisOf(plane)] = signs[i][1] * planeReach;
        if (!projectLocal(point, corners[i][0], corners[i][1])) return false;
    }
    int sign = 0;
    for (int i = 0; i < 4; i++) {
        const double* a = corners[i];
        const double* b = corners[(i + 1) % 4];
        const double cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
        // Seen from the plane's other side the corners wind the other way, so the first edge sets
        // the sign that the rest must share. A point exactly on an edge's line counts as -1.
        const int side = cross > 0.0 ? 1 : -1;
        if (sign == 0) sign = side;
        if (side != sign) return false;
    }
    return true;
}

// dragStart holds one of two things, and dragTo must read it the same way: a grid point for a
// perspective drag along the plane, a compass pixel for a screen pan or an orthographic view.
void TEditCompass::beginMove(int drag, bool pan, double x, double y)
{
    screenPan = view->perspective && pan;
    if (view->perspective && !screenPan) {
        // When the ray misses the plane no drag starts, as dragState is set only further down.
        if (!pointOnPlane(x, y, view->editPlane, dragStart)) return;
    } else {
        dragStart = TVec3d(x, y, 0.0);
    }
    dragState = drag;
    // Each step of the drag is measured from this position and dragStart, not from the previous
    // event, so rounding does not add up.
    lookAtAtStart = view->position;
}

void TEditCompass::pressEmpty(const TInputState& event, double x, double y)
{
    // Shift moves the look-at freely: alone as a pan in screen pixels, with Ctrl along the edit
    // plane. Orthographic views treat both alike, because beginMove ignores pan there.
    if (event.shiftDown) {
        beginMove(cdFreeMove, !event.ctrlDown, x, y);
        return;
    }
    TRotCtrl* ctrl = getRotCtrl();
    if (!ctrl) return;
    // Has to be set by the time handlePointer calls setupForView after the press:
    // orientationForView would otherwise put the trackball back to the view's orientation.
    if (!view->perspective) trackballTurned = true;
    ctrl->beginDrag(event.x, event.y, viewport);
    dragState = cdRotate;
}

// Codes are tested in ranges, with the moves before the planes because 15 and up would also pass
// the plane test. Item 5 runs cellCommands[4], item 13 runs planeCommands[1], and item 16 falls
// through to cdMove like 15.
void TEditCompass::pressItem(int item, const TInputState& event, double x, double y)
{
    if (item < ciCellFirst + stepCells) {
        openSesPanelMenu(getSteppingMenu(), event);
        return;
    }
    if (item >= ciMoveBoth) {
        beginMove(item == ciMoveVertical ? cdMoveVertical : item == ciMoveHorizontal ? cdMoveHorizontal : cdMove,
                  false, x, y);
        return;
    }
    const char* name = item >= ciPlaneFirst ? planeCommands[item - ciPlaneFirst] : cellCommands[item - ciCellFirst];
    TAction* command = commandNamed(name);
    if (command && command->isEnabled()) command->execute(1);
}

void TEditCompass::orientationChanged()
{
    if (view->perspective) {
        view->orientationChanged();
        return;
    }
    // The view keeps to axis-aligned orientations: it snaps to the nearest
    // one, which may bring another edit plane.
    view->applyOrthoOri(trackball.getMatrix());
    view->requestRedraw();
}

void TEditCompass::dragTo(double x, double y)
{
    if (!view->perspective) {
        // orthoShift gives a move in the view's screen axes, already turned against the pointer;
        // the matrix from getViewOri then takes it into the world.
        TVec3d shift = orthoShift(x - dragStart.x, y - dragStart.y, view->viewTransform.viewportWidth, viewport.width,
                                  dragState);
        TMatrix inverse;
        view->getViewOri(inverse, true);
        shift.transform(inverse);
        view->setPosition(lookAtAtStart + shift, false);
        return;
    }
    if (screenPan) {
        // Canvas pixels count y upward, the compass's downward.
        const double scaleX = double(view->viewTransform.viewportWidth) / std::max(1, viewport.width);
        const double scaleY = double(view->viewTransform.viewportHeight) / std::max(1, viewport.height);
        // With a view 1000 wide and a compass of 200, one compass pixel counts as 5 canvas pixels,
        // so 10 pixels of pointer travel pan by 50.
        view->panFrom(lookAtAtStart, static_cast<int>(std::lround((x - dragStart.x) * scaleX)),
                      static_cast<int>(std::lround(-(y - dragStart.y) * scaleY)));
        return;
    }
    TVec3d shift;
    // A pointer ray that runs along the plane gives no shift; the look-at then keeps its last
    // place and the drag goes on.
    if (!dragShift(dragStart, x, y, view->editPlane, dragState, shift)) return;
    // The shift is in grid coordinates; the look-at moves in the world, as
    // far as the view's frustum is larger than the compass's.
    if (view->session) {
        TVec3d world = shift;
        TMatrix ori = view->session->grid.getOri();
        // The shift is a direction, so the grid's origin must not be added to it.
        ori[12] = 0.0;
        ori[13] = 0.0;
        ori[14] = 0.0;
        world.transform(ori);
        shift = world;
    }
    // Negative, so the scene seems to follow the pointer. If the view's scale is 4170 against the
    // compass's 41.7, a drag over 2 grid units moves the look-at by 200 the other way.
    const double k = -(frustumScale(view->frustum) / compassFrustumScale);
    view->setPosition(lookAtAtStart + shift * k, false);
}

void TEditCompass::handleDrag(TInputState& event, double x, double y)
{
    event.cursorKind = cursorKindHand;
    if (dragState == cdRotate) {
        // A rotation ends with the left release; other events reach the control with their
        // position.
        if (event.kind == ptrLeftUp) {
            dragState = cdNone;
            return;
        }
        if (TRotCtrl* ctrl = getRotCtrl()) {
            ctrl->drag(event.x, event.y);
            orientationChanged();
        }
        return;
    }
    // Relies on the button kinds lying side by side from ptrLeftDown to ptrMiddleUp. A press or
    // release of any button ends a move, and so does a motion without the left button, which
    // covers a release that never arrived here.
    const bool button = event.kind >= ptrLeftDown && event.kind <= ptrMiddleUp;
    if (button || (event.kind == ptrMotion && !event.leftDown)) {
        dragState = cdNone;
    } else if (event.kind == ptrMotion) {
        dragTo(x, y);
    }
}

bool TEditCompass::handlePointer(TInputState& event, bool& changed)
{
    changed = false;
    if (!view) return false;
    double x = 0.0;
    double y = 0.0;
    toLocal(event, x, y);
    const bool inRect = x >= 0.0 && y >= 0.0 && x < viewport.width && y < viewport.height;
    const bool buttonHeld = event.leftDown || event.rightDown || event.middleDown;
    // A running drag keeps the pointer inside wherever it goes. At rest the smaller figure has to
    // be met with no button held, so a drag in the view that passes over the corner does not zoom
    // the compass; once zoomed, its whole square counts.
    const bool inside = dragState != cdNone || (zoomed ? inRect : !buttonHeld && overRestingCompass(x, y));
    // The event that zooms or unzooms is used up by that change alone. setupForView runs at once
    // because the new size moves the captions and faces that the next event is tested against.
    if (inside != zoomed) {
        rest();
        zoomed = inside;
        setupForView();
        changed = true;
        event.handled = true;
        return true;
    }
    if (!inside) return false;
    event.handled = true;
    if (dragState != cdNone) {
        handleDrag(event, x, y);
        changed = true;
        return true;
    }
    if (event.kind == ptrWheel) {
        changed = view->wheelZoom(event, true);
        return true;
    }
    // The window's context menu, which is the compass's own while it is zoomed.
    if (event.kind == ptrRightDown) {
        if (envMan) envMan->popupContextMenu(event);
        return true;
    }
    // Here the compass is zoomed and the pointer lies in its square, so neither coordinate is
    // negative and the cast rounds down to the pixel.
    const int item = hitItem(static_cast<int>(x), static_cast<int>(y), view->editPlane, view->perspective);
    // Without hot tracking nothing is outlined, yet hints and clicks work.
    const int hot = renMan && !renMan->editHotTracking() ? ciNone : item;
    if (hot != hotItem) {
        hotItem = hot;
        changed = true;
    }
    if (item != ciNone) {
        event.cursorKind = cursorKindHand;
        if (item >= ciMoveBoth) {
            event.hint = TWideString(moveHints[item - ciMoveBoth]);
        } else if (item < ciCellFirst + stepCells) {
            event.hint = TWideString(stepHints[item - ciCellFirst]);
        } else if (TAction* command = commandNamed(item >= ciPlaneFirst ? planeCommands[item - ciPlaneFirst]
                                                                        : cellCommands[item - ciCellFirst])) {
            command->getHintWithHotKey(event.hint, true);
        }
    }
    // Other events end here, with no more than the hot item, cursor and hint updated.
    if (event.kind != ptrLeftDown) return true;
    if (item == ciNone) {
        pressEmpty(event, x, y);
    } else {
        pressItem(item, event, x, y);
    }
    if (dragState != cdNone) event.cursorKind = cursorKindHand;
    // The press may have changed what the compass shows, such as the edit plane or the projection,
    // so its faces, captions and camera are worked out again.
    setupForView();
    changed = true;
    return true;
}

// ---- drawing ----

void TEditCompass::loadImages(bool move)
{
    // Cleared before anything can fail, so a missing image is not asked for again in every frame;
    // releaseGL sets the flag for another try.
    if (move) moveImagesPending = false;
    else cubeImagesPending = false;
    if (!renMan || !guiTheme) return;
    // A missing image stays null: the compass then draws its own figure.
    const auto load = [](const TWideString& file, int side) {
        return file.isEmpty() ? nullptr : renMan->getResourceTexture(file, false, false, side);
    };
    if (move) {
        // The order is that of the handles, items 15 to 18. In images these four come after the
        // cube faces, at compassCubeImageCount + i.
        const TWideString files[compassHandleCount] = {guiTheme->getCompassMoveVHFile(),
                                                       guiTheme->getCompassMoveVHFile(),
                                                       guiTheme->getCompassMoveVFile(),
                                                       guiTheme->getCompassMoveHFile()};
        for (int i = 0; i < compassHandleCount; i++)
            images[compassCubeImageCount + i] = load(files[i], compassMoveImageSide);
        return;
    }
    for (int i = 0; i < compassCubeImageCount; i++)
        images[i] = load(guiTheme->getCompassCubeFile(i), 2 * compassMoveImageSide);
}

void TEditCompass::drawZoomedFrame()
{
    const TGuiColors& colours = currentGuiColors();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, viewport.width, viewport.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Half a pixel puts the border's integer coordinates on pixel centres, where OpenGL lines fall
    // on one row or column.
    glTranslatef(0.5f, 0.5f, 0.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // With y down the background's corners turn the other way round.
    glDisable(GL_CULL_FACE);
    if (colours.editor_compassZoomedBG.w < 1.0f) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColour(colours.editor_compassZoomedBG);
    glRecti(0, 0, viewport.width - 1, viewport.height - 1);
    glDisable(GL_BLEND);
    glColour(colours.editor_compassZoomedBorder);
    glBegin(GL_LINE_LOOP);
    glVertex2i(zoomedFrameInset, zoomedFrameInset);
    glVertex2i(viewport.width - 1 - zoomedFrameInset, zoomedFrameInset);
    glVertex2i(viewport.width - 1 - zoomedFrameInset, viewport.height - 1 - zoomedFrameInset);
    glVertex2i(zoomedFrameInset, viewport.height - 1 - zoomedFrameInset);
    glEnd();
}

void TEditCompass::drawFigure()
{
    const TGuiColors& colours = currentGuiColors();
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(&projection[0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(&modelView[0]);
    // render has set the scissor to the compass's square, so only that part of the depth buffer is
    // cleared; depths left there by the scene could hide the figure.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    drawWorldAxes();
    if (!zoomed && !view->perspective) {
        drawOrthoFigure();
        return;
    }
    const int plane = view->editPlane;
    // The zoomed compass of an orthographic view shows its cube instead of the grid.
    if (view->perspective) {
        const bool absolute = view->session && view->session->grid.isAtIdentity();
        glColour(absolute ? colours.editor_compassGridAbs : colours.editor_compassGridRel);
        glBegin(GL_LINES);
        for (double at : gridLines) {
            gridPoint(plane, at, -planeReach);
            gridPoint(plane, at, planeReach);
            gridPoint(plane, -planeReach, at);
            gridPoint(plane, planeReach, at);
        }
        glEnd();
    }
    drawAxes(colours, axisLength, axisLineWidth, 1.0f);
    if (!zoomed) return;
    if (!view->perspective) {
        drawCube();
        return;
    }
    glBegin(GL_QUADS);
    for (int face = 0; face < compassPickFaceCount; face++) {
        const bool handle = face < compassHandleCount;
        // The same index arithmetic as in hitItem, so the face that lights up is the one under the
        // pointer.
        const int item = handle ? ciMoveBoth + face : ciPlaneFirst + face - compassHandleCount;
        if (handle) {
            glColour(item == hotItem ? colours.editor_compassMoveBtnHot : colours.editor_compassMoveBtnNor);
        } else {
            glColour(item == hotItem                      ? colours.editor_compassPlaneSelHot
                      : face - compassHandleCount == plane ? colours.editor_compassPlaneSelCur
                                                           : colours.editor_compassPlaneSelNor);
        }
        for (const TVec3f& p : pickFaces[face].p) glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
    drawHandleImages();
}

void TEditCompass::drawWorldAxes()
{
    // Only where the grid is turned away from the world, and as asked.
    if (!view->session || view->session->grid.isAtIdentity() || !editMan || !editMan->compassShowAbs) return;
    const TGuiColors& colours = currentGuiColors();
    TMatrix worldToGrid = view->session->grid.getOri();
    worldToGrid[12] = 0.0;
    worldToGrid[13] = 0.0;
    worldToGrid[14] = 0.0;
    // getOri leads from grid to world, so its inverse gives the world's axes in grid coordinates;
    // the model-view already loaded carries them on to the eye.
    worldToGrid.invertOri();
    glPushMatrix();
    glMultMatrixd(&worldToGrid[0]);
    drawAxes(colours, worldAxisLength, worldAxisLineWidth, worldAxisBrightness);
    glPopMatrix();
}

void TEditCompass::drawOrthoFigure()
{
    // An L of the edit plane's two axes as they lie on screen, facing the eye,
    // each arm with a chevron pointing the way its axis runs, and a 2 x 2 grid
    // in its corner.
    const TGuiColors& colours = currentGuiColors();
    TVec3d first;
    TVec3d second;
    int firstIndex = 0;
    int secondIndex = 0;
    view->getPlaneScreenAxes(first, second, firstIndex, secondIndex);
    const TVec4f* axisColours[3] = {&colours.xAxis, &colours.yAxis, &colours.zAxis};
    // Drops the view's orientation, so the figure stays upright in the plane at
    // compassModelDistance, which is also where overOrthoFigure looks for the pointer.
    glLoadIdentity();
    glTranslated(0.0, 0.0, -compassModelDistance);
    glLineWidth(axisLineWidth);
    // Only the sign of the axis on screen counts. With the first axis running left, right is -1
    // and the chevron's tip lies at (-1.5, -7.5).
    const double right = first.x >= 0.0 ? 1.0 : -1.0;
    const double up = second.y >= 0.0 ? 1.0 : -1.0;
    glColour(*axisColours[std::clamp(firstIndex, 0, 2)]);
    glBegin(GL_LINES);
    glVertex2d(-figureArm, -figureArm);
    glVertex2d(figureArm, -figureArm);
    glEnd();
    glBegin(GL_LINE_STRIP);
    glVertex2d(0.0, -figureArm + chevronHalf);
    glVertex2d(right * chevronHalf, -figureArm);
    glVertex2d(0.0, -figureArm - chevronHalf);
    glEnd();
    glColour(*axisColours[std::clamp(secondIndex, 0, 2)]);
    glBegin(GL_LINES);
    glVertex2d(-figureArm, -figureArm);
    glVertex2d(-figureArm, figureArm);
    glEnd();
    glBegin(GL_LINE_STRIP);
    glVertex2d(-figureArm - chevronHalf, 0.0);
    glVertex2d(-figureArm, up * chevronHalf);
    glVertex2d(-figureArm + chevronHalf, 0.0);
    glEnd();
    glLineWidth(1.0f);
    const bool absolute = !view->session || view->session->grid.isAtIdentity();
    glColour(absolute ? colours.editor_compassGridAbs : colours.editor_compassGridRel);
    glBegin(GL_LINES);
    for (double at : {figureCell, 2.0 * figureCell}) {
        glVertex2d(-figureArm, -figureArm + at);
        glVertex2d(-figureArm + 2.0 * figureCell, -figureArm + at);
        glVertex2d(-figureArm + at, -figureArm);
        glVertex2d(-figureArm + at, -figureArm + 2.0 * figureCell);
    }
    glEnd();
}

void TEditCompass::drawHandleImages()
{
    // The images (or arrows) stand just above the handles, towards the eye
    // side of the plane, so that they are not hidden by the handles.
    const int plane = view->editPlane;
    const int a = firstAxisOf(plane);
    const int b = secondAxisOf(plane);
    const TGuiColors& colours = currentGuiColors();
    // The images lie in the handles' own plane, at equal depth. GL_LESS would reject them, so
    // equal depths are let through until the end of the loop.
    glDepthFunc(GL_LEQUAL);
    for (int i = 0; i < compassHandleCount; i++) {
        const TQuad3f& quad = pickFaces[i];
        TVec3d centre;
        for (const TVec3f& p : quad.p) centre += TVec3d(p.x, p.y, p.z) * 0.25;
        // Half the handle's width along axis a: from -4 to -2 that is 1, about a centre at -3.
        const double half = 0.5 * std::fabs(component(TVec3d(quad.p[2].x, quad.p[2].y, quad.p[2].z), a) -
                                            component(TVec3d(quad.p[0].x, quad.p[0].y, quad.p[0].z), a));
        const auto point = [&](double u, double v) {
            TVec3d p = centre;
            setComponent(p, a, component(centre, a) + u * half);
            setComponent(p, b, component(centre, b) + v * half);
            glVertex3d(p.x, p.y, p.z);
        };
        TGLTexture* image = images[compassCubeImageCount + i];
        if (image) {
            glEnable(GL_TEXTURE_2D);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glColour(ciMoveBoth + i == hotItem ? colours.editor_compassMoveBtnHot : colours.editor_compassMoveBtnNor);
            float corners[4][3];
            const double square[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
            for (int c = 0; c < 4; c++) {
                TVec3d p = centre;
                setComponent(p, a, component(centre, a) + square[c][0] * half);
                setComponent(p, b, component(centre, b) + square[c][1] * half);
                corners[c][0] = float(p.x);
                corners[c][1] = float(p.y);
                corners[c][2] = float(p.z);
            }
            const float normal[3] = {quad.normal.x, quad.normal.y, quad.normal.z};
            image->drawQuad(true, corners, normal);
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_BLEND);
        } else {
            glColour(colours.editor_compassZoomedBorder);
            drawMoveArrows(buttonImages[i], point);
        }
    }
    glDepthFunc(GL_LESS);
}

void TEditCompass::drawCube()
{
    const TGuiColors& colours = currentGuiColors();
    const int current = TEditView::getViewDirCode(view->orthoOri[view->editPlane]);
    TFontFace* font = guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.compass_text) : nullptr;
    for (int i = 0; i < compassCubeImageCount; i++) {
        const TCubeFace& face = cubeFaces[i];
        // Faces turned away from the eye are darker.
        TVec3d towardEye = face.normal;
        TMatrix turn = modelView;
        // A normal is a direction, so the camera's distance must not be added.
        turn[12] = 0.0;
        turn[13] = 0.0;
        turn[14] = 0.0;
        towardEye.transform(turn);
        // In eye space +Z points to the viewer: a face seen straight on keeps 1, one seen edge-on
        // gets 0.65, and max holds those turned away at 0.65 as well.
        const float shade = 1.0f - cubeShade * float(1.0 - std::max(0.0, towardEye.z));
        TVec4f colour = i == current ? colours.editor_compassOrthoCubeCur : colours.editor_compassOrthoCubeNor;
        colour.x *= shade;
        colour.y *= shade;
        colour.z *= shade;
        const TVec3d centre = face.normal * cubeHalf;
        float corners[4][3];
        const double square[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        for (int c = 0; c < 4; c++) {
            const TVec3d p = centre + face.right * (square[c][0] * cubeHalf) + face.up * (square[c][1] * cubeHalf);
            corners[c][0] = float(p.x);
            corners[c][1] = float(p.y);
            corners[c][2] = float(p.z);
        }
        glColour(colour);
        const float normal[3] = {float(face.normal.x), float(face.normal.y), float(face.normal.z)};
        if (TGLTexture* image = images[i]) {
            glEnable(GL_TEXTURE_2D);
            image->drawQuad(true, corners, normal);
            glDisable(GL_TEXTURE_2D);
            continue;
        }
        glBegin(GL_QUADS);
        for (const float* corner : corners) glVertex3fv(corner);
        glEnd();
        glColour(colours.editor_compassZoomedBorder);
        glBegin(GL_LINE_LOOP);
        for (const float* corner : corners) glVertex3fv(corner);
        glEnd();
        if (!font) continue;
        // Without its image a face shows its name.
        faceTexts.resize(compassCubeImageCount);
        faceTexts[i].setTextFont(TWideString(cubeFaceNames[i]), font);
        drawFaceCaption(faceTexts[i], face);
    }
}

void TEditCompass::drawMoveButtons()
{
    const TGuiColors& colours = currentGuiColors();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, viewport.width, viewport.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < compassHandleCount; i++) {
        const TRect& r = moveButtons[i];
        glColour(ciMoveBoth + i == hotItem ? colours.editor_compassMoveBtnHot : colours.editor_compassMoveBtnNor);
        if (TGLTexture* image = images[compassCubeImageCount + i]) {
            glEnable(GL_TEXTURE_2D);
            image->drawAt(true, float(r.x), float(r.y), false);
            glDisable(GL_TEXTURE_2D);
            continue;
        }
        const double cx = r.x + r.width / 2.0;
        const double cy = r.y + r.height / 2.0;
        // Maps the arrow square into the button with y turned: for a button at x 20 and 32 wide
        // the centre is 36, and the right tip at 0.8 comes to 48.8.
        drawMoveArrows(buttonImages[i], [&](double u, double v) {
            glVertex2d(cx + u * r.width / 2.0, cy - v * r.height / 2.0);
        });
    }
    glDisable(GL_BLEND);
}

void TEditCompass::drawCaptions()
{
    TFontFace* face = guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.compass_text) : nullptr;
    if (!face) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, viewport.width, viewport.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    // Only option cells get an outline: item codes 1 to 11 stand for captions 0 to 10. Handles,
    // faces and move buttons show the hot state by colour where they are drawn.
    if (hotItem >= ciCellFirst && hotItem < ciCellFirst + int(ccCount)) {
        const TRect& r = captions[hotItem - ciCellFirst].rect;
        glColour(currentGuiColors().editor_compassItemHotRect);
        glBegin(GL_LINE_LOOP);
        glVertex2i(r.x - hotCellGrowth, r.y - hotCellGrowth);
        glVertex2i(r.x + r.width + hotCellGrowth, r.y - hotCellGrowth);
        glVertex2i(r.x + r.width + hotCellGrowth, r.y + r.height + hotCellGrowth);
        glVertex2i(r.x - hotCellGrowth, r.y + r.height + hotCellGrowth);
        glEnd();
    }
    // The texts stay in place between frames; resize has an effect only on the first call or after
    // releaseGL.
    captionTexts.resize(ccCount);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < ccCount; i++) {
        const TCompassCaption& caption = captions[i];
        if (!caption.visible || !caption.colour) continue;
        captionTexts[i].setTextFont(caption.text, face);
        glColour(*caption.colour);
        captionTexts[i].draw(static_cast<float>(caption.rect.x), static_cast<float>(caption.rect.y), false);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

void TEditCompass::render()
{
    if (!view) return;
    // The images are needed only while zoomed. They come before setupForView because
    // layoutMoveButtons takes the button sizes from them.
    if (zoomed && moveImagesPending) loadImages(true);
    if (zoomed && !view->perspective && cubeImagesPending) loadImages(false);
    setupForView();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // glViewport does not limit glClear, so the depth clearing in drawFigure needs the scissor.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    // The frame, captions and move buttons are drawn without a depth test, so the order of these
    // calls decides what covers what.
    if (zoomed) drawZoomedFrame();
    drawFigure();
    if (zoomed) drawCaptions();
    if (zoomed && !view->perspective) drawMoveButtons();
    // The drawing steps above switch culling and, in part, the depth test off; both are put back
    // on here for what is drawn next.
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

bool TEditView::compassShown() const
{
    if (!compassEnabled || !compass) return false;
    // Without a session the compass shows; in animation mode it does so only when the session asks
    // for it.
    return !session || session->interactionMode != imAni || session->useCompassInAniMode;
}

// The compass in its view: set up from the view's camera and settings, drawn
// over the view's lower left corner, and taking the pointer first.
#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "app/action.h"
#include "app/action_list.h"
#include "edit/edit_manager.h"
#include "app/env_manager.h"
#include "app/gui_theme.h"
#include "app/input_state.h"
#include "edit/edit_manager_session.h"
#include "render/font_face.h"
#include "render/gl_text.h"
#include "view/edit_compass.h"
#include "view/edit_plane_axes.h"
#include "view/edit_view.h"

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
const char* const planeCommands[3] = {"editWin_planeSetSides", "editWin_planeSetTop", "editWin_planeSetFront"};
const char* const moveHints[] = {"Move look-at position using grid plane.", "Move look-at position using grid plane.",
                                 "Move look-at position vertically using grid plane.",
                                 "Move look-at position horizontally using grid plane."};
const char* const stepHints[] = {"X axis grid stepping.", "Y axis grid stepping.", "Z axis grid stepping.",
                                 "Rotation stepping."};
constexpr int stepCells = 4;
// The resting figure: the edit plane's square of grid lines and the axes.
constexpr double planeReach = 6.0;
constexpr double gridLines[] = {-6.0, -4.0, -2.0, 2.0, 4.0, 6.0};
constexpr double axisLength = 8.0;
constexpr float axisLineWidth = 3.0f;
constexpr int zoomedFrameInset = 1;
constexpr int hotCellGrowth = 3;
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

void setColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

// The command of a cell or face: among the edit manager's view commands,
// else among every registered command.
TAction* commandNamed(const char* name)
{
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

double frustumScale(const TFrustum& f)
{
    const double halfWidth = std::max(std::fabs(f.right - f.left) / 2.0, 1e-9);
    const double halfHeight = std::max(std::fabs(f.top - f.bottom) / 2.0, 1e-9);
    return std::max(double(f.far - f.near), f.far * std::max(std::atan(f.near / halfWidth), std::atan(f.near / halfHeight)));
}

}  // namespace

TEditCompass::~TEditCompass() = default;

void TEditCompass::releaseGL() { captionTexts.clear(); }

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
    // Grid coordinates turn into the view's eye space.
    TMatrix rotation = view->viewTransform.modelView;
    rotation[12] = 0.0;
    rotation[13] = 0.0;
    rotation[14] = 0.0;
    TMatrix orientation;
    if (session) {
        orientation.setMul(session->grid.getOri(), rotation);
    } else {
        orientation = rotation;
    }
    setupCamera(orientation);
}

void TEditCompass::toLocal(const TInputState& event, double& x, double& y) const
{
    x = event.x - viewport.x;
    y = viewport.y + viewport.height - event.y;
}

bool TEditCompass::overRestingCompass(double x, double y) const
{
    if (x < 0.0 || y < 0.0 || x >= viewport.width || y >= viewport.height) return false;
    // The resting compass takes the pointer over its edit plane square.
    const int plane = view ? view->editPlane : 1;
    double corners[4][2];
    const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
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
        const int side = cross > 0.0 ? 1 : -1;
        if (sign == 0) sign = side;
        if (side != sign) return false;
    }
    return true;
}

void TEditCompass::pressItem(int item, double x, double y)
{
    if (item >= ciMoveBoth) {
        if (!view->perspective || !pointOnPlane(x, y, view->editPlane, dragStart)) return;
        dragItem = item;
        lookAtAtStart = view->position;
        return;
    }
    const char* name = item >= ciPlaneFirst ? planeCommands[item - ciPlaneFirst]
                       : item >= ciCellFirst ? cellCommands[item - ciCellFirst]
                                             : nullptr;
    TAction* command = commandNamed(name);
    if (command && command->isEnabled()) command->execute(1);
}

void TEditCompass::dragTo(double x, double y)
{
    TVec3d shift;
    if (!dragShift(dragStart, x, y, view->editPlane, dragItem, shift)) return;
    // The shift is in grid coordinates; the look-at moves in the world, as
    // far as the view's frustum is larger than the compass's.
    if (view->session) {
        TVec3d world = shift;
        TMatrix ori = view->session->grid.getOri();
        ori[12] = 0.0;
        ori[13] = 0.0;
        ori[14] = 0.0;
        world.transform(ori);
        shift = world;
    }
    const double k = -(frustumScale(view->frustum) / compassFrustumScale);
    view->setPosition(lookAtAtStart + shift * k, false);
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
    const bool inside = dragItem != ciNone || (zoomed ? inRect : !buttonHeld && overRestingCompass(x, y));
    if (inside != zoomed) {
        zoomed = inside;
        dragItem = ciNone;
        hotItem = ciNone;
        setupForView();
        changed = true;
        event.handled = true;
        return true;
    }
    if (!inside) return false;
    event.handled = true;
    if (dragItem != ciNone) {
        event.cursorKind = cursorKindHand;
        if (event.kind == ptrLeftDown || event.kind == ptrLeftUp || (event.kind == ptrMotion && !event.leftDown)) {
            dragItem = ciNone;
        } else if (event.kind == ptrMotion) {
            dragTo(x, y);
        }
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
    const int item = hitItem(static_cast<int>(x), static_cast<int>(y), view->editPlane, view->perspective);
    if (item != hotItem) {
        hotItem = item;
        changed = true;
    }
    if (item == ciNone) return true;
    event.cursorKind = cursorKindHand;
    if (item >= ciMoveBoth) {
        event.hint = TWideString(moveHints[item - ciMoveBoth]);
    } else if (item < ciCellFirst + stepCells) {
        event.hint = TWideString(stepHints[item - ciCellFirst]);
    } else if (TAction* command = commandNamed(item >= ciPlaneFirst ? planeCommands[item - ciPlaneFirst]
                                                                    : cellCommands[item - ciCellFirst])) {
        command->getHint(event.hint);
    }
    if (event.kind == ptrLeftDown) {
        pressItem(item, x, y);
        setupForView();
        changed = true;
    }
    return true;
}

void TEditCompass::drawZoomedFrame()
{
    const TGuiColors& colours = currentGuiColors();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, viewport.width, viewport.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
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
    setColour(colours.editor_compassZoomedBG);
    glRecti(0, 0, viewport.width - 1, viewport.height - 1);
    glDisable(GL_BLEND);
    setColour(colours.editor_compassZoomedBorder);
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
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    const int plane = view->editPlane;
    const bool absolute = view->session && view->session->grid.isAtIdentity();
    setColour(absolute ? colours.editor_compassGridAbs : colours.editor_compassGridRel);
    glBegin(GL_LINES);
    for (double at : gridLines) {
        gridPoint(plane, at, -planeReach);
        gridPoint(plane, at, planeReach);
        gridPoint(plane, -planeReach, at);
        gridPoint(plane, planeReach, at);
    }
    glEnd();
    glLineWidth(axisLineWidth);
    glBegin(GL_LINES);
    const TVec4f* axisColours[3] = {&colours.xAxis, &colours.yAxis, &colours.zAxis};
    for (int axis = 0; axis < 3; axis++) {
        setColour(*axisColours[axis]);
        double from[3] = {0.0, 0.0, 0.0};
        double to[3] = {0.0, 0.0, 0.0};
        from[axis] = -axisLength;
        to[axis] = axisLength;
        glVertex3dv(from);
        glVertex3dv(to);
    }
    glEnd();
    glLineWidth(1.0f);
    if (!zoomed || !view->perspective) return;
    glBegin(GL_QUADS);
    for (int face = 0; face < compassPickFaceCount; face++) {
        const bool handle = face < compassHandleCount;
        const int item = handle ? ciMoveBoth + face : ciPlaneFirst + face - compassHandleCount;
        if (handle) {
            setColour(item == hotItem ? colours.editor_compassMoveBtnHot : colours.editor_compassMoveBtnNor);
        } else {
            setColour(item == hotItem                            ? colours.editor_compassPlaneSelHot
                      : face - compassHandleCount == plane ? colours.editor_compassPlaneSelCur
                                                           : colours.editor_compassPlaneSelNor);
        }
        for (const TVec3f& p : pickFaces[face].p) glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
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
    if (hotItem >= ciCellFirst && hotItem < ciCellFirst + ccCount) {
        const TRect& r = captions[hotItem - ciCellFirst].rect;
        setColour(currentGuiColors().editor_compassItemHotRect);
        glBegin(GL_LINE_LOOP);
        glVertex2i(r.x - hotCellGrowth, r.y - hotCellGrowth);
        glVertex2i(r.x + r.width + hotCellGrowth, r.y - hotCellGrowth);
        glVertex2i(r.x + r.width + hotCellGrowth, r.y + r.height + hotCellGrowth);
        glVertex2i(r.x - hotCellGrowth, r.y + r.height + hotCellGrowth);
        glEnd();
    }
    captionTexts.resize(ccCount);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < ccCount; i++) {
        const TCompassCaption& caption = captions[i];
        if (!caption.visible || !caption.colour) continue;
        captionTexts[i].setTextFont(caption.text, face);
        setColour(*caption.colour);
        captionTexts[i].draw(static_cast<float>(caption.rect.x), static_cast<float>(caption.rect.y), false);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

void TEditCompass::render()
{
    if (!view) return;
    setupForView();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    if (zoomed) drawZoomedFrame();
    drawFigure();
    if (zoomed) drawCaptions();
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

bool TEditView::compassShown() const
{
    if (!compassEnabled || !compass) return false;
    return !session || session->interactionMode != imAni || session->useCompassInAniMode;
}

/*
 * Holds the camera of one edit view and turns pointer, wheel and key input into camera moves and
 * grid positions. Perspective takes its orientation from rotCtrl; the orthographic mode keeps one
 * grid-space orientation per edit plane in orthoOri and combines the current one with the grid
 * into orthoMatrix. A change of size or orientation sets dirty, and setupProjection then rebuilds
 * modelView, clip planes and frustum; the picking functions call it first when dirty is set. Here
 * position is the look-at point and size the width seen there. Matrices act on row vectors, so
 * setMul(a, b) applies a before b.
 */
#include "view/edit_view.h"
#include "view/view_info_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/shell/app_environment.h"
#include "app/shell/input_state.h"
#include "base/bounding_box.h"
#include "base/event_hub.h"
#include "base/pick_ray.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"
#include "edit/ld_sub_file_render_helper.h"
#include "library/ld_library_manager.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_step_list.h"
#include "render/ball_rot_ctrl.h"
#include "view/edit_plane_axes.h"
#include "view/edit_rect.h"
#include "view/edit_view_event.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"
#include "view/region_select.h"
#include "view/saved_camera.h"
#include "view/view_angles.h"
#include "view/view_benchmark.h"
#include "view/view_projection.h"
#include "view/view_snap_search.h"

namespace {

// An axis counts as facing the viewer when it is nearer than this to the
// viewing direction; angles that say nothing count as this much.
constexpr double planeAngleLimit = 40.0;
// Below this angle an axis runs practically along the viewing line, and deriveEditPlane leaves the
// choice to the snapped orientation.
constexpr double minPlaneAngle = 1.0;
constexpr double rightAngle = 90.0;
// Look-at points closer than this in each coordinate count as the same when fitModel is asked to
// keep the view.
constexpr double keepTolerance = 1e-4;
// The plane's views are aligned to the axes, so a screen component is close to 0 or to 1 in size,
// and one half separates the two cases.
constexpr double screenAxisLimit = 0.5;
constexpr double tiltAngle = 15.0;
constexpr double sideAngle = 60.0;

// The axis row i of the orientation.
TVec3d row(const TMatrix& m, int i) { return TVec3d(m[4 * i], m[4 * i + 1], m[4 * i + 2]); }

// A direction turned by the orientation part of m.
TVec3d turn(const TVec3d& v, const TMatrix& m)
{
    return TVec3d(v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
                  v.x * m[2] + v.y * m[6] + v.z * m[10]);
}

// A point through the whole matrix.
TVec3d place(const TVec3d& v, const TMatrix& m)
{
    return turn(v, m) + TVec3d(m[12], m[13], m[14]);
}

TVec3d unitAxis(int axis)
{
    TVec3d v;
    setComponent(v, axis, 1.0);
    return v;
}

// Works on a copy, so the caller's matrix stays as it is.
TMatrix inverseOri(const TMatrix& m)
{
    TMatrix inv = m;
    inv.invertOri();
    return inv;
}

}  // namespace

// Gives the grid's axes as rows without its origin, so products with it turn directions but do not
// move them. It also works without a session, which lets the orientation code run in a view that
// has none.
TMatrix TEditView::gridOri(const TEditManagerSession* session)
{
    TMatrix m;
    if (session) m.setOri(session->grid.ori);
    m[12] = m[13] = m[14] = 0.0;
    return m;
}

TEditView::TEditView(TEditWin* editWin, TEditManagerSession* session)
    : editWin(editWin),
      session(session),
      nearCache(std::numeric_limits<double>::max()),
      farCache(std::numeric_limits<double>::min()),
      compass(std::make_unique<TEditCompass>(this)),
      rotCtrl(std::make_unique<TBallRotCtrl>()),
      infoBoxes(std::make_unique<TViewInfoBoxes>(this)),
      pin(std::make_unique<TEditingPin>(this)),
      rect(std::make_unique<TEditRect>(this)),
      rectSelect(std::make_unique<TRegionSelect>(this))
{
    // Needs rotCtrl, which the initialiser list has created by now.
    resetSettings();
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (subFile) renderHelper = std::make_unique<TLDSubFileRenderHelper>(editWin, subFile, true, true, false);
    dragTargetFinder.setSnap(std::make_unique<TViewSnapSearch>(*this));
    // Comes last, so that an event finds the view's members and settings in place.
    subscribeEvents();
}

TEditView::~TEditView()
{
    // A hot object bound to this view (a part under its pointer, one of its
    // boxes) must not outlive it. The session may be gone already when the
    // view goes after its session closed.
    if (!editMan || editMan->sessions.indexOf(session) < 0) return;
    // The session is dereferenced only from here on, after the lookup above has found its pointer
    // among the open sessions.
    if (session->hotIntObj && session->hotIntObj->view == this) session->changeHotIntObj(nullptr);
    if (session->activeIntObj && session->activeIntObj->view == this) session->releaseActiveIntObj();
}

void TEditView::resetSettings()
{
    perspective = true;
    editPlane = epXZ;
    // A fresh installation's choice: snapping parts onto parts or to the grid alone.
    partSnapping = appEnv && appEnv->defEditPartSnap;
    kbEditMode = kemRotate;
    useStepRot = false;
    compassEnabled = true;
    showExportFrame = false;
    exportFrame = TExportFrame();
    selInfoFlags = defaultSelInfoFlags;
    const bool left = !editMan || editMan->leftViewAngleIsDef;
    TMatrix start;
    setPresetOri(start, left ? vdLeft : vdRight, true);
    rotCtrl->setOrientation(start);
    setPresetOri(orthoOri[epYZ], left ? vdLeft : vdRight, false);
    setPresetOri(orthoOri[epXZ], vdTop, false);
    setPresetOri(orthoOri[epXY], vdFront, false);
    // The three plane views set above are provisional. The first updateOrthoOri(true) for a plane
    // replaces its view with the side that faces the perspective camera.
    std::fill(std::begin(orthoOriPending), std::end(orthoOriPending), true);
    dirty = true;
}

// ---- camera ----

void TEditView::update() { setupProjection(); }

// Null in the orthographic mode, where the view cannot be turned freely; callers have to allow for
// that.
TRotCtrl* TEditView::getRotCtrl() { return perspective ? rotCtrl.get() : nullptr; }

void TEditView::positionChanged() { requestRedraw(); }

void TEditView::orientationChanged()
{
    dirty = true;
    requestRedraw();
    if (perspective && autoEditPlane) deriveEditPlane();
}

void TEditView::setSize(double newSize)
{
    // Not below the minimum; a size that is not a number takes it too.
    const double clamped = newSize >= minSize ? newSize : minSize;
    // An unchanged size costs neither a new projection nor a redraw, for example when zooming in
    // further at the minimum.
    if (clamped == size) return;
    size = clamped;
    dirty = true;
    requestRedraw();
}

// A negative horFOV means that the view has no angle of its own and follows the manager's setting,
// or 45 degrees without a manager.
double TEditView::getFov() const
{
    if (horFOV >= 0.0) return horFOV;
    return editMan ? editMan->horFOV : 45.0;
}

void TEditView::getViewOri(TMatrix& out, bool inverse)
{
    if (perspective) {
        // The result is dropped, but the call has to stay ahead of the reads of matrix and inverse
        // below.
        rotCtrl->getMatrix();
        out = inverse ? rotCtrl->inverse : rotCtrl->matrix;
        return;
    }
    out = inverse ? inverseOri(orthoMatrix) : orthoMatrix;
}

// Gives the depth range of the model's box under m. The first corner replaces what the caller
// passed in; on false both values stay untouched, and setupProjection relies on that for its
// defaults when there is no content.
bool TEditView::eyeDepthRange(const TMatrix& m, double& zLow, double& zHigh)
{
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (!subFile) return false;
    TBoundingBox box;
    subFile->calcBoundingBox(box, nullptr);
    if (!box.valid) return false;
    for (int i = 0; i < 8; ++i) {
        const double z = place(box.corner(i), m).z;
        zLow = i == 0 ? z : std::min(zLow, z);
        zHigh = i == 0 ? z : std::max(zHigh, z);
    }
    return true;
}

// Rebuilds all that depends on the camera. The look-at point is moved to the origin, the world is
// turned, then pushed away from the eye along -z, so a lower z is farther away. The clip planes
// are fitted to the depth of the content, and the results go to viewTransform for picking and to
// renderHelper for drawing.
void TEditView::setupProjection()
{
    // The labels stand where the old camera put them.
    selInfo.setDirty();
    const double fov = getFov();
    const double aspect = double(viewTransform.viewportWidth) / std::max(1, viewTransform.viewportHeight);
    TMatrix m;
    m[12] = -position.x;
    m[13] = -position.y;
    m[14] = -position.z;
    TClipPlanes planes;
    double halfWidth = size / 2.0;
    if (perspective) {
        TMatrix ori;
        getViewOri(ori, false);
        m.setMul(m, ori);
        distance = perspectiveEyeDistance(size, fov);
        m.mulTranslateAB(0.0, 0.0, -distance);
        // Without content the range is the look-at point's depth.
        double zLow = -distance;
        double zHigh = -distance;
        eyeDepthRange(m, zLow, zHigh);
        TVec3d selPos;
        if (session && session->getSelPos(selPos)) {
            // The pin must stay inside the clipping range.
            const double r = std::max(pin->getRingRadius(kbEditMode), pin->length * pin->scale);
            const double z = place(selPos, m).z;
            zLow = std::min(zLow, z - r);
            zHigh = std::max(zHigh, z + r);
        }
        // The two caches live on between calls, and the clip planes are computed from them, not
        // directly from this frame's range.
        followDepthRange(farCache, nearCache, zLow, zHigh);
        planes = perspectiveClipPlanes(distance, farCache, nearCache);
        // The field of view is horizontal, so this is half the width at the near plane: a near
        // plane at 10 and 45 degrees give 10 * tan(22.5) = 4.14. The height follows from the
        // aspect.
        halfWidth = planes.nearPlane * std::tan(fov * radiansPerDegree / 2.0);
        frustum = TFrustum(float(-halfWidth), float(halfWidth), float(-halfWidth / aspect), float(halfWidth / aspect),
                           float(planes.nearPlane), float(planes.farPlane));
        frustum.getPerspective(viewTransform.projection);
    } else {
        m.setMul(m, orthoMatrix);
        double zLow = 0.0;
        double zHigh = 0.0;
        eyeDepthRange(m, zLow, zHigh);
        const double depth = zHigh - zLow + 10.0;
        // Puts the nearest content 5 units before the eye. For depths from -100 to 40 the range is
        // 150 and the offset 45, so the content lies between -5 and -145, with 5 units spare at
        // either end.
        eyeOffset = zHigh + 5.0;
        m.mulTranslateAB(0.0, 0.0, -eyeOffset);
        planes = orthoClipPlanes(depth);
        frustum = TFrustum(float(-halfWidth), float(halfWidth), float(-halfWidth / aspect), float(halfWidth / aspect),
                           float(planes.nearPlane), float(planes.farPlane));
        frustum.getOrtho(viewTransform.projection);
    }
    modelView = m;
    viewTransform.modelView = m;
    edgeMaxVisDist = perspective && libMan ? libMan->calcEdgeMaxVisDist(viewTransform.viewportWidth, false) : 0;
    if (renderHelper) {
        // The helper's flags are raised only on a real change, so a rebuild with the same camera
        // does not make it redo its items.
        if (renderHelper->edgeCutOff != edgeMaxVisDist) {
            renderHelper->edgeCutOff = edgeMaxVisDist;
            renderHelper->itemsDirty = true;
        }
        // The helper places its items and sorts the transparent ones in this
        // matrix: a new one renews both.
        if (std::memcmp(&renderHelper->viewMatrix[0], &m[0], sizeof(double) * 16) != 0) {
            renderHelper->viewMatrix = m;
            renderHelper->itemsDirty = true;
            renderHelper->transOrderDirty = true;
        }
        renderHelper->setViewTransform(viewTransform.projection, planes.nearPlane);
    }
    dirty = false;
}

// ---- edit plane and orientations ----

void TEditView::setPresetOri(TMatrix& out, int dirCode, bool tilted)
{
    if (tilted && (dirCode == vdLeft || dirCode == vdRight)) {
        out.setRotate(true, 180.0, 1.0, 0.0, 0.0);
        out.mulRotateAB(true, dirCode == vdLeft ? -sideAngle : sideAngle, 0.0, 1.0, 0.0);
        out.mulRotateAB(true, tiltAngle, 1.0, 0.0, 0.0);
        return;
    }
    switch (dirCode) {
    case vdLeft:
    case vdRight:
        out.setRotate(true, 180.0, 1.0, 0.0, 0.0);
        out.mulRotateAB(true, dirCode == vdLeft ? -rightAngle : rightAngle, 0.0, 1.0, 0.0);
        break;
    case vdTop:
        out.setRotate(true, -rightAngle, 1.0, 0.0, 0.0);
        break;
    case vdBottom:
        out.setRotate(true, rightAngle, 1.0, 0.0, 0.0);
        break;
    case vdFront:
        out.setRotate(true, 180.0, 1.0, 0.0, 0.0);
        break;
    case vdBack:
        out.setRotate(true, 180.0, 1.0, 0.0, 0.0);
        out.mulRotateAB(true, 180.0, 0.0, 1.0, 0.0);
        break;
    default:
        break;
    }
}

// Tells which side a snapped orientation looks from, using the z each axis has in the view: a
// positive x entry means left, a negative y entry top. The casts cut 0.99 down to 0, so the matrix
// must have gone through snapOriToAxes first. The codes come in pairs in the order of the edit
// planes, which is why callers halve the result to get the plane.
int TEditView::getViewDirCode(const TMatrix& ori)
{
    const int x = int(ori[2]);
    const int y = int(ori[6]);
    const int z = int(ori[10]);
    if (x != 0) return x > 0 ? vdLeft : vdRight;
    if (y != 0) return y > 0 ? vdBottom : vdTop;
    if (z != 0) return z > 0 ? vdBack : vdFront;
    return vdLeft;
}

// Picks the plane whose normal is nearest to the viewing line; angles of 70, 35 and 62 for X, Y
// and Z give XZ. If none is below the limit the view is too oblique to decide and the fallback
// counts.
int TEditView::choosePlaneFromAngles(double aX, double aY, double aZ, int fallbackPlane)
{
    if (aX >= planeAngleLimit && aY >= planeAngleLimit && aZ >= planeAngleLimit) return fallbackPlane;
    if (aZ <= aX) return aZ < aY ? epXY : epXZ;
    return aX < aY ? epYZ : epXZ;
}

// Returns false only for a plane out of range; choosing the current plane again succeeds without
// an event. In the orthographic mode a new plane needs its own view whatever update says, and
// clearing the flag then avoids doing the work twice.
bool TEditView::setEditPlane(int plane, bool update)
{
    if (plane < epYZ || plane >= editPlaneCount) return false;
    if (plane != editPlane) {
        editPlane = plane;
        if (!perspective) {
            updateOrthoOri(true);
            update = false;
        }
        postViewEvent(hubChannelViewEditPlane);
        requestRedraw();
    }
    if (update) updateOrthoOri(true);
    return true;
}

// Makes orthoMatrix from the current plane's view and the grid. It has to run after a change of
// either, since the camera reads orthoMatrix.
void TEditView::updateOrthoOri(bool reset)
{
    const TMatrix grid = gridOri(session);
    // The side is chosen once for each plane. Later calls keep the stored view, including one set
    // through applyOrthoOri, even if the perspective camera has moved to the other side.
    if (reset && orthoOriPending[editPlane]) {
        TMatrix combined;
        combined.setMul(grid, rotCtrl->getMatrix());
        // The z of the plane's normal in the perspective view: at 0 or above its positive end
        // faces the viewer, which selects the first code of the pair.
        const double depth = combined[4 * normalAxisOf(editPlane) + 2];
        static const int codes[editPlaneCount][2] = {{vdLeft, vdRight}, {vdBottom, vdTop}, {vdBack, vdFront}};
        setPresetOri(orthoOri[editPlane], codes[editPlane][depth >= 0.0 ? 0 : 1], false);
        orthoOriPending[editPlane] = false;
    }
    // World into grid space first, then the plane's view.
    orthoMatrix.setMul(inverseOri(grid), orthoOri[editPlane]);
    dirty = true;
}

// Takes a grid-space orientation, snaps it to the axes and stores it for the plane it looks at.
// During a pick the edit plane must not change, so the view is then shown only if it belongs to
// the current plane.
void TEditView::applyOrthoOri(const TMatrix& ori)
{
    TMatrix snapped = ori;
    snapped.snapOriToAxes();
    const int plane = getViewDirCode(snapped) / 2;
    orthoOri[plane] = snapped;
    orthoOriPending[plane] = false;
    if (!session || session->pickMode == pmNone) {
        setEditPlane(plane, true);
    } else if (plane == editPlane) {
        updateOrthoOri(false);
    }
}

bool TEditView::setViewAngle(int dirCode, bool tilted)
{
    TMatrix ori;
    // The orthographic mode has to look straight along an axis, so the tilt is dropped there.
    setPresetOri(ori, dirCode, perspective && tilted);
    if (perspective) {
        setOrientationFrom(ori);
        orientationChanged();
    } else {
        applyOrthoOri(ori);
    }
    requestRedraw();
    return true;
}

// Follows the perspective camera with the edit plane. Each grid axis gets its angle to the viewing
// line, folded into 0 to 90 degrees because the direction along the axis does not matter: 150
// becomes 30.
void TEditView::deriveEditPlane()
{
    if (!perspective) return;
    TMatrix combined;
    combined.setMul(gridOri(session), rotCtrl->getMatrix());
    double angles[3];
    for (int axis = 0; axis < 3; ++axis) {
        TVec3d v = row(combined, axis);
        v.normalize();
        const double c = v.z;
        double a = planeAngleLimit;
        if (c >= -1.0 && c <= 1.0) {
            a = std::acos(c) / radiansPerDegree;
            if (a > rightAngle) a = 2.0 * rightAngle - a;
            // Looking straight along an axis gives it the limit of 40 while the other two are near
            // 90. None is then below the limit, and the snapped orientation names the plane.
            if (a < minPlaneAngle) a = planeAngleLimit;
        }
        angles[axis] = a;
    }
    TMatrix snapped = combined;
    snapped.snapOriToAxes();
    const int plane = choosePlaneFromAngles(angles[0], angles[1], angles[2], getViewDirCode(snapped) / 2);
    // A running pick keeps its plane, since its points are measured on it.
    if (!session || session->pickMode == pmNone) setEditPlane(plane, false);
}

bool TEditView::setPerspective(bool on) { return setProjection(on, false); }

// Switches between perspective and orthographic. With keepDirection the new mode takes over the
// old one's direction, snapped to the axes when going orthographic; without it each mode returns
// to its own orientation. Returns false when the mode is already set.
bool TEditView::setProjection(bool on, bool keepDirection)
{
    if (on == perspective) return false;
    // Switching must not re-derive the edit plane half-way.
    const bool keptAutoPlane = autoEditPlane;
    autoEditPlane = false;
    // Each projection remembers its own zoom. The old size must be stored before setSize below
    // overwrites it.
    zoomSizeByProjection[projectionKind(perspective)] = size;
    perspective = on;
    if (on && keepDirection) {
        // The plane's view is held in grid space; the controller works in world space.
        TMatrix world;
        world.setMul(inverseOri(gridOri(session)), orthoOri[editPlane]);
        setOrientationFrom(world);
    } else if (!on && keepDirection) {
        TMatrix combined;
        combined.setMul(gridOri(session), rotCtrl->getMatrix());
        applyOrthoOri(combined);
    } else if (!on) {
        updateOrthoOri(true);
    }
    autoEditPlane = keptAutoPlane;
    const double remembered = zoomSizeByProjection[projectionKind(on)];
    // A negative entry means that this projection has not been left before, so it has no size to
    // return to and the model is fitted instead.
    if (remembered < 0.0) {
        refitPending = true;
    } else {
        setSize(remembered);
    }
    dirty = true;
    if (!on) rect->dirty = true;
    postViewEvent(hubChannelViewPerspective);
    requestRedraw();
    return true;
}

// Turns the camera to the rotation of the current step. This needs the free orientation of
// perspective, so it leaves the orthographic mode, and it asks for a new fit because the model's
// outline changes with the direction.
bool TEditView::applyStepRot()
{
    if (!useStepRot || !session || !session->subFile || session->interactionMode == imAni) return false;
    TMatrix ori;
    session->subFile->headerInfo.getSteps().calcStepRotMatrix(session->getCurStepNr(), ori, true);
    setPerspective(true);
    setOrientationFrom(ori);
    refitPending = true;
    requestRedraw();
    return true;
}

// Turning the option off leaves the camera where it is, as applyStepRot then returns at once.
void TEditView::setUseStepRot(bool on)
{
    useStepRot = on;
    applyStepRot();
    postViewEvent(hubChannelViewStepRotation);
}

// Gives the plane's two axes as seen on the screen, the horizontal one first, together with their
// axis numbers. Returns true if they had to be swapped for that, which is the case when the
// plane's first axis runs vertically.
bool TEditView::getPlaneScreenAxes(TVec3d& first, TVec3d& second, int& firstIndex, int& secondIndex) const
{
    firstIndex = firstAxisOf(editPlane);
    secondIndex = secondAxisOf(editPlane);
    first = turn(unitAxis(firstIndex), orthoOri[editPlane]);
    second = turn(unitAxis(secondIndex), orthoOri[editPlane]);
    if (std::fabs(first.x) >= screenAxisLimit) return false;
    std::swap(first, second);
    std::swap(firstIndex, secondIndex);
    return true;
}

bool TEditView::planeAxesSwapped() const
{
    TVec3d first;
    TVec3d second;
    int firstIndex = 0;
    int secondIndex = 0;
    return getPlaneScreenAxes(first, second, firstIndex, secondIndex);
}

// ---- navigation ----

bool TEditView::screenPlanePoint(int x, int y, TVec3d& out)
{
    if (dirty) setupProjection();
    TVec3d nearPoint;
    TVec3d farPoint;
    viewTransform.pickRay(x, y, nearPoint, farPoint, true);
    TVec3d dir = farPoint - nearPoint;
    dir.normalize();
    TMatrix inv;
    getViewOri(inv, true);
    const TVec3d normal = turn(TVec3d(0.0, 0.0, 1.0), inv);
    const double denom = dir.dot(normal);
    if (denom == 0.0) return false;
    const double t = (position - nearPoint).dot(normal) / denom;
    out = nearPoint + dir * t;
    return true;
}

void TEditView::beginPan(int x, int y, bool screenPlane)
{
    panScreenPlane = screenPlane;
    if (screenPlane) {
        screenPlanePoint(x, y, panGrab);
    } else {
        // getGridPoint reads the pointer from these members, so they are set before the call.
        pointerX = x;
        pointerY = y;
        getGridPoint(panGrab, false, false, true);
    }
    dragState = vdsPanning;
}

void TEditView::continuePan(int x, int y)
{
    TVec3d current;
    bool found = false;
    if (panScreenPlane) {
        found = screenPlanePoint(x, y, current);
    } else {
        pointerX = x;
        pointerY = y;
        found = getGridPoint(current, false, false, true);
    }
    // Moves the look-at point so that the grabbed point returns under the pointer: grabbed at x =
    // 100 with the pointer now over 120, it moves by -20. On the grid plane both points are
    // snapped when the session snaps, so the pan goes in grid steps.
    if (found) setPosition(position + panGrab - current, false);
}

// Moves the look-at point by a vector given in eye space, x across and y up the screen.
void TEditView::shiftInEye(const TVec3d& shift)
{
    TMatrix inv;
    getViewOri(inv, true);
    setPosition(turn(shift, inv), true);
}

// Zooms by the wheel and, unless plain, keeps one point still on the screen. That is the selection
// or the pointer, depending on zoomMode; zmSelCursor falls back to the pointer without a
// selection, and the remaining cases zoom about the look-at point. Returns false if the size
// cannot change, as at the minimum.
bool TEditView::wheelZoom(const TInputState& input, bool plain)
{
    const bool inverse = editMan && editMan->inverseMouseWheel;
    const double delta = wheelZoomDelta(size, input.wheel, input.ctrlDown, input.shiftDown, inverse);
    const double newSize = std::max(minSize, size + delta);
    if (newSize == size) return false;
    if (!plain) {
        const int mode = editMan ? editMan->zoomMode : zmCursor;
        TVec3d selPos;
        const bool hasSel = session && session->hasSelection() && session->getSelPos(selPos);
        const bool atSel = hasSel && (mode == zmSelCursor || mode == zmSelCenter);
        const bool atPointer = mode == zmCursor || (mode == zmSelCursor && !hasSel);
        // The share of a point's offset that the camera has to follow. From size 200 to 150 it is
        // 0.25: a point 40 off centre ends 30 off, and 30 / 150 equals 40 / 200, so it stays put
        // on the screen.
        const double keep = 1.0 - newSize / size;
        if (atSel) {
            if (dirty) setupProjection();
            const TVec3d eye = place(selPos, modelView);
            shiftInEye(TVec3d(eye.x * keep, eye.y * keep, 0.0));
        } else if (atPointer) {
            const double w = std::max(1, viewTransform.viewportWidth);
            const double h = std::max(1, viewTransform.viewportHeight);
            // With the pointer at three quarters of the width, the same zoom shifts by 0.25 * 50 =
            // 12.5. The vertical term swaps the sizes because pointerWinY runs against the eye's y
            // axis, and h / w scales it since size is a width.
            shiftInEye(TVec3d((pointerWinX / w - 0.5) * (size - newSize),
                              (pointerWinY / h - 0.5) * (h / w) * (newSize - size), 0.0));
        }
    }
    setSize(size + delta);
    return true;
}

bool TEditView::keyZoom(bool in, bool slow)
{
    TInputState wheel;
    wheel.kind = ptrWheel;
    wheel.wheel = in ? 1 : -1;
    // wheelZoom applies the inverse setting itself; turning the sign here cancels that, so the
    // keys keep their direction.
    if (editMan && editMan->inverseMouseWheel) wheel.wheel = -wheel.wheel;
    wheel.ctrlDown = slow;
    wheel.x = pointerX;
    wheel.y = pointerY;
    wheelZoom(wheel, false);
    return true;
}

// Pans as if the view's centre were dragged by keyPanPixels for each unit of dx and dy. The
// distance is the difference of two picked points, taken either on the edit plane or on the plane
// facing the viewer.
bool TEditView::keyPan(int dx, int dy, bool grid)
{
    const int cx = viewTransform.viewportX + viewTransform.viewportWidth / 2;
    const int cy = viewTransform.viewportY + viewTransform.viewportHeight / 2;
    const int savedX = pointerX;
    const int savedY = pointerY;
    TVec3d p1;
    TVec3d p2;
    bool found = false;
    if (grid) {
        pointerX = cx;
        pointerY = cy;
        found = getGridPoint(p1, false, false, true);
        pointerX = cx + keyPanPixels * dx;
        pointerY = cy + keyPanPixels * dy;
        found = found && getGridPoint(p2, false, false, true);
        // The real pointer position was borrowed for the two picks and must come back, or later
        // edits would start from the view's centre.
        pointerX = savedX;
        pointerY = savedY;
    } else {
        found = screenPlanePoint(cx, cy, p1) &&
                screenPlanePoint(cx + keyPanPixels * dx, cy + keyPanPixels * dy, p2);
    }
    if (found) setPosition(p1 - p2, true);
    return true;
}

// Here dx and dy are the whole offset from base, so repeated calls with the same base replace one
// another instead of adding up.
void TEditView::panFrom(const TVec3d& base, int dx, int dy)
{
    const int cx = viewTransform.viewportX + viewTransform.viewportWidth / 2;
    const int cy = viewTransform.viewportY + viewTransform.viewportHeight / 2;
    TVec3d p1;
    TVec3d p2;
    if (screenPlanePoint(cx, cy, p1) && screenPlanePoint(cx + dx, cy + dy, p2)) setPosition(base + p1 - p2, false);
}

// Frames the model, or the part of it up to the current step when steps are shown. With keep, a
// view that is centred and already large enough stays as it is, and the result is false. Without a
// valid box the look-at point goes to the default centre and usableFitSize settles the size.
bool TEditView::fitModel(bool keep)
{
    // Cleared before the loading check below, which may set it again for another attempt.
    refitPending = false;
    TBoundingBox box;
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (subFile) {
        // While parts are still loading the box is not final: fit again at
        // the next frames until it is.
        if (!subFile->checkDependencies()) refitPending = true;
        const int step = session->showSteps ? session->getCurStepNr() : 0;
        subFile->calcBoundingBox(box, nullptr, step);
    }
    TVec3d centre;
    double newSize = 0.0;
    if (box.valid) {
        // The box's corners as the camera sees them, about the box's centre:
        // their picture is framed, not a box around them in the view's
        // frame, which seen from a corner is far larger than the model.
        centre = (box.min + box.max) * 0.5;
        TMatrix toView;
        getViewOri(toView, false);
        TVec3d seen[TBoundingBox::cornerCount];
        for (int i = 0; i < TBoundingBox::cornerCount; i++) seen[i] = turn(box.corner(i) - centre, toView);
        const double aspect = double(viewTransform.viewportWidth) / std::max(1, viewTransform.viewportHeight);
        const TViewFit fit = perspective ? perspectiveFit(seen, TBoundingBox::cornerCount, getFov(), aspect)
                                         : orthoFit(seen, TBoundingBox::cornerCount, aspect);
        newSize = fit.size;
        // The look-at point moves across the view to where the picture is
        // centred.
        TMatrix toWorld;
        getViewOri(toWorld, true);
        centre = centre + turn(TVec3d(fit.across, fit.up, 0.0), toWorld);
    }
    newSize = usableFitSize(newSize);
    if (keep && newSize <= size && std::fabs(position.x - centre.x) < keepTolerance &&
        std::fabs(position.y - centre.y) < keepTolerance && std::fabs(position.z - centre.z) < keepTolerance)
        return false;
    setSize(newSize);
    setPosition(centre, false);
    requestRedraw();
    return true;
}

bool TEditView::centreOnSelection()
{
    TVec3d selPos;
    if (!session || !session->getSelPos(selPos)) return false;
    setPosition(selPos, false);
    return true;
}

// ---- editing ----

bool TEditView::getGridPoint(TVec3d& out, bool lockFirst, bool lockSecond, bool toWorld)
{
    return getGridPointAt(pointerX, pointerY, out, lockFirst, lockSecond, toWorld);
}

// Intersects the pointer's ray with the edit plane through workPos and returns the point in grid
// or world coordinates. Fails without a session or when the ray runs parallel to the plane.
bool TEditView::getGridPointAt(int x, int y, TVec3d& out, bool lockFirst, bool lockSecond, bool toWorld)
{
    if (!session) return false;
    if (dirty) setupProjection();
    TVec3d nearPoint;
    TVec3d farPoint;
    viewTransform.pickRay(x, y, nearPoint, farPoint, true);
    const TVec3d dir = farPoint - nearPoint;
    const int n = normalAxisOf(editPlane);
    const TMatrix grid = gridOri(session);
    const TVec3d normal = row(grid, n);
    TVec3d planeLocal = session->workPos;
    // During a drag the plane hit by the ray may lie dragPlaneOffset away from workPos along the
    // normal. The result is put back to the height of workPos further down.
    setComponent(planeLocal, n, component(planeLocal, n) + dragPlaneOffset);
    const TVec3d planePoint = session->grid.local2WorldPos(planeLocal);
    const double denom = dir.dot(normal);
    if (denom == 0.0) return false;
    const TVec3d hit = nearPoint + dir * ((planePoint - nearPoint).dot(normal) / denom);
    TVec3d local = session->grid.world2LocalPos(hit);
    if (session->snapMode != 0) {
        for (int axis : {firstAxisOf(editPlane), secondAxisOf(editPlane)}) {
            const double step = session->getMoveStep(axis);
            // Rounds to the nearest step: with a step of 10, 27 becomes 30. An axis whose step is
            // not positive stays unsnapped.
            if (step > 0.0) setComponent(local, axis, std::round(component(local, axis) / step) * step);
        }
    }
    setComponent(local, n, component(session->workPos, n));
    // The locks come after snapping, so a locked coordinate keeps the exact value of workPos even
    // if that lies off the grid.
    if (lockFirst) setComponent(local, firstAxisOf(editPlane), component(session->workPos, firstAxisOf(editPlane)));
    if (lockSecond)
        setComponent(local, secondAxisOf(editPlane), component(session->workPos, secondAxisOf(editPlane)));
    out = toWorld ? session->grid.local2WorldPos(local) : local;
    return true;
}

// Turns a movement key into step counts for the plane's first axis, second axis and normal, in
// that order. Plain mode maps the direction straight to its axis; otherwise the key follows the
// screen, so the axis and its sign depend on how the plane is seen.
bool TEditView::keyMoveDir(int direction, bool negative, bool plain, int counts[3])
{
    if (direction < 0 || direction > 2) return false;
    counts[0] = counts[1] = counts[2] = 0;
    const int sign = negative ? -1 : 1;
    if (plain || (editMan && !editMan->mapKeyMove2Screen)) {
        counts[direction] = sign;
        return true;
    }
    TMatrix view;
    getViewOri(view, false);
    TMatrix toScreen;
    toScreen.setMul(gridOri(session), view);
    const TVec3d first = turn(unitAxis(firstAxisOf(editPlane)), toScreen);
    const TVec3d second = turn(unitAxis(secondAxisOf(editPlane)), toScreen);
    const TVec3d normal = turn(unitAxis(normalAxisOf(editPlane)), toScreen);
    // The plane axis that runs more horizontally serves the horizontal keys.
    const bool firstHorizontal = std::fabs(first.x) > std::fabs(second.x);
    const TVec3d& horizontal = firstHorizontal ? first : second;
    const TVec3d& vertical = firstHorizontal ? second : first;
    switch (direction) {
    case 0:
        // If the first axis is the horizontal one but points left on the screen, the positive
        // horizontal key gives counts[0] = -1, and the object still moves right.
        counts[firstHorizontal ? 0 : 1] = (horizontal.x > 0.0 ? 1 : -1) * sign;
        break;
    case 1:
        counts[firstHorizontal ? 1 : 0] = (vertical.y > 0.0 ? 1 : -1) * sign;
        break;
    default:
        counts[2] = (normal.z > 0.0 ? 1 : -1) * sign;
        break;
    }
    return true;
}

bool TEditView::getPinOri(TMatrix& out)
{
    // Pin space: X the plane's first axis, Y its normal, Z its second axis.
    TMatrix local;
    local.setOriRows(unitAxis(firstAxisOf(editPlane)), unitAxis(normalAxisOf(editPlane)),
                     unitAxis(secondAxisOf(editPlane)));
    out.setMul(local, gridOri(session));
    if (dirty) setupProjection();
    // The head (-Y) must point to the viewer's side of the plane.
    const bool flip = turn(row(out, 1), modelView).z > 0.0;
    if (flip) {
        // Negating two rows is a half turn about the first axis, so the axes keep their
        // handedness; negating the normal alone would mirror the pin.
        for (int i : {4, 5, 6, 8, 9, 10}) out[i] = -out[i];
    }
    return flip;
}

bool TEditView::getPinPlacement(TMatrix& out, bool& flipped)
{
    TVec3d selPos;
    if (!session || !session->getSelPos(selPos)) return false;
    // A centre drag carries the pin along.
    if (session->pickMode == pmWidgetCentre && hasDragTarget) selPos = session->grid.local2WorldPos(dragTarget);
    flipped = getPinOri(out);
    out[12] = selPos.x;
    out[13] = selPos.y;
    out[14] = selPos.z;
    return true;
}

bool TEditView::makePickRay(int x, int y, TPickRay& ray)
{
    if (dirty) setupProjection();
    ray = TPickRay(x, y, *this, false);
    return true;
}

// Without a session the caller gets an angle of 0, a frequency of 1 and no snapping.
void TEditView::getRotateStepping(double& angle, int& freq, bool& snap) const
{
    angle = session ? session->getRotateStep() : 0.0;
    freq = session ? session->getRotateFreq() : 1;
    snap = session && session->snapToRotateGrid;
}

// Gives the selection's rectangle and a centre point. The centre is the middle of the rectangle
// unless the selection's position can be projected, which then takes precedence, with y turned
// over from the window's direction.
void TEditView::getSelScreenArea(TRect& area, int& cx, int& cy)
{
    const int w = viewTransform.viewportWidth;
    const int h = viewTransform.viewportHeight;
    area = TRect();
    if (renderHelper) {
        int extents[4] = {0, 0, 0, 0};
        renderHelper->getExtentsRect(w, h, extents);
        area = TRect(extents[0], extents[1], extents[2], extents[3]);
    }
    cx = area.x + area.width / 2;
    cy = area.y + area.height / 2;
    TVec3d selPos;
    int x = 0;
    int y = 0;
    if (session && session->getSelPos(selPos) && viewTransform.projectToWindow(x, y, false, selPos)) {
        cx = x;
        cy = h - y;
    }
}

bool TEditView::selHasCustomCentre() const { return false; }

// Makes the position relative to the viewport and turns y over: in a viewport 600 high that starts
// at 0, a canvas y of 100 becomes 500.
void TEditView::toViewPixels(int canvasX, int canvasY, int& x, int& y) const
{
    x = canvasX - viewTransform.viewportX;
    y = viewTransform.viewportHeight - (canvasY - viewTransform.viewportY);
}

// The view keeps ownership of the widget, and the answer changes with the projection, so it should
// not be held across a switch.
TEditWidget* TEditView::getWidget() const
{
    if (perspective) return pin.get();
    return rect.get();
}

// Keeps both forms of the pointer in step: canvas coordinates for picking, and view pixels for
// zooming and the inside test.
void TEditView::trackPointer(const TInputState& input)
{
    pointerX = input.x;
    pointerY = input.y;
    toViewPixels(input.x, input.y, pointerWinX, pointerWinY);
    pointerInside = pointerWinX >= 0 && pointerWinX < viewTransform.viewportWidth && pointerWinY >= 0 &&
                    pointerWinY < viewTransform.viewportHeight;
}

void TEditView::postViewEvent(int channel)
{
    if (!eventHub) return;
    // The event is a local object, so receivers must not keep its address after the post.
    TEditViewEvent event(channel, this);
    eventHub->post(&event);
}

bool TEditView::setKbEditMode(int mode)
{
    // Setting the current mode again counts as no change and posts no event, so listeners that set
    // the mode in reply do not loop.
    if (mode < kemRotate || mode > kemCenMove || mode == kbEditMode) return false;
    kbEditMode = mode;
    postViewEvent(hubChannelViewKbEditMode);
    requestRedraw();
    return true;
}

void TEditView::requestRedraw()
{
    if (editWin) editWin->requestRedraw();
}

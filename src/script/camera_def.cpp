/*
 * Keeps a camera in one of four modes and turns the values that mode owns into a full eye, look-at
 * point and orientation. Setters store values and mark the camera dirty; update then derives the
 * rest, and getMatrix and getUp run it before they answer. Code that reads the fields directly
 * sees derived values only as fresh as the last update.
 */
#include "script/camera_def.h"

#include <cmath>

#include "script/script_editing.h"

namespace {

// The orientation looks down its Z axis with Y down, a view down -Z with Y
// up: a half turn about X lies between the two.
constexpr double halfTurnDegrees = 180.0;
constexpr double degreesPerRadian = 180.0 / M_PI;
// A mode number past the last one that setMode refuses; higher ones change nothing.
constexpr int lastRefusedMode = 4;

double editingHorFOV()
{
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->horFOV() : TCameraDef::defaultHorFOV;
}

TVec3d orientationRow(const TMatrix& m, int row) { return TVec3d(m[4 * row], m[4 * row + 1], m[4 * row + 2]); }

}  // namespace

void TCameraDef::reset()
{
    perspective = true;
    orthoWidth = defaultOrthoWidth;
    horFOV = editingHorFOV();
    distance = defaultDistance;
    switch (mode) {
    case cmAdvanced: orientation.setIdentity(); break;
    case cmFirstPerson:
        roll = tilt = yaw = 0.0;
        eye = TVec3d(0, 0, defaultDistance);
        break;
    case cmThirdPerson:
        roll = tilt = yaw = 0.0;
        eye = TVec3d(0, 0, -defaultDistance);
        break;
    case cmTwoPoint:
        lookAt = TVec3d();
        eye = TVec3d(0, 0, -defaultDistance);
        roll = 0.0;
        break;
    default: break;
    }
    dirty = true;
}

void TCameraDef::setAdvanced(const TVec3d& newEye, const TMatrix& newOrientation, double newDistance)
{
    mode = cmAdvanced;
    eye = newEye;
    newOrientation.getOri(orientation);
    distance = newDistance;
    dirty = true;
}

void TCameraDef::setFirstPerson(const TVec3d& newEye, double newDistance, double newYaw, double newTilt,
                                double newRoll)
{
    mode = cmFirstPerson;
    eye = newEye;
    distance = newDistance;
    yaw = newYaw;
    tilt = newTilt;
    roll = newRoll;
    dirty = true;
}

void TCameraDef::setThirdPerson(const TVec3d& newLookAt, double newDistance, double newYaw, double newTilt,
                                double newRoll)
{
    mode = cmThirdPerson;
    lookAt = newLookAt;
    distance = newDistance;
    yaw = newYaw;
    tilt = newTilt;
    roll = newRoll;
    dirty = true;
}

void TCameraDef::setTwoPoint(const TVec3d& newEye, const TVec3d& newLookAt, double newRoll)
{
    mode = cmTwoPoint;
    eye = newEye;
    lookAt = newLookAt;
    roll = newRoll;
    dirty = true;
}

bool TCameraDef::setMode(int newMode)
{
    if (newMode == mode) return true;
    if (newMode < cmAdvanced) return false;
    // Must run while mode is still the old one, because it fills in values the new mode will own.
    // A third person camera looking at the origin with distance 250 and no angles gets its eye (0,
    // 0, -250) here, and first person then starts from that eye.
    update();
    if (newMode > lastRefusedMode) {
        dirty = true;
        return true;
    }
    const bool angled = newMode == cmFirstPerson || newMode == cmThirdPerson;
    // A two point camera's orientation follows its two points; no other mode
    // becomes one without losing what it shows.
    if (newMode != cmAdvanced && (!angled || mode == cmTwoPoint)) return false;
    mode = newMode;
    if (angled) matrixToAngles();
    dirty = true;
    return true;
}

void TCameraDef::setPerspective(double fov)
{
    perspective = true;
    horFOV = fov > 0.0 ? fov : editingHorFOV();
    dirty = true;
}

void TCameraDef::setOrthographic(double width)
{
    perspective = false;
    orthoWidth = width > 0.0 ? width : defaultOrthoWidth;
    dirty = true;
}

// Moves an advanced or angled camera without turning it, as the other point follows in update; a
// two point camera keeps its look-at point and so turns towards it.
void TCameraDef::setPos(const TVec3d& point)
{
    (mode == cmThirdPerson ? lookAt : eye) = point;
    dirty = true;
}

// In the other modes the next update would overwrite the orientation from the angles or the two
// points.
bool TCameraDef::setOri(const TMatrix& newOrientation)
{
    if (mode != cmAdvanced) return false;
    newOrientation.getOri(orientation);
    dirty = true;
    return true;
}

bool TCameraDef::accessValue(double& value, int index, bool get)
{
    const bool angles = mode == cmFirstPerson || mode == cmThirdPerson;
    double* field = nullptr;
    switch (index) {
    case cvHorFOV: field = &horFOV; break;
    case cvDistance:
        // A two point camera's distance lies between its points.
        if (!get && mode == cmTwoPoint) return false;
        field = &distance;
        break;
    case cvRoll: field = angles ? &roll : nullptr; break;
    case cvTilt: field = angles ? &tilt : nullptr; break;
    case cvYaw: field = &yaw; break;
    case cvOrthoWidth: field = &orthoWidth; break;
    default: break;
    }
    if (!field) return false;
    if (get) {
        value = *field;
    } else {
        *field = value;
        dirty = true;
    }
    return true;
}

bool TCameraDef::accessPoint(TVec3d& point, int which, bool get)
{
    if (which == cpPosition) which = mode == cmThirdPerson ? cpLookAt : cpEye;
    if (which != cpLookAt && which != cpEye) return false;
    TVec3d& field = which == cpLookAt ? lookAt : eye;
    if (get) {
        point = field;
        return true;
    }
    // What the mode derives is not written.
    const bool derived = which == cpLookAt ? mode == cmFirstPerson : mode == cmAdvanced || mode == cmThirdPerson;
    if (derived) return false;
    field = point;
    dirty = true;
    return true;
}

// Third person turns about the opposite X and Y axes, so its yaw of 30 gives the orientation of a
// first person yaw of -30; matrixToAngles flips the signs back.
void TCameraDef::anglesToMatrix()
{
    const double s = mode == cmThirdPerson ? -1.0 : 1.0;
    if (tilt != 0.0) {
        orientation.setRotate(true, tilt, s, 0.0, 0.0);
    } else {
        // Clears the previous orientation even without a tilt, because yaw and roll are multiplied
        // onto what is there.
        orientation.setIdentity();
    }
    if (yaw != 0.0) orientation.mulRotateAB(true, yaw, 0.0, s, 0.0);
    // The roll turns about the camera's own viewing axis.
    if (roll != 0.0) orientation.mulRotateBA(true, roll, 0.0, 0.0, -1.0);
}

// Reads tilt and yaw from the third row, the viewing direction. For (0, -0.5, 0.866) the tilt is
// atan2(0.5, 0.866), 30 degrees, and the yaw is 0; third person reports that tilt as -30. The
// square root is never negative, so the tilt stays within -90 to 90.
void TCameraDef::matrixToAngles()
{
    const TMatrix& m = orientation;
    roll = -std::atan2(m[1], m[5]) * degreesPerRadian;
    tilt = std::atan2(-m[9], std::sqrt(m[8] * m[8] + m[10] * m[10])) * degreesPerRadian;
    yaw = std::atan2(m[8], m[10]) * degreesPerRadian;
    if (mode == cmThirdPerson) {
        yaw = -yaw;
        tilt = -tilt;
    }
}

TVec3d TCameraDef::towardsLookAt() const
{
    TVec3d reach(0.0, 0.0, distance);
    reach.transform(orientation);
    return reach;
}

void TCameraDef::update()
{
    if (!dirty) return;
    switch (mode) {
    case cmTwoPoint: {
        const TVec3d d = lookAt - eye;
        distance = d.length();
        const TVec3d z = distance > 0.0 ? d * (1.0 / distance) : d;
        // The world's Y axis fixes the sideways axis. With the eye at (0, 0, -250) and the look-at
        // point at the origin, z is (0, 0, 1), x is (1, 0, 0) and y is (0, 1, 0), the identity.
        TVec3d x = TVec3d(0, 1, 0).cross(z);
        x.normalize();
        TVec3d y = z.cross(x);
        y.normalize();
        orientation.setOriRows(x, y, z);
        if (roll != 0.0) orientation.mulRotateBA(true, roll, 0.0, 0.0, -1.0);
        tilt = yaw = 0.0;
        break;
    }
    case cmFirstPerson:
    case cmThirdPerson:
        anglesToMatrix();
        [[fallthrough]];
    default:
        if (mode == cmAdvanced) roll = tilt = yaw = 0.0;
        // At 0 the eye and the look-at point would coincide, and a negative distance would put the
        // look-at point behind the eye.
        if (distance <= 0.0) distance = defaultDistance;
        if (mode == cmThirdPerson) {
            eye = lookAt - towardsLookAt();
        } else {
            lookAt = eye + towardsLookAt();
        }
        break;
    }
    dirty = false;
}

void TCameraDef::getMatrix(TMatrix& out)
{
    update();
    out = orientation;
    out.invertOri();
    out.mulRotateAB(true, halfTurnDegrees, 1.0, 0.0, 0.0);
}

void TCameraDef::getUp(TVec3d& out)
{
    update();
    // The second row points down, so it is negated: an identity orientation gives (0, -1, 0).
    out = orientationRow(orientation, 1) * -1.0;
}

// Without a current editor the camera keeps the cleared points and the identity orientation.
void TCameraDef::clearForView(TEditView* view)
{
    lookAt = eye = TVec3d();
    orientation.setIdentity();
    dirty = true;
    if (TScriptEditing* editing = TScriptEditing::current()) editing->viewCamera(view, *this);
}

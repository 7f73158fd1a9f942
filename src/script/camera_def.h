#pragma once
// TCameraDef: a camera the way scripts and animations think about it, in one
// of four modes. Each mode keeps its own independent values (the advanced
// camera its eye, orientation and distance; the first person camera its eye,
// distance and angles; the two point camera its eye, look-at point and roll;
// the third person camera its look-at point, distance and angles) and update
// derives the rest from them. A view applies one to itself or fills one from
// its own camera.
#include "base/matrix.h"
#include "base/vec3d.h"

class TEditView;

enum TCameraMode : int { cmAdvanced = 0, cmFirstPerson = 1, cmTwoPoint = 2, cmThirdPerson = 3 };

// The numbers accessValue reads or writes, by index.
enum TCameraValue : int { cvHorFOV = 0, cvDistance = 1, cvRoll = 2, cvTilt = 3, cvYaw = 4, cvOrthoWidth = 5 };
// The points accessPoint reads or writes: the position is the look-at point
// of a third person camera and the eye of the others.
enum TCameraPoint : int { cpLookAt = 0, cpEye = 1, cpPosition = 2 };

class TCameraDef {
public:
    static constexpr double defaultOrthoWidth = 1000.0;
    static constexpr double defaultDistance = 250.0;
    // The field of view without an editor to take it from.
    static constexpr double defaultHorFOV = 45.0;

    // The defaults of the current mode; the field of view is the editor's.
    void reset();
    void setAdvanced(const TVec3d& newEye, const TMatrix& newOrientation, double newDistance);
    void setFirstPerson(const TVec3d& newEye, double newDistance, double newYaw, double newTilt, double newRoll);
    void setThirdPerson(const TVec3d& newLookAt, double newDistance, double newYaw, double newTilt, double newRoll);
    void setTwoPoint(const TVec3d& newEye, const TVec3d& newLookAt, double newRoll);
    // Switches keeping what the camera shows: advanced is always taken, first
    // and third person unless the camera is a two point one (their angles are
    // read back from the orientation), two point never. False when refused.
    bool setMode(int newMode);

    // Perspective with the field of view in degrees; 0 or less takes the
    // editor's field of view.
    void setPerspective(double fov);
    // Orthographic with the visible width; 0 or less takes 1000.
    void setOrthographic(double width);
    // The mode's position: the look-at point of a third person camera, else the eye.
    void setPos(const TVec3d& point);
    // Only an advanced camera takes an orientation (its rotation only).
    bool setOri(const TMatrix& newOrientation);

    // Reads (get) or writes one value (TCameraValue) or point (TCameraPoint)
    // as the mode allows it; false when the mode refuses.
    bool accessValue(double& value, int index, bool get);
    bool accessPoint(TVec3d& point, int which, bool get);

    // Derives the mode's dependent values while dirty.
    void update();
    // The view orientation (world to eye, as a view's rotation controller
    // holds it), brought up to date first.
    void getMatrix(TMatrix& out);
    // The camera's up direction in the world.
    void getUp(TVec3d& out);
    // An advanced camera of what the view shows now; the places and the
    // orientation start from nothing, so nothing of an earlier camera stays.
    void clearForView(TEditView* view);

    int mode = cmAdvanced;
    bool perspective = true;
    TVec3d lookAt;
    TVec3d eye;
    // Rows: the camera's X and Y axes and its Z axis, the viewing direction
    // from the eye towards the look-at point. Rotation only.
    TMatrix orientation;
    double horFOV = defaultHorFOV;   // degrees
    double distance = defaultDistance;
    double roll = 0.0;          // degrees
    double tilt = 0.0;
    double yaw = 0.0;
    double orthoWidth = defaultOrthoWidth;
    bool dirty = true;

private:
    // The orientation from yaw, tilt and roll (first and third person).
    void anglesToMatrix();
    // Yaw, tilt and roll from the orientation, as the mode reads them.
    void matrixToAngles();
    // The viewing direction scaled to the distance.
    TVec3d towardsLookAt() const;
};

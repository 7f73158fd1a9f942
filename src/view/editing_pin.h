#pragma once
// TEditingPin: the handle a perspective edit view shows at the selection: a
// stick standing on the selection's position, a bar of three mode buttons near
// its top and, at the top, a rotation disc (rotate mode) or a four-way arrow
// cross (move and centre move modes). Dragging its parts moves the selection,
// moves its centre, rotates it about the stick or changes the stick's length.
//
// The pin is built in pin space: the origin is the selection's position, Y is
// the edit plane's normal turned so that -Y points toward the viewer, X and Z
// are the plane's two axes. The head points along -Y; lengths are LDraw units
// times the scale, which follows the zoom.
#include <cstdint>
#include <vector>

#include "base/vec3d.h"
#include "base/vec3f.h"
#include "view/edit_widget.h"

class TEditView;
class TGLTexture;

// The edit mode of the view's keyboard keys and of the pin's head.
enum TKbEditMode : int { kemRotate = 0, kemMove = 1, kemCenMove = 2 };

// Hot ids of the pin's parts.
enum TPinHotId : int {
    phiTip = 3000,
    phiModeRotate = 3001,
    phiModeMove = 3002,
    phiModeCenMove = 3003,
    phiMoveZ = 3010,
    phiMoveX = 3011,
    phiMovePlane = 3012,
    phiCenMoveZ = 3020,
    phiCenMoveX = 3021,
    phiCenMovePlane = 3022,
    phiFoot = 3023,
    phiDisc = 3100,
    phiFirst = 3000,
    phiLast = 3999
};

// The edit manager's "3DEditPinVisMode": see-through when looking down the
// stick (auto), never (solid) or always (trans).
enum TPinVisMode : int { pvmAuto = 0, pvmSolid = 1, pvmTrans = 2 };

// The hit kind under which the pin's parts are picked.
constexpr int pinHitKind = 3;

inline bool isPinId(int id) { return id >= phiFirst && id <= phiLast; }

class TEditingPin : public TEditWidget {
public:
    static constexpr int defaultLength = 76;
    static constexpr int minLength = 50;
    static constexpr int maxLength = 100000;
    static constexpr int headPointCount = 18;
    static constexpr int crossPointCount = 29;
    static constexpr int crossTriangleCount = 28;
    static constexpr int discRadius = 30;

    explicit TEditingPin(TEditView* view);

    // The scale for a view size (the visible width at the look-at point):
    // (size / 20) / 30 within 1..5.
    static double scaleForViewSize(double viewSize);
    // The disc's point count P and the triangles per colour sector Q for a
    // rotation step of angle degrees repeated freq times.
    static void ringSegments(double angle, int freq, int& points, int& perSector);

    void prepLists() override;
    void releaseLists() override;
    void render() override;
    bool registerPicks(TPickRay& ray, const TInputState& input) override;
    void getFreeAxes(int hotId, bool& firstFree, bool& secondFree) const override;
    double getDragAngle() const override { return curAngle; }
    bool dragRotate(const TInputState& input) override;
    bool getHint(int hotId, TWideString& hint) const override;
    void getCursorKind(int hotId, int& kind) const override;

    // Builds the geometry for a view size and the rotation stepping (step
    // angle, its freq and whether rotations snap to it).
    void prepGeometry(double viewSize, double stepAngle, int stepFreq, bool stepSnap);
    // Whether the geometry was built for other inputs than these.
    bool needsRebuild(double viewSize, double stepAngle, int stepFreq, bool stepSnap) const;
    // The disc's radius in rotate mode, the arrows' (whole units) in the move
    // modes, 0 for any other mode.
    double getRingRadius(int mode) const;
    // Starts a rotation at the grab point the disc pick stored; answers the
    // start angle (degrees from ring point 0).
    double beginRotate();
    // Takes a point on the disc's plane (pin space) as the pointer's during a
    // rotation: the signed angle from the start direction, snapped when
    // snapStep is above 0; true when it changed.
    bool rotateTo(const TVec3f& point, double snapStep);
    // A length drag to this distance along the stick; true when it changed.
    bool dragLength(double distance);
    // The arrow cross's coordinate unit: the integer part of k times the scale.
    int unit(double k) const;
    // The mode the pin shows: the view's keyboard edit mode.
    int editMode() const;
    // Whether the head is drawn see-through in the visibility mode, the
    // direction of the head (pin space -Y) given in eye space: in auto mode
    // when it points within 45 degrees of the view axis.
    static bool seeThrough(int visMode, const TVec3d& headInEye);
    // The point of the disc's rim at an angle as the rotation measures it
    // (degrees from ring point 0 about the head's direction).
    TVec3f discPointAt(double degrees) const;

    TEditView* view;    // not owned
    int length = defaultLength;
    double scale = 1.0;
    double builtViewSize = 0.0;
    // The stepping the disc was built for.
    double builtStepAngle = 0.0;
    int builtStepFreq = 0;
    bool builtStepSnap = false;

    TVec3f headPoints[headPointCount];   // 4 bar levels of 4 corners, tip, bottom apex
    TVec3f crossPoints[crossPointCount]; // the centre, then the outline
    TVec3f discCentre;
    std::vector<TVec3f> ringPoints;
    int ringPointCount = 0;
    int trianglesPerSector = 1;
    double degreesPerSegment = 0.0;
    // Where the bar's bottom end lies: the height of the plane a drag moves in.
    double dragPlaneHeight = 0.0;
    bool flipped = false;

    TVec3f grabPoint;
    TVec3f startDir;
    double startAngle = 0.0;
    double curAngle = 0.0;

    static const uint8_t crossTriangles[crossTriangleCount][3];
    static const uint8_t outlineZ[18];
    static const uint8_t outlineX[18];

private:
    // The image of a mode's button (TKbEditMode) from the theme, made once
    // by the render manager; null when the theme has none.
    TGLTexture* modeButtonImage(int mode) const;
    void buildHead();
    void buildCross();
    void buildRing(double stepAngle, int stepFreq);
    // The three arrow groups of a mode, the first group's id given; stops at
    // the first group hit.
    bool pickCross(TPickRay& ray, int firstId);
    bool pickFoot(TPickRay& ray);
};

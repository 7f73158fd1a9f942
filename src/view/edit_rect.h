#pragma once
// TEditRect: the handle an orthographic edit view shows around the selection:
// a frame over the selection's area on screen with a triangular rotation
// button in each corner and a small square at the selection's centre.
// Dragging an edge moves the selection along one edit plane axis, dragging
// inside the frame moves it in the plane, a corner button rotates it; the
// centre square's edges and inside move the selection's centre. All positions
// are window pixels relative to the view.
#include "base/rect.h"
#include "base/vec3d.h"
#include "view/edit_widget.h"

class TEditView;

// Hot ids of the rectangle's parts.
enum TRectHotId : int {
    rhiNone = 0,
    rhiMoveVertical = 4010,     // top or bottom edge of the frame
    rhiMoveHorizontal = 4011,   // left or right edge
    rhiMovePlane = 4012,        // inside the frame
    rhiCenMoveVertical = 4020,
    rhiCenMoveHorizontal = 4021,
    rhiCenMovePlane = 4022,
    rhiRotateCorner = 4500,     // + the corner's index
    rhiFirst = 4000,
    rhiLast = 4999
};

// The hit kind under which the rectangle's parts are picked.
constexpr int rectHitKind = 4;

inline bool isRectId(int id) { return id >= rhiFirst && id <= rhiLast; }

// Pointer shapes of the rectangle's parts.
enum TRectCursorKind : int { rckHand = 6, rckHorizontal = 8, rckVertical = 9, rckRotate = 10 };

class TEditRect : public TEditWidget {
public:
    static constexpr int frameMargin = 5;
    static constexpr int maxCornerSize = 64;
    static constexpr int maxCentreHalf = 16;
    static constexpr int minCentreHalf = 8;
    static constexpr int nearPixels = 4;
    static constexpr int cornerCount = 4;

    explicit TEditRect(TEditView* view);

    void prepLists() override;
    void releaseLists() override;
    void render() override;
    bool registerPicks(TPickRay& ray, const TInputState& input) override;
    void getFreeAxes(int hotId, bool& firstFree, bool& secondFree) const override;
    double getDragAngle() const override { return curAngle; }
    bool dragRotate(const TInputState& input) override;
    bool getHint(int hotId, TWideString& hint) const override;
    void getCursorKind(int hotId, int& kind) const override;

    // Lays the frame around the area the selection covers and the centre
    // square around the centre (cx, cy); a custom centre always shows it.
    void buildFrame(const TRect& covered, int cx, int cy, bool customCentre);
    // The part under a window position; rhiNone when none (and always with
    // Ctrl held).
    int hitTest(int x, int y, bool ctrl) const;
    // The angle of a pointer position around the centre, in degrees from 0
    // to 360; 0 at the centre itself. Remembers the distance and answers in
    // redraw whether it moved by 5 pixels or more since.
    double getPointerAngle(int x, int y, int cx, int cy, bool& redraw);
    // Where the pie of a rotation drawn around the centre reaches at a
    // pointer angle, at the last pointer distance (view pixels, z 0).
    TVec3d piePointAt(double degrees) const;
    // Starts a rotation at the pointer angle.
    void beginRotate(double pointerAngle);
    // Follows a rotation to the pointer angle, snapped to snapStep when it is
    // above 0; true when the angle changed.
    bool rotateTo(double pointerAngle, double snapStep);

    TEditView* view;    // not owned
    TRect frame;
    TRect centreSquare;
    bool centreShown = false;
    int centreX = 0;
    int centreY = 0;
    // The corner buttons: 3 points (x, y) each.
    int corners[cornerCount][3][2] = {};
    int builtRenderCount = -1;
    double startAngle = 0.0;
    double curAngle = 0.0;
    double lastDistance = 0.0;

private:
    int hitCentre(int x, int y) const;
    int hitFrame(int x, int y) const;
    bool insideCorner(int index, int x, int y) const;
};

#pragma once
// TEditCompass: the small square in the lower left corner of an editing view
// that shows the view's orientation and, as short captions, the stepping
// values and the state of the view's switches. This part holds its layout:
// the size from the view's viewport (larger while zoomed) and the eleven
// captions with their texts, colours, places and visibility.
#include <array>
#include <functional>
#include <vector>

#include "base/matrix.h"
#include "base/quad3f.h"
#include "base/rect.h"
#include "base/vec3d.h"
#include "base/vec4f.h"
#include "base/wide_string.h"
#include "render/gl_text.h"

struct TGuiColors;
struct TInputState;
class TEditView;
class TMenuItem;

// What the layout reads of its view.
struct TCompassState {
    TRect viewport;                 // the view's, canvas pixels
    bool perspective = true;
    bool autoEditPlane = true;
    bool partSnapping = true;
    bool useStepRot = false;
    bool gridRelative = false;
    int rotCtrlKind = 0;            // 0 ball, 1 spin
    int kbEditMode = 0;             // 0 rotate, 1 move, 2 centre move
    double moveSteps[3] = {};       // along X, Y and Z
    double rotateStep = 0.0;        // degrees
    int lineHeight = 0;             // of the compass font
    // The width of a text in the compass font.
    std::function<int(const TWideString&)> textWidth;
};

// One caption: its text, colour (a theme colour, not owned), rect in compass
// pixels from the compass's own corner, and whether it is shown.
struct TCompassCaption {
    TWideString text;
    const TVec4f* colour = nullptr;
    TRect rect;
    bool visible = false;
};

enum TCompassCaptionIndex : int {
    ccStepX = 0, ccStepY, ccStepZ, ccRotateStep, ccAutoPlane, ccSnapping, ccStepRot, ccRotCtrl, ccGrid, ccKbMode,
    ccProjection, ccCount
};

// What lies under the pointer: none (or the current edit plane's face), an
// option cell (1 to 11), a plane selector face, a look-at handle or move button.
enum TCompassItem : int {
    ciNone = 0, ciCellFirst = 1, ciPlaneFirst = 12, ciMoveBoth = 15, ciMoveVertical = 17, ciMoveHorizontal = 18
};
// The pick faces: four look-at handles, then the plane selector faces of YZ, XZ and XY.
constexpr int compassHandleCount = 4;
constexpr int compassPickFaceCount = compassHandleCount + 3;

class TEditCompass {
public:
    // The compass of the view (not owned); a compass without a view only lays out.
    explicit TEditCompass(TEditView* view = nullptr) : view(view) {}
    TEditCompass(const TEditCompass&) = delete;
    TEditCompass& operator=(const TEditCompass&) = delete;
    ~TEditCompass();

    // Sizes the compass for its view and sets its camera, captions and pick
    // faces from the view's state.
    void setupForView();
    // Draws the compass over the view's lower left corner.
    void render();
    // A pointer event of the view, before the view's own handling: zooms the
    // compass when the pointer comes over it, picks its plane faces, option
    // cells and look-at handles and runs the look-at drags. Whether the
    // event was taken; changed tells that the view must be drawn again.
    bool handlePointer(TInputState& event, bool& changed);
    // While zoomed (the pointer is over it), the menu of the editing views'
    // options, which the compass shows; null otherwise.
    TMenuItem* getContextMenu() const;
    // The GL context goes: the caption caches forget their textures.
    void releaseGL();
    // The side of the compass for the view's viewport.
    static int sideFor(const TRect& viewViewport, bool zoomed);
    // Sizes the compass and lays its captions out from the view's state and
    // the theme's colours.
    void updateLayout(const TCompassState& state, const TGuiColors& colours);

    // The seven pick faces in grid coordinates for the edit plane: the look-at
    // handles as squares between grid lines 2 and 4 in the plane's corners
    // (top left, bottom right, top right, bottom left), the plane faces as
    // diamonds of half diagonal 2.
    void setupPickFaces(int editPlane);
    // The compass camera: the fixed frustum, and the model-view from the
    // orientation (grid to eye) moved away from the eye.
    void setupCamera(const TMatrix& orientation);
    // The compass pixel (x from the left, y from the top) of a grid point;
    // false behind the eye.
    bool projectLocal(const TVec3d& grid, double& x, double& y) const;
    // The item under the compass pixel: a shown cell first, then in
    // perspective views the nearest pick face (the current plane's face is
    // no item), in orthographic views the move buttons.
    int hitItem(int x, int y, int editPlane, bool perspective) const;
    // The point of the edit plane (through the grid origin) under the compass
    // pixel, in grid coordinates; false when the ray runs along the plane.
    bool pointOnPlane(double x, double y, int editPlane, TVec3d& out) const;
    // The move of a look-at drag from the plane point start to the pixel:
    // drag 2 keeps to the plane's second axis, drag 3 to its first axis.
    bool dragShift(const TVec3d& start, double x, double y, int editPlane, int dragItem, TVec3d& out) const;

    TEditView* view;
    bool zoomed = false;
    int hotItem = ciNone;
    int dragItem = ciNone;        // the handle of a running look-at drag
    TVec3d dragStart;             // grid point under the pointer at the press
    TVec3d lookAtAtStart;
    TQuad3f pickFaces[compassPickFaceCount];
    TRect moveButtons[compassHandleCount];   // orthographic views, compass pixels
    TMatrix projection;
    TMatrix modelView;
    std::vector<TGLText> captionTexts;
    TRect viewport;                          // 10 pixels in from the view's lower left corner
    std::array<TCompassCaption, ccCount> captions;

private:
    // The compass pixel of a canvas point (y from the top of the compass).
    void toLocal(const TInputState& event, double& x, double& y) const;
    bool overRestingCompass(double x, double y) const;
    void pressItem(int item, double x, double y);
    void dragTo(double x, double y);
    void drawZoomedFrame();
    void drawFigure();
    void drawCaptions();
    void setCaption(int index, const TWideString& text, const TVec4f& colour, const TCompassState& state);
};

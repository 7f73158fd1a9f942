#pragma once
// TEditCompass: the small square in the lower left corner of an editing view
// that shows the view's orientation and, as short captions, the stepping
// values and the state of the view's switches. Zoomed under the pointer it
// turns the view, moves its look-at point, chooses the edit plane and opens
// the stepping menu; in orthographic views it shows an orientation cube and
// four move buttons.
#include <array>
#include <functional>
#include <vector>

#include "base/matrix.h"
#include "base/quad3f.h"
#include "base/rect.h"
#include "base/vec3d.h"
#include "base/vec4f.h"
#include "base/wide_string.h"
#include "render/ball_rot_ctrl.h"
#include "render/gl_text.h"

struct TGuiColors;
struct TInputState;
class TEditView;
class TGLTexture;
class TMenuItem;
class TRotCtrl;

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

// What a press on the zoomed compass started: a move of the look-at point in
// the edit plane, along only its second (vertical) or first (horizontal)
// axis, a rotation, or a free move (Shift).
enum TCompassDrag : int { cdNone = 0, cdMove, cdMoveVertical, cdMoveHorizontal, cdRotate, cdFreeMove };

// The images: the six cube faces (in view direction order: left, right, top,
// bottom, front, back), then the move images of the four buttons.
constexpr int compassCubeImageCount = 6;
constexpr int compassImageCount = compassCubeImageCount + compassHandleCount;
// A move button's side when its image is missing.
constexpr int compassMoveImageSide = 32;

// The compass's model stands this far from its eye.
constexpr double compassModelDistance = 25.5;

// The L-shaped figure of a resting compass in an orthographic view lies in a
// plane facing the eye: its two arms and its corner square take the pointer.
struct TFigureRect {
    double x0, y0, x1, y1;
};
inline constexpr TFigureRect orthoFigurePicks[] = {
    {-9.0, 7.5, -6.0, -9.0}, {-9.0, -6.0, 7.5, -9.0}, {-7.5, -7.5, -1.875, -1.875}};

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
    // cells, look-at handles and move buttons, opens its menus and runs the
    // look-at and rotation drags. Whether the event was taken; changed tells
    // that the view must be drawn again.
    bool handlePointer(TInputState& event, bool& changed);
    // Back to rest: not zoomed, no drag; the trackball follows the view again.
    void rest();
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
    // The same for a point in the compass's eye space.
    bool projectEye(const TVec3d& eye, double& x, double& y) const;
    // Whether the compass pixel lies on the resting orthographic figure.
    bool overOrthoFigure(double x, double y) const;
    // The item under the compass pixel: a shown cell first, then in
    // perspective views the nearest pick face (the current plane's face is
    // no item), in orthographic views the move buttons.
    int hitItem(int x, int y, int editPlane, bool perspective) const;
    // The point of the edit plane (through the grid origin) under the compass
    // pixel, in grid coordinates; false when the ray runs along the plane.
    bool pointOnPlane(double x, double y, int editPlane, TVec3d& out) const;
    // The move of a look-at drag from the plane point start to the pixel:
    // cdMoveVertical keeps to the plane's second axis, cdMoveHorizontal to
    // its first axis.
    bool dragShift(const TVec3d& start, double x, double y, int editPlane, int drag, TVec3d& out) const;
    // The four move buttons of an orthographic view for the compass side:
    // top left and bottom right move freely, top right vertically, bottom
    // left horizontally; each as large as its image.
    void layoutMoveButtons(int side);
    // The look-at shift of an orthographic move drag by the pointer's travel
    // (compass pixels, y down), in eye units: the view's width over the
    // compass's, a whole number, per pixel.
    static TVec3d orthoShift(double dx, double dy, int viewWidth, int compassWidth, int drag);

    // The trackball in orthographic views; in perspective the view's own.
    TRotCtrl* getRotCtrl();
    // The stepping menu the step cells open, and the compass's context menu
    // (while zoomed; null at rest).
    static TMenuItem* getSteppingMenu();
    TMenuItem* getContextMenu();

    TEditView* view;
    bool zoomed = false;
    int hotItem = ciNone;
    int dragState = cdNone;       // TCompassDrag
    // Where the drag started: the grid point under the pointer, or in
    // orthographic views and screen pans the compass pixel.
    TVec3d dragStart;
    TVec3d lookAtAtStart;
    // A free move in perspective pans on the screen plane.
    bool screenPan = false;
    // Turned by rotations on the compass of an orthographic view; the view
    // snaps to its nearest axis-aligned orientation.
    TBallRotCtrl trackball;
    // The images by slot (the render manager's); null where the theme has no
    // such file, and the compass draws a figure of its own instead.
    std::array<TGLTexture*, compassImageCount> images{};
    bool moveImagesPending = true;
    bool cubeImagesPending = true;
    // The trackball was turned on the zoomed compass and no longer follows the view.
    bool trackballTurned = false;
    TQuad3f pickFaces[compassPickFaceCount];
    TRect moveButtons[compassHandleCount];   // orthographic views, compass pixels
    TMatrix projection;
    TMatrix modelView;
    std::vector<TGLText> captionTexts;
    std::vector<TGLText> faceTexts;          // the cube faces' names
    TRect viewport;                          // 10 pixels in from the view's lower left corner
    std::array<TCompassCaption, ccCount> captions;

private:
    // The compass pixel of a canvas point (y from the top of the compass).
    void toLocal(const TInputState& event, double& x, double& y) const;
    bool overRestingCompass(double x, double y) const;
    void pressItem(int item, const TInputState& event, double x, double y);
    void pressEmpty(const TInputState& event, double x, double y);
    void beginMove(int drag, bool pan, double x, double y);
    void handleDrag(TInputState& event, double x, double y);
    void dragTo(double x, double y);
    void orientationChanged();
    // The compass's orientation: the grid seen through the view's rotation,
    // in orthographic views the trackball while zoomed.
    TMatrix orientationForView();
    void loadImages(bool move);
    void drawZoomedFrame();
    void drawFigure();
    void drawHandleImages();
    void drawOrthoFigure();
    void drawWorldAxes();
    void drawCube();
    void drawMoveButtons();
    void drawCaptions();
    void setCaption(int index, const TWideString& text, const TVec4f& colour, const TCompassState& state);
};

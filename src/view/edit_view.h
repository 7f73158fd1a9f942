#pragma once
// TEditView: the view of one editing session inside one edit window: the
// perspective (3D) or orthographic (2D) picture of the session's sub-file with
// its camera, edit plane, keyboard edit mode, editing pin, edit rectangle and
// region selection. The view is a camera: a look-at point (the camera's
// position), a zoom size (the visible width at the look-at point) and, in
// perspective, a rotation controller. Hot interaction objects start their
// drags through it.
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/light_def.h"
#include "base/matrix.h"
#include "base/rect.h"
#include "base/vec3d.h"
#include "edit/edit_vocabulary.h"
#include "render/camera.h"
#include "render/gl_text.h"
#include "view/drag_target.h"
#include "view/edit_compass.h"
#include "view/export_frame.h"
#include "view/sel_info.h"

class TAnimation;
class TCameraDef;
struct TExportPicture;
class TEditManagerSession;
class TEditRect;
class TEditWidget;
class TEditWin;
class TEditingPin;
class TGLTexture;
class TLDLine;
class TMenuItem;
class TLDSubFileRenderHelper;
class TWideString;
class TPickRay;
class TRegionSelect;
class TRotCtrl;
class TSelectionChangeEvent;
class TViewBenchmark;
class TViewInfoBoxes;
struct TInputEvent;
struct TSavedCamera;
struct TInputState;

// Preset view directions; direction / 2 is the edit plane seen face on.
enum TViewDir : int { vdLeft = 0, vdRight = 1, vdTop = 2, vdBottom = 3, vdFront = 4, vdBack = 5 };

// What a pointer drag in the view is doing.
enum TViewDragState : int { vdsIdle = 0, vdsMenuPending = 1, vdsRotating = 2, vdsPanning = 3, vdsRegion = 4 };

// The edit manager's wheel zoom anchors.
enum TZoomMode : int { zmCenter = 0, zmCursor = 1, zmSelCursor = 2, zmSelCenter = 3 };
// The projection kinds, indexing what is remembered per kind.
enum TProjectionKind : int { pkOrthographic = 0, pkPerspective = 1, projectionKindCount = 2 };
constexpr int projectionKind(bool perspective) { return perspective ? pkPerspective : pkOrthographic; }

class TEditView : public TCamera, public TEventListener {
public:
    static constexpr double minSize = 20.0;
    static constexpr double defaultSize = 400.0;
    static constexpr int defaultSelInfoFlags = 30;
    // Keyboard pans move by this many pixels.
    static constexpr int keyPanPixels = 50;

    TEditView(TEditWin* editWin, TEditManagerSession* session);
    TEditView(const TEditView&) = delete;
    TEditView& operator=(const TEditView&) = delete;
    ~TEditView() override;

    // ---- hub ----
    // A selection change, an undo step or a state change of the view's own
    // session, an edit setting or a change of this view asks for a redraw
    // and, where the depth range or viewport may change, a new projection.
    void onEvent(TEvent* event) override;

    // ---- camera ----
    // Sets the projection and model-view up from the camera state.
    void update() override;
    TRotCtrl* getRotCtrl() override;
    // Asks for a redraw after the look-at point changed.
    void positionChanged() override;
    // After every orientation change: dirty, redraw and, with the automatic
    // edit plane in perspective, a new edit plane.
    void orientationChanged();
    // The size becomes max(20, size); dirty and redraw when it changed.
    void setSize(double newSize);
    // The set-up of the projection and model-view from the camera state.
    void setupProjection();
    // The field of view in force: the view's own, else the edit manager's.
    double getFov() const;
    // The view orientation: the rotation controller's in perspective, the
    // current orthographic one otherwise; its inverse with inverse set.
    void getViewOri(TMatrix& out, bool inverse);
    // Back to the settings of a new view.
    void resetSettings();

    // ---- settings ----
    // Reads the settings from the text, or writes them into it.
    void cfgIO(TWideString& text, bool load);
    // Once in a view's life: the other view's settings, or without one the
    // edit manager's stored state.
    void initSettings(const TEditView* other);
    void copySettingsFrom(const TEditView& other);
    // Stores the frame; false when it is the stored one.
    bool setExportFrame(const TExportFrame& frame);
    // The option switches: each stores its flag and tells the listeners.
    void setShowExportFrame(bool on);
    void setPartSnapping(bool on);
    void setCompassEnabled(bool on);
    // Nothing when unchanged; turned on in perspective, the edit plane
    // follows the view at once.
    void setAutoEditPlane(bool on);
    // Asks for a new frame; true when the answer gave one, which is stored.
    bool editExportFrame();
    // A new controller of the kind that keeps the view's orientation; with
    // redraw a perspective view draws again. Tells the listeners; false when
    // the kind is already in use.
    bool setRotCtrlKind(int kind, bool redraw = false);
    // As above; a given controller is adopted as the trackball (kind 0) as it
    // is, also when the kind is already in use.
    bool setRotCtrlKind(int kind, bool redraw, std::unique_ptr<TRotCtrl> adopt);
    // The next controller kind in the direction. From the user, leaving the
    // trackball while step rotations are on first asks whether to switch
    // them off.
    bool cycleRotCtrlKind(int direction, bool fromUser);

    // ---- edit plane and orientations ----
    // The preset orientation of a direction; other codes leave out unchanged.
    static void setPresetOri(TMatrix& out, int dirCode, bool tilted);
    // The direction an axis-snapped orientation looks from.
    static int getViewDirCode(const TMatrix& ori);
    // The edit plane for the angles (degrees, 0..90) between the eye's depth
    // axis and the grid's X, Y and Z axes; fallbackPlane when no axis is
    // clearly nearer than 40 degrees.
    static int choosePlaneFromAngles(double aX, double aY, double aZ, int fallbackPlane);
    bool setEditPlane(int plane, bool update);
    void updateOrthoOri(bool reset);
    void applyOrthoOri(const TMatrix& ori);
    bool setViewAngle(int dirCode, bool tilted);
    // In perspective: the edit plane most nearly facing the viewer.
    void deriveEditPlane();
    // The plain switch of setProjection.
    bool setPerspective(bool on);
    // Switches between perspective and orthographic; false when already so.
    // Each kind keeps its own zoom (none yet: re-fit at the next frame).
    // keepDirection makes the new view look the way the old one did, the
    // orthographic side rounded to the nearest axis-aligned orientation.
    bool setProjection(bool on, bool keepDirection);
    // With step rotations on and the session in a building step (not
    // animating): perspective, the step's rotation and a re-fit at the next
    // frame; false when nothing was applied.
    bool applyStepRot();
    // Stores the flag, applies the step rotation and tells the listeners.
    void setUseStepRot(bool on);
    // Flips step rotations. From the user, turning them on under the spin
    // controller first offers the trackball; the flip happens whatever the
    // answer.
    void toggleStepRot(bool fromUser);
    // The screen axes of the edit plane in an orthographic view; true when
    // they are swapped because the first one runs mostly vertically.
    bool getPlaneScreenAxes(TVec3d& first, TVec3d& second, int& firstIndex, int& secondIndex) const;
    bool planeAxesSwapped() const;

    // ---- camera definitions ----
    // The view takes the definition's camera; while an animation is active
    // its own camera is kept aside first and the definition is applied in
    // perspective. False when the session has animation cameras disabled.
    bool applyCamera(TCameraDef& def);
    // Fills the definition with the view's camera, or while an animation
    // camera drives the view, with that one.
    void storeCamera(TCameraDef& def);
    // Where the view's light comes from, for an export's default light.
    TViewLightPlacement lightPlacement();
    // Save keeps the view's own camera aside (adopt: the view keeps the
    // current animation camera on the next restore); otherwise the kept
    // camera comes back.
    void saveRestoreCamera(bool save, bool adopt);
    // An animation released the camera it drove.
    void restoreCamera();
    // The animation camera now driving the view stays after the animation
    // ends; false when no animation camera drives it.
    bool applyAniCamera();

    // ---- exports ----
    // Each runs the edit manager's options dialog of its kind and exports
    // the view with those options; true when an export ran and succeeded.
    bool exportOpenGL();
    // The current animation's frames as numbered PNG images; false without
    // an animation of this view's session in the animation mode.
    bool exportAniOpenGL();
    // The view's scene, or the current animation's (with the same
    // condition as the images), as a POV-Ray scene.
    bool exportPovRay();
    bool exportAniPovRay();
    bool exportCollada();
    bool exportGlTf();
    // The current animation as one glTF file set with step keys; false as
    // for the image sequence.
    bool exportAniGlTf();
    // Draws the model alone, with the view's camera, into the bound frame
    // buffer as the picture asks: its size, its background and its own edge
    // lines and anti-aliasing in place of the editor's; the view's own frame
    // is left as it was. False when the model is not ready to be drawn
    // completely.
    bool renderOffscreen(const TExportPicture& picture);

    // ---- navigation ----
    // The point under a window position on the plane through the look-at
    // point that faces the viewer.
    bool screenPlanePoint(int x, int y, TVec3d& out);
    void beginPan(int x, int y, bool screenPlane);
    void continuePan(int x, int y);
    bool wheelZoom(const TInputState& input, bool plain);
    bool keyZoom(bool in, bool slow);
    bool keyPan(int dx, int dy, bool grid);
    void panFrom(const TVec3d& base, int dx, int dy);
    bool fitModel(bool keep);
    bool centreOnSelection();

    // ---- editing ----
    // The edit plane point under the stored pointer position; the locks keep
    // the work position's component of that plane axis.
    bool getGridPoint(TVec3d& out, bool lockFirst, bool lockSecond, bool toWorld);
    // The same under the canvas point (x, y).
    bool getGridPointAt(int x, int y, TVec3d& out, bool lockFirst, bool lockSecond, bool toWorld);
    // Step counts (first axis, second axis, normal) of a keyboard move.
    bool keyMoveDir(int direction, bool negative, bool plain, int counts[3]);
    // The pin's orientation; true when the flipped form was taken.
    bool getPinOri(TMatrix& out);
    // Where the pin stands: the selection position with the pin orientation.
    bool getPinPlacement(TMatrix& out, bool& flipped);
    // The pick ray under a canvas position.
    bool makePickRay(int x, int y, TPickRay& ray);
    // The session's rotation stepping: step angle, freq and whether
    // rotations snap to it.
    void getRotateStepping(double& angle, int& freq, bool& snap) const;
    // The selection's area on screen and its centre, in view pixels.
    void getSelScreenArea(TRect& area, int& cx, int& cy);
    bool selHasCustomCentre() const;
    // How often the model was drawn; widgets that follow the model on screen
    // rebuild when it moved on.
    int getRenderCount() const { return renderCount; }
    // Canvas pixels to pixels of the view.
    void toViewPixels(int canvasX, int canvasY, int& x, int& y) const;
    // The widget the view shows: the pin in perspective, the rectangle
    // otherwise.
    TEditWidget* getWidget() const;
    // Stores the pointer position of an event.
    void trackPointer(const TInputState& input);

    // ---- the editing helpers and their drags (edit_view_widget_drag.cpp) ----
    // Whether the pin (perspective) or the rectangle (orthographic) is drawn
    // and picked: the session wants it, its main selected line has a
    // placement it may change, no pick or only a helper drag runs, and the
    // session is in an edit mode. The pin hides during a region selection.
    bool pinShown() const;
    bool rectShown() const;
    bool helperShown() const { return perspective ? pinShown() : rectShown(); }
    // A rotation of the pin's disc by degrees, measured in pin space about
    // the pin's head (-Y), as the world transform about the pin's axis
    // through where the pin stands.
    static TMatrix pinDiscRotation(const TMatrix& pinPlacement, double degrees);
    // A right-handed rotation by degrees about the axis through the centre.
    static TMatrix rotationAbout(const TVec3d& centre, const TVec3d& axis, double degrees);
    // The grid's world orientation, or the identity without a session.
    static TMatrix gridOri(const TEditManagerSession* session);
    // The rectangle's rotation: its angle grows counter-clockwise on screen,
    // so the selection turns about the edit plane's normal, taken toward the
    // viewer, through the selection position.
    bool rectRotation(double degrees, TMatrix& out);
    // Ends the pin's or rectangle's drag on the left button's release: a
    // move or centre move goes where the drag showed it, a rotation turns
    // the selection by the angle shown; each is one undo step.
    void finishWidgetDrag();
    // The move the selection is dragged by: the floating lines' placement,
    // or where the pin's move drag has it go; false when the view drags no
    // selection.
    bool draggedSelectionMove(TMatrix& move) const;
    // Lets a path or spring edited in the session follow the selection this
    // view drags.
    void showDragInGeneratedPart();
    // Ends the pin's or rectangle's drag without changing the model (the
    // model changes only on the release); false when none runs.
    bool cancelWidgetDrag();
    // Whether this view draws a running rotation of its pin or rectangle:
    // only the active edit window's view runs it.
    bool showsWidgetRotation() const;
    // While a centre drag runs, the session's selection grid takes its target
    // as the plane position, where the rectangle draws the centre.
    void showCentreDrag();
    // The axis (grid-local) and signed angle of a placement rotation about
    // axis i by angle, reversed by flip: with "mapKeyRotate2Screen" the grid
    // axis that shows as screen axis i, else grid axis i.
    void keyRotateAxis(int axis, bool flip, double angle, TVec3d& outAxis, double& outAngle);

    // ---- members other subsystems ask (edit_view_widget_drag.cpp) ----
    bool is3D() const { return perspective; }
    // The view's camera as a camera record.
    virtual TCameraDef getCamera();
    // The unit normal of the edit plane, grid-local or in model coordinates.
    void getEditPlaneNormal(TVec3d& out, bool gridLocal) const;
    // Turns the view to the orientation; a 2D view only with force, which
    // makes it 3D first. False when nothing happened.
    bool setViewRotation(const TMatrix& ori, bool force);
    // The edit plane for scripts: refused while a pick runs.
    bool setEditPlaneIfIdle(int plane, bool refresh);

    // ---- input ----
    // A pointer event of the edit window: drags of the camera, the region
    // selection, the wheel, and what the session's hot objects do not take.
    void mouseInput(TInputState& input);
    // A key event of the edit window. The view's own keys come first:
    // Escape ends a running region selection, camera drag or drag of the
    // pin or rectangle. Then the
    // command lists, the first that takes the key ending the search: the
    // placement list while a placement floats, the pin key list of the
    // keyboard edit mode, the view list and the session commands.
    void keyInput(TInputEvent& event);
    void pointerEnter(TInputState& input);
    // The menu of a right click at the canvas position: an information box's
    // there, else the menu of the session's interaction mode.
    TMenuItem* getContextMenu(int x, int y);
    // The pointer left the view: nothing of it is hot any more (the part
    // under the pointer loses its highlight), and the view is redrawn.
    void pointerLeave();
    // Ends a running region selection without applying it.
    void cancelInteraction();
    // The window shows another view now: running drags end.
    void deactivate();
    // Starts rotating or panning the camera when the buttons and keys held
    // ask for it; true when a drag started.
    bool beginCameraDrag(const TInputState& input);
    // What lies under the pointer: an active information box, the pin or
    // rectangle part (widgetHotId), else the model line (hotLinePath); true
    // when that changed.
    bool updateHot(const TInputState& input);
    // Whether the ray's nearest hit is the figure of a snap meta.
    bool snapFigureHit(const TPickRay& ray) const;
    // A press on the part of the pin or rectangle under the pointer; true
    // when it started something.
    bool pressWidget(const TInputState& input);
    // The drag target of the session's pick mode from the pointer.
    void updateGridFromDrag();
    // With part snapping on, the selection moved in the whole edit plane
    // (a drag on one of its parts or the pin's centre) goes onto a part it
    // meets, as one dragged in from the source window does: the target and
    // snappedMove then come from the snap. point: the plane point under the pointer.
    void snapWidgetMove(const TVec3d& point);
    // The drag target of the placing picks (the work part, floating copies
    // and pasted lines, the dragged selection): stored with the session, the
    // work part's at the work placement.
    void updatePlacementTarget();
    // A click in a placing pick: the work part goes in (pick 2), floating
    // copies or pasted lines land (picks 7 and 9), each one step of the
    // history. False in other picks.
    bool finishPlacementClick();
    // A part dragged from another window was released over the view: the
    // part being placed goes in (pick 1), one step of the history. False in
    // other picks.
    bool dropWorkPart(TInputState& input);
    // A part dragged from another window came over the view: it becomes the
    // work part, placed at the pointer while editing is allowed.
    void takeDraggedPart();
    // The session's selection dragged out of the source window came over the
    // view: while its main line has a placement the view takes the drag, and
    // the lines follow the pointer on the grid from where they stand.
    void takeDraggedLines();
    // The pointer took the dragged lines out of the view again: they are
    // shown where they stand until another window takes them.
    void handBackDraggedLines();
    // The dragged selection the view took was released over it: the lines
    // move where the pointer put them, one step of the history. False when
    // the view holds no such drag or has no place under the pointer.
    bool dropDraggedLines(TInputState& input);
    // What the frame shows of a placement: the floating lines moved to the
    // drag target; the helper that draws the work part being inserted at its
    // placement, null when none is.
    TLDSubFileRenderHelper* preparePlacementPreview();
    // Draws the work part being inserted after the model.
    void drawPlacementPreview(TLDSubFileRenderHelper& preview, bool& another);
    // Drags of the selection, its centre and its rotation; true when started.
    bool beginCenterDrag(bool tellUser);
    bool beginRotateDrag();
    // Grabs the selection at the canvas point (x, y), then follows the pointer.
    void beginPinDrag(int grabX, int grabY);
    // The mouse resizes the pin's stick from now until the next click: in a
    // perspective view showing the pin, with a placed main line selected, no
    // pick or a pin drag running and the session in an edit mode.
    bool startPinResize();
    // The grid moves to the first selected item's position and turns so that
    // the edit plane holds the first three items; the dead axis stays the
    // plane's normal. False with fewer than three positions or when they lie
    // on one line.
    bool selInfoSetOri();
    // Keyboard editing by grid steps; true when something changed.
    bool keyMoveSel(const int counts[3]);
    bool keyMoveCentre(const int counts[3]);
    bool keyRotateSel(int count);

    // ---- drawing ----
    // Draws one frame; another is set when parts of the scene are not ready.
    void render(bool& another);
    // A data sub-file's session shows its picture, fitted with its aspect
    // inside a margin, and the window's frame.
    void renderDataImage();
    // Drops what the view keeps of the graphics context.
    void releaseGL();
    // Loads the projection and model-view into OpenGL, placing the light
    // first in eye space so that it follows the camera; while the session's
    // animation plays with lights of its own, those light the model instead.
    void loadMatrices();
    // The light that follows the camera, placed under the identity model-view.
    void placeHeadLight();
    // The session's current animation while it plays in animation mode with
    // lights; null otherwise.
    const TAnimation* litAnimation() const;
    // The animation's lights that are on, as GL lights from 0 up to the
    // render manager's limit; light 0 off when none is on.
    void applyAniLights(const TAnimation& animation);
    // After the model: the light that follows the camera again, for the
    // overlays and the next view.
    void restoreDefaultLight();
    // GL lights the animation's lights took this frame; -1 while the default
    // light follows the camera.
    int aniLightsUsed = -1;
    // Whether this frame draws the selection grid, by the session's wish.
    bool selGridShown(bool withSelection) const;
    void drawSelGrid();
    // Rebuilds the selection information when it is marked dirty; its
    // labels become the selection boxes.
    void renderSelInfo();
    // The text box shows the angle of a running rotation drag at the
    // pointer (in the active edit window's view only), else the result of a
    // finished benchmark in the top left corner; hidden otherwise.
    void fillTextBox();
    // In a perspective view: the camera turns once about Y over the next
    // frames while their times are taken; false in an orthographic view.
    bool startBenchmark();
    // Shows, places and fills the part information panel, or hides it: only
    // the active edit window's view shows it, in an edit mode, as the
    // session's option asks. A selection change may move it to the pointer
    // or the selection; the change (null for none) and the notification's
    // channel say whether it stays.
    void updateInfoPanel(int channel, const TSelectionChangeEvent* change);

    // Starts moving the selection with the pointer when the session allows an
    // edit now (pick mode 4), grabbed at the state's position; true when the
    // drag started. tellUser goes to the session's edit check.
    virtual bool beginMoveDrag(TInputState& state, bool tellUser);
    // Asks the edit window for a redraw.
    void requestRedraw();
    // Posts a view event with the view on the channel.
    void postViewEvent(int channel);
    // The keyboard edit mode (and the pin's head); false when unchanged.
    bool setKbEditMode(int mode);

    TEditWin* editWin;                // not owned
    TEditManagerSession* session;     // not owned
    bool perspective = true;
    bool refitPending = false;
    // The step rotation waits for the session's first complete picture.
    bool stepRotPending = true;
    bool firstRenderPending = true;
    // Draws the session's sub-file; none without one.
    std::unique_ptr<TLDSubFileRenderHelper> renderHelper;
    // The eye depth beyond which edges are left out (negative; 0 keeps them
    // all, as orthographic views do): the library's distance for the
    // viewport's width.
    int edgeMaxVisDist = 0;
    // The picture of a data sub-file's session, fetched again whenever the
    // library released textures since (its counter differs from the stamp).
    std::shared_ptr<TGLTexture> dataTexture;
    int dataTextureStamp = -1;
    // The eye depth range kept between set-ups: the near side and the far side.
    double nearCache;
    double farCache;
    int selInfoFlags = defaultSelInfoFlags;
    // The compass in the lower left corner; it takes the pointer first.
    std::unique_ptr<TEditCompass> compass;
    // Whether the compass is drawn and offered the pointer: switched on, and
    // in animation mode only when the session asks for it.
    bool compassShown() const;
    // The measurement of the selection, rebuilt at a render while marked dirty.
    TSelInfo selInfo;
    int pointerX = 0;           // canvas pixels, y from the bottom
    int pointerY = 0;
    int pointerWinX = 0;        // view pixels, y from the top
    int pointerWinY = 0;
    bool pointerInside = false;
    double horFOV = -1.0;       // below 0 the edit manager's setting
    std::unique_ptr<TRotCtrl> rotCtrl;
    // The view's own camera while an animation camera drives the view.
    std::unique_ptr<TSavedCamera> savedCamera;
    int kbEditMode = 0;         // TKbEditMode
    int dragState = vdsIdle;    // TViewDragState
    // The text box, part information panel and selection boxes over the picture.
    std::unique_ptr<TViewInfoBoxes> infoBoxes;
    std::unique_ptr<TEditingPin> pin;
    std::unique_ptr<TEditRect> rect;
    int editPlane = epXZ;       // TEditPlane
    bool autoEditPlane = true;
    bool partSnapping = false;
    bool useStepRot = false;
    bool compassEnabled = true;
    bool showExportFrame = false;
    int perRotCtrlKind = rckBall;   // TPerRotCtrlKind
    TVec3d dragOffset;
    // The drag offset in force: none while part snapping places the floating
    // object, whose snapped place is used as found.
    TVec3d getDragOffset() const;
    // The drag plane's distance from the work position along the plane normal.
    double dragPlaneOffset = 0.0;
    std::unique_ptr<TRegionSelect> rectSelect;
    TExportFrame exportFrame;
    // The pan drag: the grabbed point and whether the grab is on the screen
    // plane (else the edit plane).
    TVec3d panGrab;
    bool panScreenPlane = true;
    TMatrix orthoOri[editPlaneCount];
    TMatrix orthoMatrix;
    bool orthoOriPending[editPlaneCount] = {true, true, true};
    // The zoom size last used per projection kind; below 0 none yet.
    double zoomSizeByProjection[projectionKindCount] = {-1.0, -1.0};
    std::unique_ptr<TViewBenchmark> benchmark;
    double size = defaultSize;
    // The model-view matrix of the last set-up (also in the view transform).
    TMatrix modelView;
    // Where the light comes from, in eye space (towards the light, w = 0):
    // up and right of the eye, on the viewer's side, so that a face seen
    // straight on keeps its colour rather than taking the full highlight of
    // a light that shines along the view.
    float lightDirection[3] = {0.5f, 0.5f, 1.0f};
    double eyeOffset = 0.0;
    // The pin or rectangle part under the pointer (0 none), the model line
    // under it, and whether the pin's tip is being dragged to a new length.
    int widgetHotId = 0;
    TGrowArray<TLDLine*> hotLinePath;
    bool lengthDrag = false;
    // Where the running drag puts the selection (grid-local).
    TVec3d dragTarget;
    bool hasDragTarget = false;
    // 0 not yet, 1 from the stored state, 2 from another view, 3 applied by
    // the edit manager.
    int settingsState = 0;
    // Where placed objects go; the view's snap search is its snap step.
    TDragTargetFinder dragTargetFinder;
    // The drag target came from a snap, not from the grid.
    bool snapped = false;
    // The world transform a snapped move drag gives the selection.
    TMatrix snappedMove;
    // While a move drag asks for a snap: the world offset from the grabbed
    // point to the selection's position, by which the snap search's pointer
    // ray is moved so that it runs through the selection's position as it
    // does in a placement. Zero otherwise.
    TVec3d snapGrabShift;
    // Draws the work part while it is being inserted.
    std::unique_ptr<TLDSubFileRenderHelper> insertHelper;
    // The render helper draws the floating lines moved for a placement.
    bool previewMovesLines = false;
    // The selection dragged in from the source window follows the pointer here.
    bool holdsDraggedLines = false;

private:
    // Camera and compass are out of date; a redraw follows.
    void markCameraChanged();
    // The parts of saveRestoreCamera.
    void saveOwnCamera();
    void keepAniCameraOnRestore();
    void restoreSavedCamera();
    bool partInfoWanted(TLDLine* mainLine) const;
    // At the pointer when asked and inside the view, else at the selection.
    void placePartInfo(bool atPointer);
    // Refills the part information panel when it is shown.
    void refreshInfoPanel(int channel);
    // One selection box per label of the selection information; the boxes
    // beyond them go.
    void fillSelBoxes();
    // The look-at point moved so that the shift (eye space) happens on screen.
    void shiftInEye(const TVec3d& shift);
    // The edited sub-file's box in eye space (after the matrix); false when
    // the sub-file has none.
    bool eyeDepthRange(const TMatrix& m, double& zLow, double& zHigh);
    // The active box under the pointer becomes the session's hot object
    // (changed: it was not yet); false when there is none.
    bool hotInfoBox(const TInputState& input, bool& changed);
    // While an interactive animation redirects the pointer onto its plane:
    // the point met is handed to it, and the model is not picked.
    bool redirectsToPlane(const TInputState& input);
    // Subscribes to the hub channels onEvent follows.
    void subscribeEvents();
    void onSelectionChanged(const TSelectionChangeEvent* change);
    void onSessionEvent(int channel);
    void onOtherEvent(TEvent* event);
    // The widget part or model line under the pointer becomes the session's
    // hot object (a line's pointer handler then takes the presses on it);
    // nothing clears it.
    void handHotToSession(int hitId);
    // The widget part under the pointer becomes (or stays) the session's hot
    // object.
    void handWidgetToSession();
    // A widget part of this view that is the session's hot object stops being
    // hot.
    void dropWidgetHotObj();
    // Ends the region selection, applying it when asked.
    void endRegion(bool apply);
    // Offers a key to the command lists in the order keyInput gives.
    void offerKeyToCommands(TInputEvent& event);
    int renderCount = 0;
};

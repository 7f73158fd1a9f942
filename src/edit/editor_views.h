#pragma once
// TEditorViews: what the editor asks of the views above it. The editor keeps
// the lists of its edit and source windows and hot objects keep the view they
// lie in, as pointers it does not follow itself: it asks here to redraw a
// window or a view, for a window's current view and a view's session, edit
// plane, settings text, orientation, transform and move drag, to make, close
// and announce source windows, and to be given the views' command lists and
// window makers when it is built. The views implement it and install their
// implementation at start-up; the editor reaches it only through current(),
// which answers null while there are no views (an editor on its own, as in
// its tests), and then answers as an editor without windows.
class TCameraDef;
class TEditManager;
class TEditManagerSession;
class TEditView;
class TEditWin;
class TGLViewTransform;
class TMatrix;
class TSrcWin;
class TWideString;
struct TInputState;

class TEditorViews {
public:
    virtual ~TEditorViews() = default;

    // The installed implementation; null while there is none.
    static TEditorViews* current();
    // The views install their implementation (null: none). The one slot of
    // the process is how the editor, below the views, reaches them.
    static void install(TEditorViews* views);

    // ---- A new editor ----
    // Gives the editor the views' command lists it keeps and, when envMan
    // exists, envMan the makers of the session panel and of the layout's
    // source windows.
    virtual void equipEditor(TEditManager& editor) = 0;

    // ---- Edit windows ----
    virtual void redraw(TEditWin* win) = 0;
    // The view the window shows; null when it shows none.
    virtual TEditView* currentView(const TEditWin* win) const = 0;

    // ---- Editing views ----
    virtual TEditManagerSession* sessionOf(const TEditView* view) const = 0;
    // The plane the view edits in (TEditPlane).
    virtual int editPlaneOf(const TEditView* view) const = 0;
    // A script asks for another edit plane; the view refuses while a pick runs.
    virtual void scriptEditPlane(TEditView* view, int plane) = 0;
    // Reads (load) or writes the view's settings text.
    virtual void viewStateIO(TEditView* view, TWideString& text, bool load) = 0;
    // The view's orientation, or its inverse.
    virtual void getViewOri(TEditView* view, TMatrix& out, bool inverse) = 0;
    // Whether the view shows a 3D projection; views that cannot tell answer false.
    virtual bool is3DView(const TEditView*) const { return false; }
    // Turns the view to the orientation, a 2D view becoming 3D first; false
    // when the view cannot be turned.
    virtual bool turnView(TEditView*, const TMatrix&) { return false; }
    virtual const TGLViewTransform& viewTransformOf(const TEditView* view) const = 0;
    // Starts dragging the selection in the view, grabbed at the state's
    // position; false when no drag starts.
    virtual bool beginMoveDrag(TEditView* view, TInputState& state, bool tellUser) = 0;
    virtual void redrawView(TEditView* view) = 0;
    // The view takes the camera; false when it refuses it.
    virtual bool applyCamera(TEditView* view, TCameraDef& camera) = 0;
    // The camera the view shows now.
    virtual void storeCamera(TEditView* view, TCameraDef& camera) = 0;
    // Every view of the window gets back the camera it had before an
    // animation's, and redraws.
    virtual void restoreCameras(TEditWin* win) = 0;

    // ---- Source windows ----
    // A new source window among envMan's windows; a floating one moves its
    // bottom edge to the pointer when asked. Null without envMan.
    virtual TSrcWin* addSrcWin(bool docked, bool moveToMouse) = 0;
    // Closes the window; false when it stays open.
    virtual bool closeSrcWin(TSrcWin* win) = 0;
    // Announces on the hub that the active source window changed.
    virtual void announceActiveSrcWin(TSrcWin* before, TSrcWin* after) = 0;
};

#pragma once
// TEnvManager: the application shell's runner of modal dialogs and message boxes,
// and the keeper of the OpenGL-drawn windows inside the canvas.
// The GUI shell derives from it and shows the real dialogs; each runner answers
// true when its dialog was closed with the accept button. The base shows nothing
// and answers false, as if every dialog had been cancelled.
//
// The window list owns every open window in drawing order (later windows lie
// above earlier ones, grouped by layer). A closed window leaves the list at
// once but is destroyed only at the next idle tick, so the handler that
// closed it may still use it.
#include <functional>
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/rect.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TAction;
class TActionList;
class TCopyPasteOptions;
class TEditManagerSession;
class TFileCleanupTemplate;
class TGLDockWin;
class TGLWin;
class TIniFile;
struct TInputEvent;
struct TInputState;
class TGLCanvas;
class TProgressDlg;
struct TShadowCleanupOptions;
class TLDLine;
class TLDSearchPathList;

class TEnvManager : public TEventListener {
public:
    // Listens to the idle tick, which destroys closed windows and redraws
    // the queued ones.
    TEnvManager();
    TEnvManager(const TEnvManager&) = delete;
    TEnvManager& operator=(const TEnvManager&) = delete;
    ~TEnvManager() override;

    void onEvent(TEvent* event) override;

    // Adds or removes a path on the file monitor; adding a path that does not
    // exist warns only with warnWhenMissing. The base watches nothing.
    virtual void watchPath(const TWideString& path, bool add, bool warnWhenMissing);
    // Flags the windows of one layer (-1: all) for redraw and invalidates the canvas.
    virtual void refresh(int layer);
    // Asks the canvas for a paint; nothing happens while there is no canvas.
    virtual void invalidateCanvas();
    // Makes the canvas's GL context current; false without a canvas or when
    // the toolkit refuses.
    virtual bool makeGLContextCurrent();
    // The standard message box (title "Message" when empty).
    virtual void runMessage(const TWideString& text, const TWideString& title);
    // One of the notices the user may switch off (8 to 10: content loaded
    // from a zipped location); the base shows its text as a message titled
    // "Notice".
    virtual void runNagMsg(int notice);
    // A yes/no question; 3 yes, 2 no, 1 ok, 4 cancel, 0 anything else.
    static constexpr int answerYes = 3;
    virtual int runConfirm(const TWideString& title, const TWideString& question);
    // The folder picker with the message, opened at startFolder; on accept the
    // chosen folder (with a trailing "/") goes to folder.
    virtual bool runFolderDialog(const TWideString& message, const TWideString& startFolder, TWideString& folder);
    // The pick-one list (title "Choice" when empty); on accept choice gets the
    // index of the picked item.
    virtual bool runChoiceDialog(const TWideString& message, const TWideString& title, const TWideStringList& items,
                                 int& choice);
    // The shadow library clean-up dialog on the options; true when started.
    virtual bool runShadowCleanupDlg(TShadowCleanupOptions& options);
    // The file clean-up dialog on the options; true when accepted.
    virtual bool runFileCleanupDlg(TFileCleanupTemplate& options);
    // A list window of the messages (objects: sub-files or none) with the
    // title; modal runs it and answers whether it was accepted, otherwise it
    // stays open and the answer is true. Picking a message hands its object
    // to pick. The base shows nothing and answers false.
    virtual bool showMessageList(const TWideStringList& messages, const TWideString& title, bool modal,
                                 const std::function<void(void*)>& pick);
    // A new progress dialog, owned by the caller; the base one shows nothing.
    virtual TProgressDlg* createProgressDlg();
    // The read-only text view with one row per line.
    virtual void runTextView(const TWideStringList& lines, const TWideString& caption);
    // The generic meta line property dialog with the given title.
    virtual bool runMetaPropsDlg(TLDLine* line, TEditManagerSession* session, const TWideString& title);
    // The per-kind property dialogs.
    virtual bool runThemePropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runCategoryPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runAuthorPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runLicensePropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runHistoryPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runPreviewPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runKeywordsPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runStepPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runCommentPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runBufExchgPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runColourPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runAvatarPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runGeoLinePropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runRefPropsDlg(TLDLine* line, TEditManagerSession* session);
    // The TEXMAP dialog applies its result through TLDTexMapMetaLine::setProps.
    virtual bool runTexMapPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runMirrorInfoPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runHintsPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runMarkerPropsDlg(TLDLine* line, TEditManagerSession* session);

    // ---- Actions and the library settings dialogs ----
    // Enters the action under its name (add) or takes out its entry.
    void registerAction(TAction* action, bool add);
    // The action registered under the name (ignoring case), or null.
    TAction* findAction(const TWideString& name) const;
    // The first hit of the registered lists in registration order, or null.
    TAction* findActionById(int id) const;
    // The dialogs edit the caller's copy and answer true when closed with OK.
    // The LDraw configuration (colour definition) file entries.
    virtual bool runConfigFilesDlg(TWideStringList& entries);
    // The user template folders.
    virtual bool runTemplateLocsDlg(TWideStringList& locations);
    // The library search locations.
    virtual bool runSearchPathsDlg(TLDSearchPathList& searchPaths);
    // The copy and paste options; mode 0 settings, 1 paste, 2 copy.
    virtual bool runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode);

    // ---- The OpenGL-drawn windows ----
    // Takes the window above the others of its layer, fits its rect into the
    // canvas and answers it (null for null). A docked panel joins the docking layout.
    TGLWin* addWindow(std::unique_ptr<TGLWin> win);
    // Draws the windows in list order (redrawAll: the back buffer keeps
    // nothing, so every window is drawn), then clears their redraw and change
    // flags. Closing windows are skipped.
    virtual void drawWindows(bool redrawAll);
    // A window was flagged for redraw: the canvas is invalidated and, while
    // frames keep their pixels, the windows above that overlap it are
    // flagged too (they would be painted over).
    void winRedrawFlagged(TGLWin* win);
    // Puts the window on the list redrawn at the next idle tick, once.
    void queueWinRedraw(TGLWin* win);
    // Takes a closing window out of the list and queues it for destruction at
    // the next idle tick; flags the windows it uncovers, releases its GL
    // objects and forgets it as active, hot or dragged window.
    void closeWin(TGLWin* win);
    // Destroys the windows closed since the last tick, then redraws the queued ones.
    void idleTick();
    // A window's rect is about to change (not silently): while frames keep
    // their pixels the windows below the old area are flagged for redraw.
    void winRectChanging(TGLWin* win, const TRect& oldRect, const TRect& newRect);
    // A window's rect changed: the canvas is invalidated and, while frames
    // keep their pixels, the windows above the new area are flagged.
    void winRectChanged(TGLWin* win, const TRect& oldRect, const TRect& newRect);
    // Puts a panel into the docking layout.
    void dockPanel(TGLDockWin* panel);
    // Takes a panel out of the docking layout and lays the rest out.
    void undockPanel(TGLDockWin* panel);
    // Fits a rect into the canvas (smaller when larger than the canvas);
    // nothing while the canvas size is unknown.
    void clampToCanvas(TRect& r) const;
    // The canvas got a new size: every window hears of it.
    void setCanvasSize(int width, int height);
    // Starts dragging a panel by its title bar, grabbed at (grabX, grabY) of
    // the frame (y from its top edge). Refused while docking is locked and
    // the panel is docked, and for a closing panel.
    bool startPanelDrag(TGLDockWin* panel, int grabX, int grabY);
    // Moves the dragged panel so that its grab point lies under the pointer
    // at (x, y) in canvas pixels; false when no panel is dragged.
    bool dragPanelTo(int x, int y);
    void endPanelDrag();
    // Deletes every window's GL objects (the render manager's shutdown).
    virtual void releaseWindowsGL();
    // Numbers the persistent windows from 0 in list order; -1 for the others.
    void assignPersistentIndices();
    // Reads (load) or writes each persistent window's settings in its own
    // group of the settings file; a window without a group keeps its values.
    void windowsCfgIO(TIniFile& cfg, bool load);
    // Makes a window the active one; it hears of it when it changed.
    void setActiveWin(TGLWin* win);
    // The pointer moved onto another window (or none): the old one hears that
    // the pointer left, the new one that it entered.
    void setHotWin(TGLWin* win, TInputState& event);

    std::vector<std::unique_ptr<TGLWin>> windows;        // drawing order
    std::vector<std::unique_ptr<TGLWin>> closedWindows;  // destroyed at the next idle tick
    std::vector<TGLWin*> redrawQueue;                    // redrawn at the next idle tick
    // The docked panels. The docking layout tree is not built yet: docked
    // panels keep the rects they were given.
    std::vector<TGLDockWin*> dockedPanels;
    TGLWin* activeWin = nullptr;
    TGLWin* hotWin = nullptr;            // the window under the pointer
    TGLDockWin* dragPanel = nullptr;
    int dragGrabX = 0;
    int dragGrabY = 0;
    bool dockingLocked = false;
    int canvasWidth = 0;                 // 0 while unknown
    int canvasHeight = 0;
    int mouseX = 0;                      // last pointer position, canvas pixels
    int mouseY = 0;
    // Whether the last frame was drawn keeping the pixels of the windows it
    // did not redraw (the frame buffer method).
    bool framesKeepPixels = false;

    // The registered action lists in registration order (not owned) and the
    // registered actions by name, case-insensitive, each entry's object the action.
    TGrowArray<TActionList*> actionLists;
    TWideStringList actionRegistry{true, true, true};

    // The one OpenGL canvas, set by the canvas while its context exists (not owned).
    TGLCanvas* glCanvas = nullptr;
    // Hot tracking of the source windows.
    bool srcWinHotTracking = true;

    // ---- Main frame and canvas ----
    // The settings the main frame and the canvas follow.
    bool useAbsFileNameInTitleBar = false;  // the title shows the current file's full path
    bool hideMainTitleBar = false;          // the main frame has no caption bar
    bool smallHintFont = false;             // the status hint uses the default font size and wraps
    bool fireHotKeyOnUp = false;            // hot keys fire on key release (read when the canvas is made)
    // Nesting depth of pointer and key routing; while above 0 the canvas
    // drops pointer input and holds its pending move back.
    int inputDepth = 0;
    // The canvas hands over each pointer record it delivers (a button or
    // wheel event at once, the coalesced move on the input timer) and each
    // key record. The base keeps the pointer position only.
    virtual void onMouse(TInputState& state);
    virtual void onKey(TInputEvent& event);
    // Whether the main frame may close; the base lets it.
    virtual bool queryClose();
    // Names dropped on the canvas (isDrop) or named on the command line;
    // false for an empty list. The base takes none.
    virtual bool dropFiles(const TWideStringList& names, bool isDrop);
    // The main frame's 100 ms tick: the library manager takes in its
    // workers' results and, when there were any, the canvas is redrawn.
    virtual void onBackgroundTick();

private:
    // While frames keep their pixels: flags the windows above that overlap
    // the window, and those above that overlap them in turn.
    void flagWindowsAbove(TGLWin* win);
};

// The process-wide GUI facade; null while none exists (nothing is shown then).
extern TEnvManager* envMan;

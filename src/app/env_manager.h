#pragma once
// TEnvManager: the application shell's runner of modal dialogs and message boxes,
// and the keeper of the OpenGL-drawn windows inside the canvas.
// The GUI shell derives from it and shows the real dialogs; each runner answers
// true when its dialog was closed with the accept button. The base shows nothing
// and answers false, as if every dialog had been cancelled.
//
// The window list owns every open window in drawing order (later windows lie
// above earlier ones, grouped by layer). A closed window leaves the list at
// once but is destroyed only at the next idle tick or paint outside input
// routing, so the handler that closed it may still use it.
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
class TSessionHost;
class TProgressDlg;
struct TShadowCleanupOptions;
class TLDLine;
class TLDSearchPathList;

class TEnvManager : public TEventListener {
public:
    // Listens to the idle tick (start-up completion, closed windows, queued
    // redraws), the GUI theme, the render settings and application activation.
    TEnvManager();
    TEnvManager(const TEnvManager&) = delete;
    TEnvManager& operator=(const TEnvManager&) = delete;
    ~TEnvManager() override;

    void onEvent(TEvent* event) override;

    // Adds or removes a path on the file monitor; adding a path that does not
    // exist warns only with warnWhenMissing. The base watches nothing.
    virtual void watchPath(const TWideString& path, bool add, bool warnWhenMissing);
    // After a global change: the windows of one layer (-1: all) are drawn
    // again; nothing without a canvas.
    virtual void refresh(int layer);
    // Asks the canvas for a paint; nothing happens while there is no canvas.
    virtual void invalidateCanvas();
    // Makes the canvas's GL context current; false without a canvas or when
    // the toolkit refuses.
    virtual bool makeGLCurrent();
    // The standard message box (title "Message" when empty).
    virtual void runMessage(const TWideString& text, const TWideString& title);
    // One of the notices the user may switch off (notices.h); the base shows
    // the text of a note as a message titled "Notice".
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

    // ---- The GL window manager ----
    // Window list: every open window in drawing order, grouped by layer from
    // the bottom (docked panels) to the top (menus); a higher layer is drawn
    // later and hit first.
    // Takes the window above the others of its layer, fits its rect into the
    // canvas, flags the windows above that it overlaps and asks for a paint;
    // answers the window (null for null). A docked panel joins the docking layout.
    TGLWin* addGLWin(std::unique_ptr<TGLWin> win);
    // Puts the window behind the last one (from the top) whose layer is not
    // above its own, or at the front when there is none.
    void insertGLWin(std::unique_ptr<TGLWin> win);
    // Makes the window the topmost of its layer and asks for its redraw;
    // nothing with fewer than two windows.
    void raiseGLWin(TGLWin* win);
    // Called by TGLWin::close once the window is closing: it leaves the list
    // at once but lives until destroyClosedWins, so the handler that closed
    // it may still use it. A window not in the list is only detached.
    void onWinClosed(TGLWin* win);
    // Takes the window out of the list and destroys it at once, for owners
    // that end a window themselves outside its own handlers.
    void removeGLWin(TGLWin* win);
    // The window is leaving: what it covered is drawn again, its GL objects
    // go, and envMan forgets it as start menu, active, hot or dragged window.
    void detachGLWin(TGLWin* win);
    // The idle tick: completes the start-up once the main frame is shown,
    // destroys closed windows outside input routing and redraws the queued ones.
    void onIdleTick();
    // Destroys the windows closed since the last call; windows closed by
    // their destructors wait for the next call.
    void destroyClosedWins();
    // Destroys every window, closed or open, from the top layer down. The
    // shutdown runs it after the settings are saved and before the managers
    // that the windows point into go (a menu window unregisters from the
    // menu manager in its destructor).
    void destroyAllWins();

    // Redraw bookkeeping. With the frame buffer method the canvas keeps the
    // pixels of windows that are not drawn again, so a window drawn again
    // paints over the windows above it where they overlap: they are flagged
    // too. With the basic method every frame draws every window and only the
    // paint is asked for.
    // A window's redraw flag has just been set.
    void onWinRedrawRequested(TGLWin* win);
    // Called by TGLWin::setRect (not silent) before (old rect still stored)
    // and after the new rect is stored.
    void onWinRectChanged(TGLWin* win, const TRect& oldRect, const TRect& newRect, bool before);
    // Puts the window on the list redrawn at the next idle tick, once;
    // nothing without a canvas.
    void queueRedraw(TGLWin* win);
    // Asks for a redraw of the windows above the window that overlap it.
    void invalidateOverlapped(TGLWin* win);
    // Asks for a redraw of the windows below the window that overlap it.
    void invalidateBelow(TGLWin* win);
    // Asks for a redraw of every window that overlaps the rect.
    void invalidateRect(const TRect& r);
    // Sets the redraw flag of every window of the layer (-1: all) without
    // telling anyone.
    void invalidateLayer(int layer);
    // With the frame buffer method invalidateRect, otherwise a plain paint
    // request; nothing without a canvas.
    void invalidateRectOrRepaint(const TRect& r);
    // Whether the render manager keeps the previous frame (frame buffer method).
    bool usesFrameBuffer() const;
    // Whether there is a canvas to paint into; nearly everything waits for it.
    virtual bool hasCanvas() const;

    // Drawing, inside the canvas's paint with the GL context current: closed
    // windows are destroyed first (outside input routing), then the windows
    // are painted from the bottom up and their redraw, moved and resized
    // flags cleared. redrawAll (the basic method, or a new frame buffer that
    // holds nothing yet) flags every window first. Closing windows are never
    // painted; while the edit area is zoomed docked panels are hidden.
    virtual void drawWindows(bool redrawAll);
    // Deletes every window's GL objects (theme change, render manager shutdown).
    virtual void releaseAllGL();

    // Moves a rect into the canvas without changing its size: a rect wider
    // than the canvas keeps its left edge at 0, one at least as tall keeps
    // its top edge at the top. Nothing while the canvas size is unknown.
    void clampToCanvas(TRect& r) const;
    // The canvas got a new size: every window hears of it.
    void setCanvasSize(int width, int height);

    // Start-up and the main frame.
    // The main frame is on screen: the first idle tick from now completes
    // the start-up.
    void onMainFrameShown();
    void raiseMainFrame();
    // Opens the file in an editing session, as a file named on the command line.
    void openFileByName(const TWideString& name);
    // Whether the main frame may close: not while the user cancels saving the
    // open files; otherwise a zoomed edit area is unzoomed first.
    bool queryClose();
    // The main frame's 100 ms timer: the workers' job results are collected,
    // and when there were any the windows waiting for them are redrawn.
    void onBackgroundTick();
    // Shows (on) or clears a busy message; while one is shown the pointer
    // is the wait cursor.
    void setBusyText(bool on, const TWideString& text);

    // Puts a panel into the docking layout.
    void dockPanel(TGLDockWin* panel);
    // Takes a panel out of the docking layout and lays the rest out.
    void undockPanel(TGLDockWin* panel);
    // Starts dragging a panel by its title bar, grabbed at (grabX, grabY) of
    // the frame (y from its top edge). Refused while docking is locked and
    // the panel is docked, and for a closing panel.
    bool startPanelDrag(TGLDockWin* panel, int grabX, int grabY);
    // Moves the dragged panel so that its grab point lies under the pointer
    // at (x, y) in canvas pixels; false when no panel is dragged.
    bool dragPanelTo(int x, int y);
    void endPanelDrag();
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

    // 0 until the main frame is shown, 1 until the first idle tick after
    // that, 2 once start-up is complete.
    int startPhase = 0;
    std::vector<std::unique_ptr<TGLWin>> winList;     // drawing order
    std::vector<std::unique_ptr<TGLWin>> closedWins;  // destroyed outside input routing
    std::vector<TGLWin*> redrawQueue;                 // redrawn at the next idle tick
    // The docked panels. The docking layout tree is not built yet: docked
    // panels keep the rects they were given.
    std::vector<TGLDockWin*> dockedPanels;
    TGLWin* startMenu = nullptr;         // the start menu while it is shown
    TGLWin* activeWin = nullptr;
    TGLWin* hotWin = nullptr;            // the window under the pointer
    TGLDockWin* dragPanel = nullptr;
    int dragGrabX = 0;
    int dragGrabY = 0;
    bool dockingLocked = false;
    // The edit area fills the canvas below the menu bar; docked panels are hidden.
    bool zoomEditArea = false;
    int canvasWidth = 0;                 // 0 while unknown
    int canvasHeight = 0;
    int lastMouseX = 0;                  // last routed pointer position, canvas pixels
    int lastMouseY = 0;
    // Nesting depth of pointer and key routing: no window is destroyed while
    // a handler may still run on it.
    int inputDepth = 0;
    TWideString busyText;
    // The editing sessions, reached through the interface the edit manager
    // registers (not owned); null while there is none.
    TSessionHost* sessionHost = nullptr;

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
    // The canvas hands over each pointer record it delivers (a button or
    // wheel event at once, the coalesced move on the input timer) and each
    // key record. The base keeps the pointer position only.
    virtual void onMouse(TInputState& state);
    virtual void onKey(TInputEvent& event);
    // Names dropped on the canvas (isDrop) or named on the command line;
    // false for an empty list. The base takes none.
    virtual bool dropFiles(const TWideStringList& names, bool isDrop);

private:
    // Drops every pointer envMan keeps to the window besides the lists.
    void forgetWin(const TGLWin* win);
    // Paints one window and clears its redraw, moved and resized flags.
    static void paintWin(TGLWin* win);
    // Asks each window of [from, to) of the list that overlaps the rect and
    // is not flagged yet for a redraw.
    void invalidateRange(size_t from, size_t to, const TRect& r);
};

// The process-wide GUI facade; null while none exists (nothing is shown then).
extern TEnvManager* envMan;

#pragma once
// TEnvManager: the application shell's gateway to every modal dialog and
// message box, and the keeper of the OpenGL-drawn windows inside the canvas.
// Each dialog runner answers true when its dialog was closed with the accept
// button; tests may derive and answer the runners themselves.
//
// The window list owns every open window in drawing order (later windows lie
// above earlier ones, grouped by layer). A closed window leaves the list at
// once but is destroyed only at the next idle tick or paint outside input
// routing, so the handler that closed it may still use it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/drag_object.h"
#include "app/shell/win_state.h"
#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/heap_release.h"
#include "base/progress_frame_gate.h"
#include "base/rect.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TAction;
class TActionList;
class TEditAreaOverlay;
class TEditManagerSession;
struct TItemPropsRecord;
struct TSnapMetaPropsRecord;
struct TPathPointDlgRecord;
struct TPathSkinDlgRecord;
struct TCapDlgRecord;
struct TSpringSectionDlgRecord;
struct TAnchorDlgRecord;
class TExportDlgView;
class TGlTfExportDlgRecord;
class TOpenGLExportDlgRecord;
class TPovRayExportDlgRecord;
class TTemplateExportDlgRecord;
class TGLDockWin;
class TGLWin;
class TIniFile;
struct TInputEvent;
class TManualMoveInput;
class TCopyPasteOptions;
class TShadowHeaderCfg;
class TSteppingPresets;
struct TMirrorRequest;
class TPartBinFilterTarget;
class TPartBinGroupPropsTarget;
class TMenuBarCfgTarget;
class TManualRotationInput;
class TSelCentreInput;
struct THeaderDlgRecord;
class TLDSubFile;
class TMissingDepsList;
struct TMissingFileChoice;
class TLDSearchPathList;
class TFileCleanupTemplate;
struct TShadowCleanupOptions;
class TLayoutNode;
struct TInputState;
class TGLCanvas;
class TSessionHost;
class TProgressDlg;
class TSaveNameTest;
class TFileChangeHandler;
class TFileMonitor;
class TLDLine;
class TLinePropsDlg;
class wxWindow;

class TEnvManager : public TEventListener {
public:
    // Listens to the idle tick (start-up completion, closed windows, queued
    // redraws), the GUI theme, the render settings and application activation.
    TEnvManager();
    TEnvManager(const TEnvManager&) = delete;
    TEnvManager& operator=(const TEnvManager&) = delete;
    ~TEnvManager() override;

    void onEvent(TEvent* event) override;

    // Adds or removes a folder (or a file's folder) on the file monitor;
    // adding a path that does not exist warns only with warnWhenMissing.
    // Before the monitor exists additions wait in pendingWatches.
    virtual void watchPath(const TWideString& path, bool add, bool warnWhenMissing);
    // After a global change: the windows of one layer (-1: all) are drawn
    // again; nothing without a canvas.
    virtual void refresh(int layer);
    // Asks the canvas for a paint; nothing happens while there is no canvas.
    virtual void invalidateCanvas();
    // Makes the canvas's GL context current; false without a canvas or when
    // the toolkit refuses.
    virtual bool makeGLCurrent();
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
    virtual bool runGeometryLinePropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runRefPropsDlg(TLDLine* line, TEditManagerSession* session);
    // The TEXMAP dialog applies its result through TLDTexMapMetaLine::setProps.
    virtual bool runTexMapPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runMirrorInfoPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runHintsPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runMarkerPropsDlg(TLDLine* line, TEditManagerSession* session);
    // The reference and marker dialogs are filled by the session host, which
    // runs the dialog of the record's kind (groups' too) through this; true
    // when accepted.
    virtual bool runItemPropsDlg(TItemPropsRecord& record);
    // The snap meta dialogs: the session host fills the record of the meta
    // and runs the dialog of its kind through runSnapPropsRecordDlg.
    virtual bool runSnapMetaPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runSnapPropsRecordDlg(TSnapMetaPropsRecord& record);
    // The flexible part meta dialogs: the session host fills the record of
    // the line (a path point, skin, cap or end point) and runs its dialog
    // through the forwarder of the record.
    virtual bool runFlexMetaPropsDlg(TLDLine* line, TEditManagerSession* session);
    virtual bool runPathPointPropsDlg(TPathPointDlgRecord& record);
    virtual bool runPathSkinPropsDlg(TPathSkinDlgRecord& record);
    virtual bool runCapPropsDlg(TCapDlgRecord& record);
    virtual bool runAnchorPropsDlg(TAnchorDlgRecord& record);
    virtual bool runSpringSectionPropsDlg(TSpringSectionDlgRecord& record);

    // ---- Dialog gateway: standard dialogs, notices, the modal lock ----
    // Every dialog runs under the modal lock, parented to the main frame
    // (none while there is no main frame). With scripted answers in use
    // (scripted_answers.h) the answers come from their queue and nothing is
    // shown; without a running toolkit nothing is shown and every dialog
    // answers as cancelled.
    // The modal lock: entering ends any drag; the count's return to 0 runs
    // leaveModal, which redraws every window and gives the canvas the focus.
    void enterModal();
    void leaveModal();
    // Lowers the count, running leaveModal when it reaches 0.
    void endModal();
    int modalCount = 0;

    // Answer codes of runConfirm, the button that closed the box.
    static constexpr int answerOther = 0;
    static constexpr int answerOk = 1;
    static constexpr int answerNo = 2;
    static constexpr int answerYes = 3;
    static constexpr int answerCancel = 4;
    // The message box, title "Message" when empty; true when closed with OK.
    virtual bool runMessage(const TWideString& text, const TWideString& title = TWideString(),
                            bool withCancel = false);
    // Yes and No (and Cancel when withCancel is 1), title "Confirm" when
    // empty; an answer code. shiftHeld, when given, gets whether SHIFT is
    // down as the box has closed.
    virtual int runConfirm(const TWideString& title, const TWideString& text, int withCancel = 0,
                           bool* shiftHeld = nullptr);
    // Tells the user, in one message box, of the program's own files that
    // were set aside as damaged since the last telling; nothing while another
    // dialog runs (the files are told once it has closed), before start-up
    // is complete (they are told together then) or when none was.
    void tellSetAsideFiles();
    // A text entry preset with the value, title "Input" when empty; on OK the
    // value gets the entry (a number that is not one: 0). Without a main
    // frame false at once, nothing shown.
    virtual bool runInput(TWideString& text, const TWideString& message, const TWideString& title);
    bool runInput(double& value, const TWideString& message, const TWideString& title);
    bool runInput(int& value, const TWideString& message, const TWideString& title);
    // The choice among options (descriptions: none or one per option), title
    // "Choice" when empty, preset selected; the index chosen, -1 on Cancel.
    virtual int runChoice(const TWideString& title, const TWideString& message, const TWideStringList& options,
                          const TWideStringList* descriptions = nullptr, int preset = -1);
    // "Could not open or read from / write to file "%s"." with OK.
    void showFileReadError(const TWideString& path);
    void showFileWriteError(const TWideString& path);
    // The box of fatal start-up errors, before any manager exists: no parent,
    // no modal lock.
    static void showStartupMessage(const TWideString& text);
    // The file open dialog; on OK path gets the chosen file.
    virtual bool runFileOpenDlg(const TWideString& message, const TWideString& startFolder,
                                const TWideString& filter, TWideString& path);
    // The file save dialog; each chosen name is put to the test, or, with
    // none, to a TSaveNameTest. True when a name was accepted (in path).
    virtual bool runFileSaveDlg(const TWideString& message, const TWideString& defExt, TWideString& path,
                                TSaveNameTest* test = nullptr);
    // The folder selector; the chosen folder ends with "/".
    virtual bool runFolderDlg(const TWideString& message, const TWideString& startFolder, TWideString& folder);
    // Notice id (notices.h; nagMsgNone answers yes at once). A notice
    // still shown asks the user, and with "Don't ask again" ticked is
    // switched off keeping the answer; a switched-off question answers what
    // was answered then (so a cancel stays a cancel), a note answers yes.
    virtual bool runNagMsg(int id);
    // A name without leading or trailing white space; otherwise a message
    // says so and the answer is false.
    bool checkFileName(const TWideString& name);
    // No control characters (hasControlChars; a message says so),
    // checkFileName, not empty, and, with askOverwrite, an existing file
    // only when the user agrees to overwrite it.
    bool checkSaveFileName(const TWideString& name, bool askOverwrite = true);
    // A list window of the messages (objects: whatever the caller picks) with
    // the title; modal runs it and answers whether it was accepted, otherwise
    // it stays open and the answer is true. A double click hands the row's
    // object to pick.
    virtual bool runListDlg(const TWideStringList& messages, const TWideString& title, bool modal,
                            const std::function<void(void*)>& pick);
    // The "File reload" dialog over the pending change handlers; false when
    // one is already open. The decision is left in the handlers' flags.
    virtual bool runFileReloadDlg(const std::vector<TFileChangeHandler*>& pending);
    // A new progress dialog, owned by the caller.
    virtual TProgressDlg* createProgressDlg();
    // The read-only text viewer (TTextViewDlg) with one row per line, left
    // open beside the main window; several can be open at once.
    virtual void runTextViewDlg(const TWideStringList& lines, const TWideString& caption);

    // ---- Actions and the library settings dialogs ----
    // Enters the action under its name (add) or takes out its entry.
    void registerAction(TAction* action, bool add);
    // The action registered under the name (ignoring case), or null.
    TAction* findAction(const TWideString& name) const;
    // The first hit of the registered lists in registration order, or null.
    TAction* findActionById(int id) const;
    // The settings dialogs of the exports, for the record; true when closed
    // with "Export". The POV-Ray dialog also takes the view it exports.
    virtual bool runOpenGLExportDlg(TOpenGLExportDlgRecord& options);
    virtual bool runPovRayExportDlg(TPovRayExportDlgRecord& options, TExportDlgView* view);
    virtual bool runColladaExportDlg(TTemplateExportDlgRecord& options);
    virtual bool runGlTfExportDlg(TGlTfExportDlgRecord& options);

    // ---- Header and missing files dialogs ----
    // Each answers true when closed with OK, and without a toolkit as
    // cancelled.
    // The header of the record's sub-file, and the shorter one of a data
    // sub-file; each hands an accepted header to the record's apply.
    virtual bool runFileHeaderDlg(THeaderDlgRecord& record);
    virtual bool runDataHeaderDlg(THeaderDlgRecord& record);
    // The missing files of a session's sub-file tree; true when the user
    // activated an entry of a file with a session, which choice then names.
    virtual bool runMissingFilesDlg(const TMissingDepsList& list, TMissingFileChoice& choice);

    // ---- Transform dialogs of the selection: manual movement, selection
    // centre and manual rotation ----
    // Each shows the input the session loaded and answers true, with the
    // input as accepted, on "Accept"; the session commits it.
    virtual bool runManualMoveDlg(TManualMoveInput& input);
    virtual bool runSelCenterDlg(TSelCentreInput& input);
    virtual bool runManualRotationDlg(TManualRotationInput& input);

    // ---- Options of the editing commands: copy and paste, mirroring,
    // moving the selection to a new sub-model, detaching sub-files ----
    // Each edits the caller's values and answers true when its dialog was
    // closed with the accept button; otherwise the values stay as they were.
    // The copy and paste options in one of TLDEnvironment's copyPasteMode
    // values (copy, paste or the standing answers).
    virtual bool runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode);
    virtual bool runMirrorOptionsDlg(TMirrorRequest& options);
    // placement: 0 relative position, 1 relative, 2 absolute.
    virtual bool runMoveSel2NewSfOptionsDlg(bool& doMPD, int& placement);
    virtual bool runSubfileDetachDlg(TWideString& folder, TWideString& prefix, bool& remove);
    // The options of the automatic shadow header generation, the licences
    // offered in its licence box.
    virtual bool runShadowHeaderCfgDlg(TShadowHeaderCfg& options, const TWideStringList& licenses);
    // The movement and rotation stepping presets; a "Default" pressed resets
    // its list of the presets also when the dialog is discarded.
    virtual bool runGridCfgDlg(TSteppingPresets& presets);
    // The display filter of a part bin level; true after "Accept".
    virtual bool runPartBinDisplayFilterDlg(TPartBinFilterTarget& filter);
    // The options of a part bin filter group; true after an "Accept" that the
    // group took without problems.
    virtual bool runPartBinGroupPropsDlg(TPartBinGroupPropsTarget& group);
    // The LDraw configuration files and the user template locations, each an
    // ordered list; true, with the list replaced, after "Accept".
    virtual bool runConfigFilesDlg(TWideStringList& files);
    virtual bool runTemplateLocsDlg(TWideStringList& folders);
    // The hot keys of every action; true after an "Accept", which gave the
    // actions their new keys and saved them.
    virtual bool runHotKeyManDlg();
    // The submenus and tool buttons of the menu bar; true after an
    // "Accept", which gave the bar the new lists.
    virtual bool runMenuBarCfgDlg(TMenuBarCfgTarget& bar);

    // ---- Library and maintenance dialogs ----
    // The library's search paths, a working copy edited in place; true after
    // an "Accept" that found the list sound.
    virtual bool runSearchPathsDlg(TLDSearchPathList& list);
    // The options of a file clean-up, with the licences its licence box
    // offers; true, with the options as accepted, after "Accept".
    virtual bool runFileCleanupDlg(TFileCleanupTemplate& options, const TWideStringList& licenses);
    // The options of a shadow library clean-up; true, with the options as
    // chosen, after "Start". unsavedChanges: open files have changes.
    virtual bool runShadowCleanupDlg(TShadowCleanupOptions& options, bool unsavedChanges);

    // ---- Hot keys, clipboard and desktop hand-off ----
    // The providers in the order a key event that no window handled is
    // offered to them; providers of higher folders register their handler.
    enum THotKeyProvider : int {
        hkpEditManager,
        hkpPartBin,
        hkpColorBin,
        hkpLibrary,
        hkpMenu,
        hkpScript,
        hkpEnvMan,
        hkpMacro,
        hkpCount
    };
    using THotKeyHandler = std::function<void(TInputEvent&)>;
    // Sets (or, with an empty handler, clears) a provider's turn; envMan's
    // own list and the library manager take theirs themselves.
    void setHotKeyHandler(int provider, THotKeyHandler handler);
    // Offers an unhandled key event to the providers in their order, stopping
    // once one handles it.
    void dispatchHotKey(TInputEvent& event);
    // The hot key file main.hkc in the configuration folder; empty without one.
    TWideString hotKeyFilePath() const;
    // Reads (load) every registered list's keys from the file or writes them
    // all to it; false, with an error line, when that fails.
    bool hotKeyFileIO(const TWideString& path, bool load);
    // The first idle tick: the keys of the file, or the defaults. A missing
    // file is written with the defaults; one that is no text is set aside
    // first (the user is told), and left as it is where it cannot be.
    void loadHotKeys();
    // Writes every registered list's keys to the hot key file; false when
    // they could not be kept there (no configuration folder, a read-only
    // installation, or the write failed).
    bool saveHotKeys();
    // Empties out and fills it, not owning, with the actions of every
    // registered list of the hot key group, ordered by their category (case
    // ignored), then by their list's registration, then by their place in it.
    void collectGroupActions(int group, TActionList& out) const;
    // The clipboard's text into out (emptied first); false when it holds no
    // text or cannot be opened.
    virtual bool getClipboardText(TWideString& out);
    // Replaces the clipboard's content by the text; skipped silently when the
    // clipboard cannot be opened.
    virtual void setClipboardText(const TWideString& text);
    virtual bool clipboardHasText();
    // Starts the desktop's default application for an existing file or
    // folder; false for a missing path or a failed start.
    bool openWithDefaultApp(const TWideString& path);
    // The same launch without the existence test.
    virtual bool openInDefaultApp(const TWideString& path);
    // Opens the folder with the desktop's handler for folders, the folder
    // being the handler's one argument and no shell involved; false for a
    // path that is no folder or a handler that could not be started, which
    // a message tells the user (and the log).
    bool openFileLocation(const TWideString& folder);
    // Starts the program of the argument list directly, without a shell;
    // false when it is not found or could not be started, failure then
    // saying why.
    virtual bool launchProgram(const std::vector<std::string>& args, std::string& failure);
    // Opens an existing file in the desktop's text editor (the application
    // for plain text), never in the file's own default application, which
    // might run a script instead of showing it. False when there is no file
    // or no editor.
    virtual bool openInTextEditor(const TWideString& path);
    // The shutdown step: the clipboard is handed to the desktop so that its
    // content outlives the program, and a missing hot key file is written.
    void flushAtShutdown();
    // envMan's own actions, owned and registered.
    std::unique_ptr<TActionList> ownActions;
    std::array<THotKeyHandler, hkpCount> hotKeyHandlers;
private:
    // The constructor's part: the own list with its actions, and the turns
    // of the providers envMan reaches itself.
    void createOwnActions();
    // Not on a read-only installation, nor without an environment.
    bool mayWriteHotKeyFile() const;
public:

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
    // With the frame buffer method invalidateRect; a paint request either
    // way; nothing without a canvas.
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
    // Whether the main frame may close: not while outside changes stay
    // pending (settleFileChanges) or the user cancels saving the open files;
    // otherwise a zoomed edit area is unzoomed first.
    bool queryClose();
    // The workers' job results are collected (as they arrive, and on the main
    // frame's timer), and when there were any the windows waiting for them
    // are redrawn, as soon as the frame gate lets them; the last results of
    // a burst of work are drawn before the call returns.
    void onBackgroundTick();
    // After the canvas drew a frame, which took frameMs: the first frame once
    // the workers are idle after a burst of results gives the heap's free
    // pages back to the system. Drawing the results frees their staging
    // copies, so the release waits for the frame.
    void afterFrame(double frameMs);
    TIdleHeapRelease heapRelease;
    TProgressFrameGate progressFrames;
    // Results were handled that the windows waiting for them have not drawn yet.
    bool resultsUnshown = false;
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
    // Shows the start menu ("Getting started") or closes it; nothing when it
    // is in that state already.
    void showStartMenu(bool show);
    // Opens a menu of the menu tree by its menu id at the pointer; false when
    // there is none. Set by the menu manager while it exists (the menus lie
    // in a folder above this one).
    std::function<bool(int menuId)> menuOpener;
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
    int lastMouseX = 0;                  // pointer position of the event routed now or last, canvas pixels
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

    // ---- Start-up and shutdown ----
    // Start-up, once main.cfg is read and the managers exist: the layout
    // trees with their windows, then the floating windows; keeps its own copy
    // of the command-line names (absolute paths).
    void init(const TWideStringList& files);
    // The first idle tick: the command-line names go to dropFiles (not as a drop).
    void openCmdLineFiles();
    // The command-line names, opened once the main window is up.
    TWideStringList cmdLineFiles;

    // ---- Command-line and dropped files, file change monitor ----
    // Made by init when useFileMon is set; null otherwise.
    std::unique_ptr<TFileMonitor> fileMonitor;
    // Folders asked to be watched before the monitor existed, in order.
    TWideStringList pendingWatches;
    // Watches the queued folders once a monitor exists; the queue empties
    // either way.
    void processPendingWatches();
    // Before the main frame closes: the changes made outside and claimed are
    // put to the user now rather than stopping the close without a word;
    // false while some stay pending (an animation or script runs, or a reload
    // dialog is open).
    bool settleFileChanges();
private:
    // The names that can be routed: names with control characters are
    // refused with a log line; a name that is no file (missing, a folder) is
    // reported to the user; true when one was.
    bool keepRoutableNames(const TWideStringList& names, TWideStringList& kept);
    // Sorts the names into LDraw names (with the unknown extensions the user
    // agreed to) and Lua names.
    void sortDroppedNames(const TWideStringList& names, TWideStringList& ldrawNames, TWideStringList& luaNames);
    // The last Lua name becomes the current sub-file's script when the user
    // agrees; true when it did.
    bool useDroppedScript(const TWideStringList& luaNames);
    // Opens the names, or with a drop onto open sessions asks whether to
    // open them or use them by reference.
    void routeLDrawNames(const TWideStringList& names, bool isDrop);
public:

    // ---- Line property dialog launchers ----
    // Whether the line's dialog can be shown: a line, its session and the
    // main frame (logged when missing).
    bool canShowLineProps(const TLDLine* line, const TEditManagerSession* session) const;
    // Under the modal lock, the page the maker builds over the main frame,
    // run and destroyed; true when it was accepted and applied.
    bool runLinePropsDlg(const std::function<TLinePropsDlg*(wxWindow*)>& make);
    // ---- Scripting console ----
    // Where the scripting console was and how large, kept between its
    // openings and in main.cfg ("scripting" group, "consoleWinState").
    static constexpr int consoleDefWidth = 600;
    static constexpr int consoleDefHeight = 300;
    TWinState consoleWinState{false, consoleDefWidth, consoleDefHeight};

    // The one OpenGL canvas, set by the canvas while its context exists (not owned).
    TGLCanvas* glCanvas = nullptr;
    // Hot tracking of the source windows.
    bool srcWinHotTracking = true;

    // ---- Main frame and canvas ----
    // The settings the main frame and the canvas follow are among the
    // "envMan" settings below (useAbsFileNameInTitleBar, hideMainTitleBar,
    // smallHintFont, fireHotKeyOnUp).
    // The canvas hands over each pointer record it delivers (a button or
    // wheel event at once, the coalesced move on the input timer) and each
    // key record. The base keeps the pointer position, and a button press
    // closes the menus that are not pinned, except the one pressed in.
    virtual void onMouse(TInputState& state);
    // The pointer left the canvas with no button held: the window it was over
    // is told it left (its hot items go dark); a drag or a routing still
    // running keeps its window.
    void pointerLeftCanvas();
    // While an interactive animation plays the canvas reports the keys its
    // script watches on both their press and their release; nothing
    // without a canvas.
    void setKeyMonitoring(bool on);
    // The modifier keys and mouse buttons held now, as a pointer record's
    // flags (its position is left as it is); all up without a canvas.
    void readHeldKeys(TInputState& out) const;
    // Closes the unpinned menus except the window pressed in (null: none is
    // spared); set by the menu manager while it exists.
    std::function<void(TGLWin* pressed)> menuPressHook;
    virtual void onKey(TInputEvent& event);
    // Names dropped on the canvas (isDrop) or named on the command line:
    // LDraw files are opened (or, dropped onto open sessions, used by
    // reference when the user says so), a Lua file becomes the current
    // sub-file's script, one PNG fills the current data sub-file. False for
    // an empty list.
    virtual bool dropFiles(const TWideStringList& names, bool isDrop);
    // ---- Layout and docking, settings and floating windows ----
    // The docked windows are placed by two layout trees: the main layout over
    // the canvas, whose edit area node is the root of the edit layout.
    // Makes a window of a layout kind (part bin, colour bin, source window)
    // docked or floating; the folder that owns the kind registers it, enters
    // the window in the window list and answers it.
    using TWinCreator = std::function<TGLWin*(bool docked)>;
    void registerWinCreator(int kind, TWinCreator creator);
    // Makes one empty edit window for a leaf of the edit area, in the window list.
    using TEditWinCreator = std::function<TGLWin*()>;
    TEditWinCreator editWinCreator;
    // The "envMan" and "source" settings back to their defaults; the zoom ends.
    void setDefaults();
    // Reads or writes the "envMan" and "source" groups; a save first writes
    // the floating windows and takes the layout texts from the trees.
    void settingsIO(TIniFile& ini, bool load);
    // Reads (and makes) or writes the floating windows and every persistent
    // window's own group.
    void unDockedWindowsIO(TIniFile& ini, bool load);
    // Builds both layout trees from the layout texts, making their windows.
    void initLayout();
    // Every leaf of the edit area without a window gets a new edit window.
    void fillEditLeaves();
    // A window of the kind (names in layout_text.h): a registered kind's
    // window, or for an unknown one a placeholder that keeps the name, owned
    // by the leaf when one is given (without a leaf it is dropped: null).
    // Null for a kind above the known ones.
    TGLWin* createWinOfKind(int kind, bool docked, int persistentIndex, const TWideString& name,
                            TLayoutNode* leaf = nullptr);
    // A floating window of the kind, made by the kind's creator, with its top
    // left corner at the pointer; false when none could be made.
    bool openFloatingWin(int kind);
    // Places the windows of the layout into the canvas (top-origin area
    // below the menu bar when shown), then lets every window fit its rect.
    // An area without room (no canvas size yet) leaves the layout untouched.
    void layoutWindows(int width, int height, bool rescale);
    // Lays out one node; with notify the edit area's rect is taken again and
    // the layout change is announced.
    void layoutNode(TLayoutNode* node, const TRect& r, bool force, bool notify, bool rescale);
    void onEditAreaLaidOut();
    // Every window sets its own rect again, applying its size rules.
    void refitWindows();
    // Whether a divider of the subtree lies under (x, y) (top-origin); the
    // hit is remembered in dividerHit, and a press starts dragging it.
    bool hitDivider(TLayoutNode* node, int x, int y, bool pressed);
    // The divider being dragged follows the pointer (top-origin).
    void moveDivider(int x, int y);
    void endDividerDrag();
    // The edit area fills the canvas (on) or goes back into the layout.
    void setZoomEditArea(bool on, bool notify);
    // The rect of the area the main layout fills (top-origin).
    TRect layoutArea() const;
    // A leaving window leaves the layout: its split gives the place to the
    // other side; a leaf that is no split's child is only emptied.
    void forgetLayoutWin(const TGLWin* win);
    // Whether the node is the edit area node or lies inside it.
    bool inEditArea(const TLayoutNode* node) const;
    // Edge sides of a dock target.
    enum TDockSide : int { dsLeft = 0, dsRight = 1, dsTop = 2, dsBottom = 3 };
    // Docked panels take at most this many pixels of the node they dock at.
    static constexpr int dockedPanelMaxSize = 100;
    // The node under (x, y) (top-origin) whose edge middle is nearest, with
    // that edge in side; leaves of sourceSplit are skipped and the edit area
    // counts as one node. Null when no node holds the point.
    TLayoutNode* findDockTarget(TLayoutNode* root, int x, int y, const TLayoutNode* sourceSplit, int& side);
    // Splits the node: the window's new leaf at the side, the node's content
    // beside it.
    void dockAt(TLayoutNode* node, int side, TGLWin* win);
    // The child of the split that holds the window goes; the split takes
    // over the other child. Nothing when neither child holds it.
    void removeWin(TLayoutNode* split, const TGLWin* win);
    // A docked window leaves the main layout, which is laid out again.
    void undockGLWin(TGLWin* win);
    // The active window's leaf of the edit area splits into two (lkHor,
    // lkVer) or four (lkQuad) edit windows, the first keeping the window;
    // false without an active edit window or while one is maximised.
    bool splitEditWin(int kind);
    // The split holding the active edit window (all: the whole edit area)
    // becomes its leaf again; the other edit windows of it are destroyed.
    bool joinEditWins(bool all);
    // The active (or, without useActive, the hot) edit window fills the edit
    // area, or no longer; false with fewer than two edit windows.
    bool toggleMaximiseEditWin(bool useActive);
    // Docks the panel at the layout node under (x, y) (top-origin); false
    // while docking is locked or no node is there.
    bool dockPanelAt(TGLDockWin* panel, int x, int y);

    struct TDividerHit {
        TLayoutNode* node = nullptr;
        int index = -1;
        bool pressed = false;
    };
    static constexpr int menuBarHeight = 34;
    std::unique_ptr<TLayoutNode> mainLayoutRoot;
    TLayoutNode* editAreaNode = nullptr;
    TRect editAreaRect;                  // bottom-origin
    TDividerHit dividerHit;
    bool menuBarShown = false;
    std::map<int, TWinCreator> winCreators;
    TWideString mainLayout;
    TWideString editLayout;
    bool useAbsFileNameInTitleBar = true;
    bool useFileMon = true;
    bool hideMainTitleBar = false;
    bool smallHintFont = false;
    bool fireHotKeyOnUp = false;
    int defHorWidth = 200;

    // ---- Own actions: the about box and the title and hint bar settings ----
    // The about box (TAboutDlg) with the program's version, the parts
    // library note, the libraries the program is built on and the
    // environment's links; true once it was closed.
    virtual bool runAboutDlg();
    // Each setter stores the flag and announces it on channel 12 with its
    // setting id; the title bar is shown or hidden before the announcement.
    void setUseAbsFileNameInTitleBar(bool on);
    void setHideMainTitleBar(bool on);
    void setSmallHintFont(bool on);

    // ---- Application activation ----
    // Whether the application has the focus: cleared by a deactivation, set
    // again by the activation that the toolkit reports or that the canvas
    // sees first (a focus, a press or a key reaching it), so that the
    // activation is announced once.
    bool appActive = true;
    // The top-level window that last lost the focus while the application
    // was still taken as active; compared only, never used.
    const void* windowLeft = nullptr;
    // Announces the activation at the next idle tick, once the toolkit has
    // settled.
    void announceActivation();

    // ---- Input routing and the modal lock ----
    // Pointer records go to the window under the pointer, which becomes the
    // hot window (the old one hears that the pointer left, the new one that
    // it entered). A button pressed over a window captures the pointer: the
    // window gets every event until that button is released, wherever the
    // pointer goes. Dividers of the layout, panel moves and object drags take
    // the pointer the same way. Key records go to the window under the
    // pointer, then to the hot keys. Nothing is routed while a dialog holds
    // the modal lock or while a routing is still running (a handler that
    // runs the event loop).
    enum TDragState : int {
        dsIdle = 0,
        dsCapture = 1,      // a pressed button holds the pointer for dragWin
        dsObjectDrag = 2,   // dragObject travels with the pointer
        dsDivider = 3,      // a divider of the layout follows the pointer
        dsWinMove = 4,      // a panel follows the pointer (dragPanel)
        dsWinResize = 5,    // a floating panel's border follows the pointer
        dsWaitRelease = 6,  // an ended object drag waits for its button's release
    };
    // The topmost window at the point (flipY: y counted from the top): while
    // an edit window is maximised it stands for every edit window, while the
    // edit area is zoomed docked panels are not hit. Null for none.
    TGLWin* getWinAt(int x, int y, bool flipY) const;
    // The hot window's context menu at the event's position; whether one opened.
    bool popupContextMenu(TInputState& state);
    // An object drag starts (a drag still running is ended first); envMan
    // owns the object until the drag ends. Started from a button capture it
    // keeps that button's release to wait for.
    void startDrag(std::unique_ptr<TDragObject> object);
    // Ends an object drag without a drop, when one runs.
    void cancelDrag();
    // The object is told that the drag ended without a drop and deleted; a
    // button still down is waited for.
    void endDrag();
    // The hot window is offered the object; the object hears whether it was
    // taken (dropped) or not (ended).
    void dropDragObject(TInputState& state);
    // The application was activated (the canvas takes input again at the
    // next idle tick, after every window was redrawn) or deactivated (input
    // stops and held buttons are forgotten). A notice that repeats the
    // current state changes nothing.
    void setAppActive(bool active);
    // One of the program's top-level windows was activated or deactivated,
    // which the toolkit reports at once. The application's own activation
    // waits for the toolkit's next idle moment, and it is dropped when the
    // focus came back before then: when the program was busy for as long as
    // the user was in another one. A window that gets back the focus it
    // lost, with no other window of the program activated and no
    // deactivation of the application in between, is such a return: the
    // files changed meanwhile are offered for reload.
    void setTopWindowActive(const void* window, bool active);
    // Panels call it first with each pointer event they get. Near the border
    // of a floating panel the pointer shows the resize shape with the hint
    // "Resize window.", and a left press there starts resizing the panel
    // from that side; a CTRL left press elsewhere starts moving the panel,
    // docked ones too (out of the layout).
    void checkWinResize(TInputState& state, TGLDockWin* win);
    // How near a floating panel's edge the pointer grabs it.
    static constexpr int resizeBorder = 8;
    int dragState = dsIdle;
    // The window that holds the pointer: the capturing window, the moved
    // panel, or the target of an object drag. Not owned.
    TGLWin* dragWin = nullptr;
    // The button release that ends a capture (TPointerKind), 0 for none.
    int dragUpKind = 0;
    std::unique_ptr<TDragObject> dragObject;
    // A resize moves these sides of dragWin; the opposite edges stay at the anchor.
    bool resizeX = false;
    bool resizeY = false;
    int resizeAnchorX = 0;
    int resizeAnchorY = 0;

private:
    // One state's routing of a pointer record; w is the window under the pointer.
    void routeIdle(TInputState& state, TGLWin* w);
    void routeCapture(TInputState& state, TGLWin* w);
    void routeObjectDrag(TInputState& state, TGLWin* w);
    void routeDivider(TInputState& state);
    void routeWinMove(TInputState& state);
    void routeWinResize(TInputState& state);
    void routeWaitRelease(TInputState& state);
    // Whether the layout's divider under the pointer takes the event: sets
    // the cursor and hint, and a left press starts dragging it.
    bool routeDividerHit(TInputState& state);
    // The event goes to the window, relative to its rect; not to a closing one.
    static void giveToWin(TInputState& state, TGLWin* win);
    // The pointer shape the routed event asks for.
    void applyCursor(const TInputState& state);
    // Back to idle: no window holds the pointer.
    void resetDrag();
    // A dialog opens: every drag ends (an object drag tells its source), no
    // button stays held.
    void endDragsForModal();
    // A window goes: it holds the pointer no more.
    void forgetRoutedWin(const TGLWin* win);

    // Drops every pointer envMan keeps to the window besides the lists.
    void forgetWin(const TGLWin* win);
    // Paints one window and clears its redraw, moved and resized flags.
    static void paintWin(TGLWin* win);
    // Asks each window of [from, to) of the list that overlaps the rect and
    // is not flagged yet for a redraw.
    void invalidateRange(size_t from, size_t to, const TRect& r);

    // ---- Session panel: the overlay over the edit area ----
public:
    // Makes the panel; registered by the editing layer, which defines it.
    using TSesPanelCreator = std::function<std::unique_ptr<TEditAreaOverlay>()>;
    TSesPanelCreator sesPanelCreator;
    // Made on the first notification that a session became current; kept
    // until envMan goes. Its area follows the edit area.
    std::unique_ptr<TEditAreaOverlay> sesPanel;
    // Makes the panel once a session is current and a creator is registered.
    void ensureSesPanel();
    // The panel's area becomes the edit area (zoomed or not).
    void placeSesPanel();
    // Draws the panel's flagged items over the layout's windows.
    void drawSesPanel();
    // A pointer event inside the edit area is offered to the panel first;
    // whether the panel took it.
    bool routeToSesPanel(TInputState& state);
};

// The process-wide GUI facade; null while none exists (nothing is shown then).
extern TEnvManager* envMan;

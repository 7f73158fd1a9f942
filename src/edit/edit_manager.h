#pragma once
// TEditManager: the one edit manager of the process: the editing sessions with
// the current and the previous one, the edit windows, the work part and work
// colour, the stepping sets, and the "editing" settings that new header lines
// and step rotations start from. It announces session changes on the hub.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/shell/session_host.h"
#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "edit/edit_vocabulary.h"
#include "edit/move_sel_to_new_sf_options.h"
#include "edit/move_stepping_list.h"
#include "edit/rotate_stepping_list.h"
#include "edit/work_part.h"
#include "export/collada_export_options.h"
#include "export/gltf_export_options.h"
#include "export/opengl_export_options.h"
#include "export/povray_export_options.h"
#include "ldraw/documents/shadow_header_cfg.h"

class TActionList;
class TEditActionList;
class TPathPointActionList;
class TEditManagerSession;
class TEditWin;
class TIniFile;
class TLDFile;
class TLDLibLocation;
class TLDLine;
class TLDrawColor;
class TLDSubFile;
class TMenuItem;
class TSrcWin;
class TActionList;
class TPartUsageList;

// Which kind of window became active last.
enum TActiveWinKind : int { winKindEdit = 2, winKindSource = 3, winKindNone = 4 };

// The part list slots of the part bin: 0 to 10 hold sub-files, 11 to 17 part
// usage counts.
constexpr int partListSlotCount = 18;
constexpr int subFileSlotCount = 11;
// Item kinds that have prototype lines: 2..64.
constexpr int prototypeKindFirst = 2;
constexpr int prototypeKindCount = 65;

class TEditManager : public TSessionHost, public TEventListener {
public:
    // Registers itself as envMan's session host while it exists and listens
    // to the hub.
    TEditManager();
    TEditManager(const TEditManager&) = delete;
    TEditManager& operator=(const TEditManager&) = delete;
    // Deletes the sessions without any notification.
    ~TEditManager() override;

    void onEvent(TEvent* event) override;
    // The start-up hook once "main.cfg" has been read: a log section.
    void init();

    // ---- context menus ----
    // The menu system registers how a menu kind (TEditMenuKind) becomes its
    // menu, brought up to date; empty while there is no menu system.
    using TEditMenuFinder = std::function<TMenuItem*(int kind)>;
    TEditMenuFinder editMenuFinder;
    // The menu of the kind, or null without a finder or such a menu.
    TMenuItem* findEditMenu(int kind) const;

    // ---- sessions ----
    // A new session for the sub-file, listed last; channel 69. Not current.
    TEditManagerSession* createSession(TLDSubFile* subFile);
    // A new session for the sub-file, made current unless noActivate is set.
    TEditManagerSession* newSession(TLDSubFile* subFile, bool noActivate);
    // Posts 71, stores the state of the session left, makes the session
    // current (adopting settings once) and posts 68. With wait the call
    // returns once the session's sub-file has loaded and been prepared.
    void setCurSession(TEditManagerSession* session, bool wait);
    // The first session on the sub-file becomes current; without one and with
    // create a new session is made for it. Null for a null sub-file or when
    // none was found or made.
    TEditManagerSession* activateSessionFor(TLDSubFile* subFile, bool create);
    // The current session when it shows the file (unless forced), else the
    // session of the file's main sub-file.
    TEditManagerSession* activateFileSession(TLDFile* file, bool force);
    bool switchToPrevSession();
    bool gotoMainSubfile();
    // Another session becomes current first when it was current; posts 70 and
    // deletes the session.
    void closeSession(TEditManagerSession* session);
    void closeSessionsOfFile(TLDFile* file);
    // Chooses the session that stays current, then closes the sessions of the
    // closing files.
    void onFilesClosed(const TGrowArray<TLDFile*>& files);
    // Opens the named file (an entry of the archive when one is given) through
    // the library manager, or with an empty name a new file of the kind, and
    // makes its session current (created when needed); the file becomes a
    // recent file. Null when the file could not be opened.
    TEditManagerSession* openFile(const TWideString& name, int kind, TLDLibLocation* location);
    // Sessions as envMan sees them.
    bool hasCurrentSession() const override { return curSession != nullptr; }
    bool currentFileName(bool withFolder, TWideString& name) const override;
    bool hasSessions() const override { return sessions.count > 0; }
    // Whether a frame drawn now shows the current session's model whole: its
    // file is read and prepared and so is every part it uses. Parts that can
    // never be prepared (missing or broken ones) are drawn as stand-ins once no
    // worker is busy, so a model that has them counts as whole then. True
    // without a current session.
    bool isCurrentModelWhole() const;
    // Opens the file as one named on the command line.
    void openFileByName(const TWideString& name) override;
    // Dropped files referenced from the current session, placed as pasted lines.
    bool insertFilesByRef(const TWideStringList& names) override;
    bool editItemProps(TLDLine* line, TEditManagerSession* session) override;
    bool editSnapMetaProps(TLDLine* line, TEditManagerSession* session) override;
    bool editFlexMetaProps(TLDLine* line, TEditManagerSession* session) override;
    // Asks about each file with unsaved changes, once per file: yes saves
    // it (a failed save is shown), no leaves it; any other answer stops the
    // questions with scmMayCancel (cancelled) and goes on to the next file
    // with scmFinal. Either way the user hears that not all changes were
    // saved. False when a change was left unsaved.
    bool closeAllSessions(TSessionCloseMode mode, bool& cancelled) override;
    // Dropped files: the current session's sub-file and a PNG into a data sub-file.
    bool hasCurrentSubFile() const override;
    bool currentSubFileIsData() const override;
    bool setCurrentDataFromFile(const TWideString& path) override;
    bool hasUnsavedChanges() const;
    // The distinct files of the sessions, in session order.
    void collectSessionFiles(TGrowArray<TLDFile*>& out) const;
    // The file the session edits; null without a session or sub-file.
    static TLDFile* fileOf(const TEditManagerSession* session);
    // Moves the previous and then the current session's file to the end, so
    // they open last and the current one ends up current again.
    void orderFilesForReopen(TGrowArray<TLDFile*>& files) const;

    // Loading: on the GUI thread once a worker has loaded the file and the
    // library manager has completed it. The sub-files that want a session of
    // their own get one.
    virtual void onFileLoaded(TLDFile* file);
    // After a batch of loads: asks for the preparation of the current
    // session's parts that have loaded, until every one has been asked for.
    void prepareShownModel();

    // ---- windows ----
    void addEditWin(TEditWin* win);
    // The last listed window becomes active when the active one goes.
    void removeEditWin(TEditWin* win);
    // Channel 64 when the window changed.
    void setActiveEditWin(TEditWin* win);
    // Asks every edit window for a redraw.
    void refreshEditWins();
    // A new source window in envMan's windows and the list, made the active
    // one; a floating one moves its bottom edge to the pointer when asked.
    TSrcWin* createSrcWin(bool docked, bool moveToMouse);
    // The window leaves the list; the last one listed becomes active when it was.
    void removeSrcWin(TSrcWin* win);
    // Channel 118 when the active source window changed.
    void setActiveSrcWin(TSrcWin* win);
    // Closes the active source window; false without one.
    bool closeActiveSrcWin();
    // The decimals of numbers shown to the user: the library's for model files.
    static int shownDecimals();

    // ---- work part and work colour ----
    // Channel 60 when the work part changed.
    void setWorkPart(const TWorkPart& part, bool flag);
    // Makes the line's part the work part; channel 60 when that changed it.
    void setWorkPartLine(TLDLine* line, bool flag);
    void setWorkPartSubfile(TLDSubFile* subFile, bool flag);
    // Channel 61.
    void setWorkColor(TLDrawColor* colour);
    // setWorkColor unless adoption is suspended, the colour is null or it
    // already is the work colour.
    void adoptWorkColor(TLDrawColor* colour);
    // The item becomes the work part and is inserted into the current
    // session; without one the user may start a new file. True when inserted.
    bool insertPart(const TWorkPart& item);
    // One default line per item kind (2..64) in a private document; null for
    // other kinds or kinds without a line class.
    TLDLine* getPrototypeLine(int kind);

    // ---- part lists of the part bin ----
    // Each query refills its slot's list only when a notification made it
    // stale; the list stays the manager's and valid until the next query of
    // the slot. flag is handed to the document query inverted, as its
    // parts-only (sub-file lists) or models-only (usage counts) switch.
    // Every session's sub-file, each followed by what it uses.
    const TGrowArray<TLDSubFile*>& getAllSessionsParts(int slot, bool flag);
    // The sub-files of the current session's file; with walk, each followed
    // by what it uses.
    const TGrowArray<TLDSubFile*>& getCurFileSubfiles(int slot, bool walk, bool flag);
    // What the current session's sub-file uses, in all steps or its current one.
    const TGrowArray<TLDSubFile*>& getCurSessionParts(int slot, bool recursive, bool flag);
    const TGrowArray<TLDSubFile*>& getCurStepParts(int slot, bool recursive, bool flag);
    // How often the current session's sub-file uses each part in each colour,
    // in all steps or its current one; option skips hidden references.
    const TPartUsageList& updateCurSessionPartList(int slot, bool recursive, bool flag, bool option);
    const TPartUsageList& updateCurStepPartList(int slot, bool recursive, bool flag, bool option);

    // ---- settings ----
    void setUseHotTracking(bool on);
    void setShowSnapInfo(bool on);
    // The stepping sets that new sessions start with.
    void getDefSteppingIndices(int& moveIndex, int& rotateIndex) const;
    // The state text a new session reads: the last session's or the default
    // one, as newSesOptionsInitKind says.
    TWideString getStoredSessionState() const;

    // The file clean-up of the current session's file: its dialog opens on
    // the default template, the changes it will make are listed for the
    // user to agree to, and the cleaned file is saved (there is no undo). A
    // file with unsaved changes is only cleaned when the user agrees; a file
    // of the official library never. False when nothing was cleaned.
    bool cleanupCurrentFile();
    // Whether the current session's file is one the clean-up may change: loaded
    // and not part of the official library.
    bool canCleanUpCurFile() const;

    TOwningArray<TEditManagerSession> sessions;
    TGrowArray<TEditWin*> editWins;              // not owned
    TEditManagerSession* curSession = nullptr;
    TEditManagerSession* prevSession = nullptr;
    TEditWin* activeEditWin = nullptr;
    int activeWinKind = winKindNone;             // TActiveWinKind
    std::array<bool, partListSlotCount> partListStale{};
    int partListStamp = 0;
    std::array<std::unique_ptr<TGrowArray<TLDSubFile*>>, subFileSlotCount> subFileLists;
    std::array<std::unique_ptr<TPartUsageList>, partListSlotCount - subFileSlotCount> usageLists;
    TMoveSteppingList moveSteppingSets;
    TRotateSteppingList rotateSteppingSets;
    TLDrawColor* workColor = nullptr;
    TWorkPart workPart;
    std::unique_ptr<TLDFile> prototypeDoc;
    std::array<TLDLine*, prototypeKindCount> prototypeLines{};
    int newSesOptionsInitKind = nsLast;          // TNewSesOptionsInitKind
    TWideStringList lastSessionState;            // "editingSessionLastState"
    TWideStringList defSessionState;             // "editingSessionDefState"
    bool workColorAdoptionSuspended = false;
    TMoveSel2NewSfOptions moveSel2NewSfOptions;   // "moveSel2NewSfOptionsDlg"
    bool exportRunning = false;
    // The export options of the editing views, each kept in its own group.
    TOpenGLExportOptions openGLExportOptions{false};   // "viewOpenGLExport"
    TPovRayExportOptions povExportOptions{false};      // "viewPovExport", include files in "viewPovExportIncl"
    TColladaExportOptions colladaExportOptions;        // "viewColladaExport"
    TGlTfExportOptions glTfExportOptions{false};       // "viewGlTfExportOptions"
    // The animation exports' options; kept here, as the animation manager
    // sits below the exporters.
    TOpenGLExportOptions aniOpenGLExportOptions{true};   // "aniOpenGLExport"
    TPovRayExportOptions aniPovExportOptions{true};      // "aniPovExport", include files in "aniPovExportIncl"
    TGlTfExportOptions aniGlTfExportOptions{true};       // "aniGlTfExport"

    // Settings of the "editing" group.
    TWideString defAuthor;          // real name
    TWideString defUser;            // user name
    bool defUserIsLDraw = false;    // user name written in square brackets
    TWideString defLicense;
    TMatrix defStepRotOri;          // identity unless configured
    bool allowPartEdit = false;     // parts outside MPD documents may be edited
    bool defAddNameTag = false;     // new headers keep "Name:" in step with the sub-file name
    TWideStringList licenses;       // every licence text used in a header ("Licenses")
    TShadowHeaderCfg shadowHeaderCfg;
    double horFOV = 45.0;           // horizontal field of view of perspective views, degrees
    bool useHotTracking = true;     // highlight what lies under the pointer in the edit views
    bool showSnapInfo = false;      // draw the snap information of parts
    TSrcWin* activeSrcWin = nullptr;   // the source window used last; not owned
    TGrowArray<TSrcWin*> srcWins;      // not owned: envMan owns the windows
    // The source window commands (keys under "srcWinHotKeys").
    std::unique_ptr<TActionList> srcWinActions;
    // The editing view command lists, in TViewActionListKind order.
    std::vector<std::unique_ptr<TActionList>> viewActionLists;

    // Used by the edit view: the navigation settings keep these defaults
    // until the settings dialog stores them.
    int zoomMode = 1;                  // TZoomMode of the view: 1 about the pointer
    bool inverseMouseWheel = false;
    int rotationMode = 0;              // 0 left or right button, 1 Shift and middle button
    int panningMode = 0;               // 0 Shift with left or right button, 1 middle button
    bool mapKeyMove2Screen = true;
    bool leftViewAngleIsDef = true;
    // The stored view settings text for the edit window (the state list's
    // text after the session's, by the window's place); empty when none.
    TWideString getViewState(const TEditWin* win) const;

    // ---- Commands, editing settings and file commands ----
    // The edit manager's own commands (hot key group "globalHotKeys") and the
    // session commands (group "editSesHotKeys"), both registered with envMan.
    std::unique_ptr<TActionList> actions;
    std::unique_ptr<TEditActionList> sesActions;
    // The keys that size a hot path point's control points ("pathPointKeys").
    std::unique_ptr<TPathPointActionList> pathPointActions;

    // Settings of the "editing" group and the groups that follow it.
    TWideString lastFileOpenDir;
    TWideString lastUsedPovInclDir;
    int sfHeaderDlgShowKind = 0;       // 0 "new", 1 "save", 2 "none"
    bool useXorGridLines = true;
    bool mapKeyRotate2Screen = true;
    int editPinVisMode = 0;            // "3DEditPinVisMode": 0 auto, 1 solid, 2 transparent
    int partInfoPanelFontSize = 2;     // 0 small, 1 medium, 2 normal
    bool compassShowAbs = true;
    bool autoShadowHeaderGen = false;
    int defSteppingVersion = 0;

    // Reads (load) or writes the editing groups of main.cfg in their fixed
    // order; freshCfg: main.cfg did not exist when it was read.
    void settingsIO(TIniFile& file, bool load, bool freshCfg);
    void resetToDefaults();
    // The current session's settings text; false without a current session.
    bool storeSessionState(TWideStringList& list);
    bool restoreSessionState(const TWideStringList& list);
    // Asks once per new version whether the environment's stepping sets
    // should replace the user's; true when accepted. A user without presets
    // of their own (ownPresets false) has nothing to keep: the new sets are
    // taken without asking.
    bool offerNewSteppingDefaults(bool ownPresets);
    void resetDefStepRotOri(bool notify);
    bool sampleDefStepRotOri();
    bool askHorFOV();
    // Asks for the frame rate of animations without their own (1..100).
    bool askDefaultFps();
    // On only under a pure black view background.
    void setXorGridLines(bool on);
    // Whether the view background lets grid lines be XORed.
    static bool xorGridLinesAvailable();
    void checkXorGridLines();
    // Posts channel 65 with the setting code.
    void postSettingChanged(int settingCode);
    // The shadow header options dialog on a copy of the options; on OK the
    // copy goes to setShadowHeaderCfg. True on OK.
    bool editShadowHeaderCfg();
    // Takes the options over, with the values their format fixes.
    void setShadowHeaderCfg(const TShadowHeaderCfg& options);
    // The grid stepping dialog on copies of the stepping lists; on OK the
    // copies replace the lists and channel 65 tells of it. True on OK.
    bool runSteppingDlg();

    // File commands. Questions and messages go through envMan.
    // The document kind that makes the command ask the user.
    static constexpr int kindAsk = 5;
    bool askNewFileKind(int& kind, bool offerData);
    TEditManagerSession* newFileSession(int kind);
    TEditManagerSession* offerNewFile();
    TEditManagerSession* openFileDlg();
    TEditManagerSession* newMPDSubfile(int kind, TLDFile* file);
    bool duplicateSubfile(TEditManagerSession* session);
    bool detachSubfile(TEditManagerSession* session);
    bool removeSubfile(TEditManagerSession* session);
    bool checkNotBusy(bool quiet) const;
    bool canReloadCurFile(bool quiet) const;
    bool reloadCurFile(bool ask);
    bool closeCurFile(bool ask);
    bool closeAllFiles(bool unchangedOnly);
    // True when the file was saved, left unsaved by the user's choice, or the
    // user cancelled (then cancelled is set); false when there was nothing
    // to save or the save failed. yesToAll (may be null) is shared by the
    // questions of one multi-file run.
    bool saveFile(TLDFile* file, bool ask, bool saveAs, bool& cancelled, TEditManagerSession* session,
                  int* yesToAll);
    bool saveSessionFile(TEditManagerSession* session, bool saveAs, int* yesToAll);
    bool saveAll(bool ask, bool& cancelled);
    bool askSaveBeforeClose(TLDFile* file, int* yesToAll);
    bool offerHeaderDlgsBeforeSave(TLDFile* file);

private:
    // Told when the user stopped a run of saves before every file was saved.
    static constexpr const char* savingCancelledText =
        "Saving of files cancelled, not all changes have been saved.";
    // Both command lists, registered with envMan.
    void createActions();
    void markPartListsStale(int first, int last, int stampIncrement);
    // The slot's list, emptied for a refill, or null when it is up to date.
    TGrowArray<TLDSubFile*>* takeStaleSubFileList(int slot, const TGrowArray<TLDSubFile*>*& current);
    TPartUsageList* takeStaleUsageList(int slot, const TPartUsageList*& current);
    // The state list new sessions and views read, as newSesOptionsInitKind says.
    const TWideStringList& storedStateList() const;
    // The current session's step, chosen now when it has none yet.
    int curStepForLists() const;
    // The part list queries of the current session's sub-file: all its steps
    // or, with curStep, its current one.
    const TGrowArray<TLDSubFile*>& curSubFileParts(int slot, bool recursive, bool flag, bool curStep);
    const TPartUsageList& curSubFileUsage(int slot, bool recursive, bool flag, bool option, bool curStep);
    // Blocks until the current session's sub-file has loaded and been prepared.
    void waitForCurSession();
    void postSessionEvent(int channel, TEditManagerSession* session, TEditManagerSession* second);
    // The session, listed and announced (69), still waiting for its sub-file.
    TEditManagerSession* addSession(TLDSubFile* subFile);
};

// The process-wide edit manager; null while none exists.
extern TEditManager* editMan;

// The edit manager's current session; null without either.
inline TEditManagerSession* currentEditSession() { return editMan ? editMan->curSession : nullptr; }

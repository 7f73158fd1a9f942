#pragma once
// TEnvManager: the application shell's runner of modal dialogs and message boxes.
// The GUI shell derives from it and shows the real dialogs; each runner answers
// true when its dialog was closed with the accept button. The base shows nothing
// and answers false, as if every dialog had been cancelled.
#include <functional>

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TAction;
class TActionList;
class TCopyPasteOptions;
class TEditManagerSession;
class TFileCleanupTemplate;
class TGLCanvas;
class TProgressDlg;
struct TShadowCleanupOptions;
class TLDLine;
class TLDSearchPathList;

class TEnvManager {
public:
    TEnvManager() = default;
    TEnvManager(const TEnvManager&) = delete;
    TEnvManager& operator=(const TEnvManager&) = delete;
    virtual ~TEnvManager() = default;

    // Adds or removes a path on the file monitor; adding a path that does not
    // exist warns only with warnWhenMissing. The base watches nothing.
    virtual void watchPath(const TWideString& path, bool add, bool warnWhenMissing);
    // Invalidates the windows of one layer (-1: all) and refreshes the canvas.
    virtual void refresh(int layer);
    // Draws the OpenGL windows into the current frame; redrawAll flags every
    // window for redraw first (the back buffer keeps nothing between frames).
    // The base has no window list yet and draws nothing.
    virtual void drawWindows(bool redrawAll);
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

    // The registered action lists in registration order (not owned) and the
    // registered actions by name, case-insensitive, each entry's object the action.
    TGrowArray<TActionList*> actionLists;
    TWideStringList actionRegistry{true, true, true};

    // The one OpenGL canvas, set by the canvas while its context exists (not owned).
    TGLCanvas* glCanvas = nullptr;
    // Hot tracking of the source windows.
    bool srcWinHotTracking = true;
};

// The process-wide dialog runner; null while none exists (nothing is shown then).
extern TEnvManager* envMan;

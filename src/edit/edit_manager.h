#pragma once
// TEditManager: the one edit manager of the process: the editing sessions and
// the current one, the edit windows, the work part, and the "editing" settings
// that new header lines and step rotations start from.
#include "app/session_host.h"
#include "base/grow_array.h"
#include "base/owning_array.h"
#include "base/matrix.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "edit/shadow_header_cfg.h"
#include "edit/work_part.h"

class TEditManagerSession;
class TEditWin;
class TLDFile;
class TLDLibLocation;
class TLDLine;
class TLDSubFile;

class TEditManager : public TSessionHost {
public:
    // Registers itself as envMan's session host while it exists.
    TEditManager();
    TEditManager(const TEditManager&) = delete;
    TEditManager& operator=(const TEditManager&) = delete;
    // Deletes the sessions.
    virtual ~TEditManager();

    // Sessions.
    // A new session for the sub-file, made current unless noActivate is set.
    TEditManagerSession* newSession(TLDSubFile* subFile, bool noActivate);
    // The first session on the sub-file becomes current; without one and with
    // create a new session is made for it. Null for a null sub-file or when
    // none was found or made.
    TEditManagerSession* activateSessionFor(TLDSubFile* subFile, bool create);
    // Opens the named file (an entry of the archive when one is given) through
    // the library manager, or with an empty name a new file of the kind, and
    // makes its session current (created when needed); the file becomes a
    // recent file. Null when the file could not be opened.
    TEditManagerSession* openFile(const TWideString& name, int kind, TLDLibLocation* location);
    // Sessions as envMan sees them.
    bool hasCurrentSession() const override { return curSession != nullptr; }
    // Opens the file as one named on the command line.
    void openFileByName(const TWideString& name) override;
    // Asks about each file with unsaved changes, once per file: yes saves
    // it (a failed save is shown), no leaves it; any other answer stops the
    // questions with scmMayCancel (cancelled) and goes on to the next file
    // with scmFinal. Either way the user hears that not all changes were
    // saved. False when a change was left unsaved.
    bool closeAllSessions(TSessionCloseMode mode, bool& cancelled) override;
    // Asks every edit window for a redraw.
    void refreshEditWins();
    // Makes the line's part the work part; channel 60 is posted when that
    // changed the work part.
    void setWorkPartLine(TLDLine* line, bool flag);

    // The file clean-up of the current session's file: a file with unsaved
    // changes is only cleaned when the user agrees (there is no undo); the
    // options start from the default template and go through the clean-up
    // dialog. False when nothing was cleaned.
    bool cleanupCurrentFile();

    // Loading: on the GUI thread once a worker has loaded the file and the
    // library manager has completed it.
    virtual void fileLoaded(TLDFile* file);

    TOwningArray<TEditManagerSession> sessions;
    TEditManagerSession* curSession = nullptr;
    TGrowArray<TEditWin*> editWins;              // not owned
    TWorkPart workPart;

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

    // Used by the edit view
    int zoomMode = 1;                  // TZoomMode of the view: 1 about the pointer
    bool inverseMouseWheel = false;
    int rotationMode = 0;              // 0 left or right button, 1 Shift and middle button
    int panningMode = 0;               // 0 Shift with left or right button, 1 middle button
    bool mapKeyMove2Screen = true;
    bool leftViewAngleIsDef = true;
    TEditWin* activeEditWin = nullptr;
    // The stored view settings text for the edit window; empty when none.
    TWideString getViewState(const TEditWin* win) const;
};

// The process-wide edit manager; null while none exists.
extern TEditManager* editMan;

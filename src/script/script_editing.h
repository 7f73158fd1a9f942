#pragma once
// TScriptEditing: what scripts ask of the editing sessions, which live in a
// layer above scripting. The editing layer implements it and installs its
// implementation when its edit manager is built; scripting reaches it only
// through current(), which answers null while nothing is installed (scripts
// then read models but have no session to change them through).
#include <vector>

#include "base/installed_slot.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

class TCameraDef;
class TAniControl;
class TEditManagerSession;
class TEditView;
class TEvent;
class TItemGroup;
class TLDLine;
class TLDSubFile;
class TLDrawColor;

class TScriptEditing {
public:
    virtual ~TScriptEditing() = default;

    static TScriptEditing* current() { return installed.get(); }
    static void install(TScriptEditing* editing) { installed.install(editing); }

    // The edit manager's current session; null without one.
    virtual TEditManagerSession* currentSession() = 0;
    // Whether the session is still one of the edit manager's (compared by
    // address, never read): a kept session object checks it at each use.
    virtual bool sessionExists(const TEditManagerSession* session) = 0;
    // The session becomes the edit manager's current one (the one the views
    // show); nothing when it already is.
    virtual void makeSessionCurrent(TEditManagerSession* session) = 0;
    // The session editing the sub-file as its own; null when none does.
    virtual TEditManagerSession* sessionEditing(const TLDSubFile* subFile) = 0;
    virtual TLDSubFile* sessionSubFile(TEditManagerSession* session) = 0;
    // The session's sub-file for an empty name or its own name, else the
    // first sub-file it uses (recursively) of that name; null when none.
    virtual TLDSubFile* findSubfileByName(TEditManagerSession* session, const TWideString& name) = 0;
    // Whether the session can change its model now (an editing mode, not
    // waiting for a load).
    virtual bool canEdit(TEditManagerSession* session) = 0;

    // The bracket around one script run: everything the run changes becomes
    // one undo step at its end.
    virtual void beginScriptRun(TEditManagerSession* session) = 0;
    virtual void endScriptRun(TEditManagerSession* session) = 0;

    // An animation stopped: every placement, colour and visibility its
    // events gave the session's model goes back, and the views redraw.
    virtual void revertAnimation(TEditManagerSession* session) = 0;
    // The session goes to animation mode, when it may.
    virtual void enterAniMode(TEditManagerSession* session) = 0;

    virtual bool setRefPosOri(TEditManagerSession* session, TLDLine* line, const TMatrix& placement) = 0;
    virtual bool setLineColour(TEditManagerSession* session, TLDLine* line, TLDrawColor* colour) = 0;
    virtual TLDLine* addRef(TEditManagerSession* session, TLDSubFile* target, int lineNumber,
                            const TWideString& name, TLDrawColor* colour, const TMatrix& placement) = 0;
    virtual int addLines(TEditManagerSession* session, TLDSubFile* target, int lineNumber, const TWideString& text,
                         TLDLine*& lastLine) = 0;
    virtual bool deleteLine(TEditManagerSession* session, TLDLine* line) = 0;
    // The line goes to the sub-file line index (before the line there), as an
    // undoable step; false outside the editing modes.
    virtual bool moveLine(TEditManagerSession* session, TLDLine* line, int lineIndex) = 0;
    // Whether the animation shows the line (the group's lines); the session
    // refuses (false) outside animation mode.
    virtual bool setLineVisible(TEditManagerSession* session, TLDLine* line, bool visible) = 0;
    virtual bool setGroupVisible(TEditManagerSession* session, TItemGroup* group, bool visible) = 0;
    // Whether the session shows the line now: not hidden by the user, within
    // the current building step in the session's own sub-file.
    virtual bool lineShown(TEditManagerSession* session, const TLDLine* line) = 0;

    // Groups, which the group manager deletes at idle once retired: a kept
    // group is checked by address at each use (groupExists), never read
    // before. findGroup: the session's model group of exactly that name;
    // with further also the groups of the sessions of the sub-files it uses.
    virtual TItemGroup* findGroup(TEditManagerSession* session, const TWideString& name, bool further) = 0;
    virtual bool groupExists(const TItemGroup* group) = 0;
    virtual TItemGroup* selectionGroup(TEditManagerSession* session) = 0;
    // The alive groups the group manager keeps for the session, newest first.
    virtual void sessionGroups(TEditManagerSession* session, std::vector<TItemGroup*>& out) = 0;
    virtual TWideString groupName(const TItemGroup* group) = 0;
    // The group's items as paths from its session's sub-file down to a line,
    // nested groups expanded, in the group's order.
    virtual void groupPaths(TItemGroup* group, std::vector<std::vector<TLDLine*>>& out) = 0;
    // The placement of the group's main item; false when it has none.
    virtual bool groupPlacement(TItemGroup* group, TMatrix& out) = 0;
    virtual bool setGroupPosOri(TEditManagerSession* session, TItemGroup* group, const TMatrix& placement) = 0;
    virtual bool setGroupColour(TEditManagerSession* session, TItemGroup* group, TLDrawColor* colour) = 0;
    // The sub-file of the group's session; null without one.
    virtual TLDSubFile* groupSubFile(const TItemGroup* group) = 0;
    // The item group of an animation control, holding the lines and groups,
    // which the session's views then point at as one object; null when none
    // of them could be added.
    virtual TItemGroup* makeControlGroup(TEditManagerSession* session, TAniControl* control, const TWideString& name,
                                         const std::vector<TLDLine*>& lines,
                                         const std::vector<TItemGroup*>& groups) = 0;
    // The control's group goes (when it is still there), its items free again.
    virtual void dissolveControlGroup(TItemGroup* group) = 0;
    // The group a dissolved or retired notice names; null for other events.
    virtual TItemGroup* droppedGroup(const TEvent& event) = 0;
    // Adds (select) or removes the item of the path; whether the selection changed.
    virtual bool selectPath(TEditManagerSession* session, const std::vector<TLDLine*>& path, bool select) = 0;
    // Selects everything (select) or clears the selection; whether it changed.
    virtual bool selectAll(TEditManagerSession* session, bool select) = 0;
    virtual void invertSelection(TEditManagerSession* session) = 0;

    // The number of the session's current building step (the last step
    // until one was chosen, which it then becomes), and setting it.
    virtual int curStep(TEditManagerSession* session) = 0;
    virtual void setCurStep(TEditManagerSession* session, int step) = 0;

    // The sub-file new lines go into: the insertion sub-file in nested
    // editing, the session's own otherwise.
    virtual TLDSubFile* insertionSubFile(TEditManagerSession* session) = 0;
    // The interaction mode (view, editing, nested editing, animation from 0),
    // and asking for another, which the session may refuse without a word.
    virtual int interactionMode(TEditManagerSession* session) = 0;
    virtual void requestInteractionMode(TEditManagerSession* session, int mode) = 0;
    // The grid's placement, brought up to date; setting it recomputes the
    // grid's derived matrices at once and announces nothing.
    virtual TMatrix gridPlacement(TEditManagerSession* session) = 0;
    virtual void setGridPlacement(TEditManagerSession* session, const TMatrix& placement) = 0;
    virtual TMatrix workPlacement(TEditManagerSession* session) = 0;
    // The session's current move stepping line (its steps per axis and its
    // slide) and rotation stepping line (its angle).
    virtual TVec3d moveSteps(TEditManagerSession* session) = 0;
    virtual double slideStep(TEditManagerSession* session) = 0;
    virtual double rotateStep(TEditManagerSession* session) = 0;
    // Whether the buffer exchange metas act at the current step; a change is
    // applied to the model and announced.
    virtual bool bufferExchange(TEditManagerSession* session) = 0;
    virtual void setBufferExchange(TEditManagerSession* session, bool on) = 0;

    // Whether the event is an undo step that may have taken the line out of
    // its model (removed, replaced, or a step that touched it undone), so a
    // script's link to it must go.
    virtual bool stepDropsLine(const TEvent& event, const TLDLine* line) = 0;
    // The session a session-closed event names; null for other events.
    virtual TEditManagerSession* closedSession(const TEvent& event) = 0;
    // The session that became ready or current; null for other events.
    virtual TEditManagerSession* readySession(const TEvent& event) = 0;

    // The edit manager's work part when it is a sub-file; null otherwise.
    virtual TLDSubFile* workPartSubFile() = 0;
    // The sub-file becomes the work part (null clears it), announced when it changed.
    virtual void setWorkPartSubFile(TLDSubFile* subFile) = 0;
    virtual TLDrawColor* workColour() = 0;
    // Offered as the work colour: kept out while colour following is off.
    virtual void adoptWorkColour(TLDrawColor* colour) = 0;

    // The number of edit windows.
    virtual int viewCount() = 0;
    // The view of edit window number (counted from 1; 0 or less: the active
    // window's); null when there is no such window or it shows no view.
    virtual TEditView* viewByNumber(int number) = 0;
    // The view's edit plane (YZ, XZ, XY from 0), and asking for another,
    // which the view may refuse.
    virtual int viewEditPlane(TEditView* view) = 0;
    virtual void setViewEditPlane(TEditView* view, int plane) = 0;

    // The horizontal field of view of perspective views (degrees).
    virtual double horFOV() = 0;
    // The camera onto the view of edit window n (from 1), or of the active
    // one for 0; false when there is no such view or it refuses the camera.
    virtual bool applyCamera(TCameraDef& camera, int viewNumber) = 0;
    // The view's camera as it now shows, as an advanced camera.
    virtual void viewCamera(TEditView* view, TCameraDef& camera) = 0;
    // Every view gets back the camera it had before an animation's, and redraws.
    virtual void restoreViewCameras() = 0;

private:
    static inline TInstalledSlot<TScriptEditing*> installed;
};

/*
 * Declares the bridge through which scripts reach the editing layer, by overriding the
 * TScriptEditing interface member for member. The class has no fields of its own, so what it
 * reports comes from the edit manager, the sessions, groups and views it is asked about. Control
 * starts with install, after which callers work through the base interface: they obtain a session,
 * group or view pointer from one call and hand it to the next. Changes mostly report through a
 * bool, a count or a returned pointer, while larger results come back through reference
 * parameters.
 */
#pragma once
// TEditScriptClient: the editing layer's answers to what scripts ask of the
// sessions, read from the process-wide edit manager; each answers as without
// a session while the manager does not exist.
#include "script/script_editing.h"

class TEditScriptClient : public TScriptEditing {
public:
    // Installs the one implementation; the edit manager calls it when built.
    static void install();

    TEditManagerSession* currentSession() override;
    bool sessionExists(const TEditManagerSession* session) override;
    void makeSessionCurrent(TEditManagerSession* session) override;
    // The reverse of sessionSubFile below: this one goes from a sub-file to the session, the other
    // from a session to its sub-file.
    TEditManagerSession* sessionEditing(const TLDSubFile* subFile) override;
    TLDSubFile* sessionSubFile(TEditManagerSession* session) override;
    TLDSubFile* findSubfileByName(TEditManagerSession* session, const TWideString& name) override;
    bool canEdit(TEditManagerSession* session) override;
    void beginScriptRun(TEditManagerSession* session) override;
    void endScriptRun(TEditManagerSession* session) override;
    void revertAnimation(TEditManagerSession* session) override;
    void enterAniMode(TEditManagerSession* session) override;
    bool setRefPosOri(TEditManagerSession* session, TLDLine* line, const TMatrix& placement) override;
    bool setLineColour(TEditManagerSession* session, TLDLine* line, TLDrawColor* colour) override;
    TLDLine* addRef(TEditManagerSession* session, TLDSubFile* target, int lineNumber, const TWideString& name,
                    TLDrawColor* colour, const TMatrix& placement) override;
    // The int is the return value, so the last line travels back through lastLine. That is a
    // reference to a pointer, and the caller has to pass a variable of its own.
    int addLines(TEditManagerSession* session, TLDSubFile* target, int lineNumber, const TWideString& text,
                 TLDLine*& lastLine) override;
    bool deleteLine(TEditManagerSession* session, TLDLine* line) override;
    bool moveLine(TEditManagerSession* session, TLDLine* line, int lineIndex) override;
    bool setLineVisible(TEditManagerSession* session, TLDLine* line, bool visible) override;
    bool setGroupVisible(TEditManagerSession* session, TItemGroup* group, bool visible) override;
    bool lineShown(TEditManagerSession* session, const TLDLine* line) override;
    TItemGroup* findGroup(TEditManagerSession* session, const TWideString& name, bool further) override;
    bool groupExists(const TItemGroup* group) override;
    TItemGroup* selectionGroup(TEditManagerSession* session) override;
    void sessionGroups(TEditManagerSession* session, std::vector<TItemGroup*>& out) override;
    TWideString groupName(const TItemGroup* group) override;
    // Each inner vector is one path of lines, the same shape selectPath takes, so a group's paths
    // can be fed back one by one as a selection.
    void groupPaths(TItemGroup* group, std::vector<std::vector<TLDLine*>>& out) override;
    bool groupPlacement(TItemGroup* group, TMatrix& out) override;
    bool setGroupPosOri(TEditManagerSession* session, TItemGroup* group, const TMatrix& placement) override;
    bool setGroupColour(TEditManagerSession* session, TItemGroup* group, TLDrawColor* colour) override;
    TLDSubFile* groupSubFile(const TItemGroup* group) override;
    TItemGroup* makeControlGroup(TEditManagerSession* session, TAniControl* control, const TWideString& name,
                                 const std::vector<TLDLine*>& lines, const std::vector<TItemGroup*>& groups) override;
    void dissolveControlGroup(TItemGroup* group) override;
    TItemGroup* droppedGroup(const TEvent& event) override;
    bool selectPath(TEditManagerSession* session, const std::vector<TLDLine*>& path, bool select) override;
    bool selectAll(TEditManagerSession* session, bool select) override;
    void invertSelection(TEditManagerSession* session) override;
    int curStep(TEditManagerSession* session) override;
    void setCurStep(TEditManagerSession* session, int step) override;
    // Like droppedGroup, closedSession and readySession, this takes the raw event and gives a
    // typed answer, so the script side need not know how the editing layer packs its events.
    bool stepDropsLine(const TEvent& event, const TLDLine* line) override;
    TEditManagerSession* closedSession(const TEvent& event) override;
    TEditManagerSession* readySession(const TEvent& event) override;
    // The work part and the work colour are asked for without a session, unlike the insertion
    // sub-file, which belongs to one.
    TLDSubFile* workPartSubFile() override;
    void setWorkPartSubFile(TLDSubFile* subFile) override;
    TLDrawColor* workColour() override;
    void adoptWorkColour(TLDrawColor* colour) override;
    TLDSubFile* insertionSubFile(TEditManagerSession* session) override;
    int interactionMode(TEditManagerSession* session) override;
    // A request without a result: a caller that must know whether the mode changed has to ask
    // interactionMode afterwards. Both pass the mode as a plain int.
    void requestInteractionMode(TEditManagerSession* session, int mode) override;
    // Returned by value, so altering the result does not move the grid; setGridPlacement has to
    // write it back.
    TMatrix gridPlacement(TEditManagerSession* session) override;
    void setGridPlacement(TEditManagerSession* session, const TMatrix& placement) override;
    TMatrix workPlacement(TEditManagerSession* session) override;
    TVec3d moveSteps(TEditManagerSession* session) override;
    double slideStep(TEditManagerSession* session) override;
    double rotateStep(TEditManagerSession* session) override;
    bool bufferExchange(TEditManagerSession* session) override;
    void setBufferExchange(TEditManagerSession* session, bool on) override;
    int viewCount() override;
    double horFOV() override;
    // Addresses the view by number, whereas viewCamera and the edit plane calls want the pointer
    // viewByNumber gives. The camera is a non-const reference, so the call may write to it as well
    // as read it.
    bool applyCamera(TCameraDef& camera, int viewNumber) override;
    void viewCamera(TEditView* view, TCameraDef& camera) override;
    void restoreViewCameras() override;
    TEditView* viewByNumber(int number) override;
    int viewEditPlane(TEditView* view) override;
    void setViewEditPlane(TEditView* view, int plane) override;
};

/*
 * Runs the session commands and reports their state to menus and buttons. isEnabled and
 * getStateText note the edit manager's current session in the action, and execute then works on
 * that noted session. From there a command goes either to the edit manager or, by its category, to
 * one switch per family, each of which calls the session and passes its success back as a bool.
 * The command index ties it together: it picks the text row, the category, the case and, for axis
 * steps, the direction. A command no switch knows ends as false.
 */
#include "edit/edit_ses_action.h"

#include <algorithm>
#include <iterator>

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/number_helpers.h"
#include "edit/content_regen.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_ses_action_texts.h"
#include "edit/edit_setting_event.h"
#include "edit/group_manager.h"
#include "edit/sel_filter.h"
#include "edit/session_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

// The rotation, movement and centre commands each come as XNeg, XPos, YNeg,
// YPos, ZNeg, ZPos.
constexpr int directionsPerAxis = 2;

// The stateful commands and the channels that announce their changes.
constexpr int firstToggle = scFlipDocInfoVis;
// The range runs from 120 to 131. The rotation snap toggle, 133, lies outside it and hasState adds
// it by hand, because 132 between them is a grid command without a state to show.
constexpr int lastToggle = scToggleGridSnapMode;
// Besides option changes these cover sessions coming, going and becoming current, since each of
// those can change which session a shown state belongs to.
constexpr int stateChannels[] = {hubChannelCurSessionChanged, hubChannelSessionCreated, hubChannelSessionClosed,
                                 hubChannelSessionOption, hubChannelActiveEditWin};

// Guards the index before it is used to choose a command; with 139 commands, 0 to 138 pass and 139
// fails.
bool isValidCommand(int index) { return index >= 0 && index < sesCommandCount; }

// "Set as default state" has stored one (now or in an earlier run).
bool hasDefaultState() { return editMan && !editMan->defSessionState.isEmpty(); }

// A flipped session setting is stored and announced with its option code.
bool flipOption(TEditManagerSession& s, bool& value, int optionCode)
{
    // Changed before it is announced, so a listener that reads the session in response finds the
    // new value.
    value = !value;
    s.postOptionChanged(optionCode);
    return true;
}

// A cycle that comes out at the old value announces nothing.
bool cycleOption(TEditManagerSession& s, int& value, int step, int optionCode)
{
    const int next = wrapIndex(value, step, triStateCount);
    // Still a success: the command ran, there was just nothing to change. A step of 0, for
    // instance, leaves a value that is in range where it is.
    if (next == value) return true;
    value = next;
    s.postOptionChanged(optionCode);
    return true;
}

// The step matters for the grid snap mode alone; the other cycles advance by one and the flags
// just flip. A toggle added here also needs a case in toggleState, or its state text stays empty.
bool runToggle(TEditManagerSession& s, int index, int step)
{
    switch (index) {
    case scFlipDocInfoVis: return flipOption(s, s.docInfoWanted, soDocInfo);
    case scFlipPartInfoVis: return cycleOption(s, s.partInfoWanted, 1, soPartInfo);
    case scFlipGridVis: return cycleOption(s, s.selGridWanted, 1, soSelGrid);
    // This flag, the editing pin, the editing rectangle and the static centre are changed through
    // session setters instead of directly, so no option code is posted from here for them.
    case scFlipUseBufExChg: s.setUseBufExChg(!s.useBufExChg); return true;
    case scFlipAniCmps: return flipOption(s, s.useCompassInAniMode, soCompassInAniMode);
    case scFlipAniCtrlHide: return flipOption(s, s.autoHideAniPanel, soAutoHideAniPanel);
    case scFlipAniCamsEnabled: return flipOption(s, s.aniCamsEnabled, soAniCams);
    case scFlipTrGen:
        // Whatever is not dpNormal goes back to dpNormal, which matches toggleState: it shows yes
        // for each mode other than dpNormal.
        s.dynPartsIntMode = s.dynPartsIntMode == dpNormal ? dpHighPrio : dpNormal;
        s.postOptionChanged(soDynPartsIntMode);
        return true;
    case scFlipEditPinWanted: s.setEditPinWanted(!s.editPinWanted); return true;
    case scFlipEditRectWanted: s.setEditRectWanted(!s.editRectWanted); return true;
    // The one toggle that hands on the setter's own answer, so the command can fail; the other
    // cases here report true once they have run.
    case scFlipCustSelIsStatic: return s.setStaticCentre(!s.getStaticCentre());
    case scToggleGridSnapMode: return cycleOption(s, s.snapMode, step, soSnapMode);
    case scToggleSnapToRotateGrid: return flipOption(s, s.snapToRotateGrid, soSnapToRotateGrid);
    default: return false;
    }
}

// The commands that act through the edit manager on the current session.
bool runManagerCommand(TEditManager& m, TEditManagerSession& s, int index)
{
    // The cases must agree with isManagerCommand, which decides what gets here. A case added here
    // alone would never be reached, and an index admitted there without a case here would return
    // false.
    switch (index) {
    case scDefStateLoad: return m.restoreSessionState(m.defSessionState);
    case scDefStateSave: return m.storeSessionState(m.defSessionState);
    case scSesPrev: return m.switchToPrevSession();
    case scSesMain: return m.gotoMainSubfile();
    case scNewSubModel: return m.newMPDSubfile(skModel, nullptr) != nullptr;
    // kindAsk stands where the sub model command passes the fixed kind skModel. Both commands turn
    // the returned pointer into success or failure, so a null sub-file means the command failed.
    case scNewSub: return m.newMPDSubfile(TEditManager::kindAsk, nullptr) != nullptr;
    case scSubfileDup: return m.duplicateSubfile(&s);
    case scSubfileDel: return m.removeSubfile(&s);
    case scSubfileDetach: return m.detachSubfile(&s);
    default: return false;
    }
}

bool runFileLocation(TEditManagerSession& s)
{
    const TLDFile* file = TEditManager::fileOf(&s);
    // Fails quietly when the session has no file or the environment manager does not exist; the
    // order of the tests keeps both pointers from being followed while null.
    return file && envMan && envMan->openFileLocation(file->folder);
}

// Without an edit manager the answer is winKindNone, so the tests for an editing or a source
// window come out false.
int activeWindowKind() { return editMan ? editMan->activeWinKind : winKindNone; }

// From an editing view the selection commands look only at what the views show.
bool selectVisibleOnly() { return activeWindowKind() == winKindEdit; }

bool runSelectCommand(TItemGroup& selection, int index)
{
    // selectMissing wants a variable for a file it can name; the command needs just the success
    // flag and does not read it.
    const TLDSubFile* anyMissingFile = nullptr;
    switch (index) {
    case scSelAll: return selection.selectAll(selectVisibleOnly(), true);
    case scSelNone: return selection.clearSel(scrCleared);
    case scSelInvert: return selection.invertSel(selectVisibleOnly());
    // Colour and part are passed as null, and the last flag says what takes their place: true for
    // the working colour or part, false for that of the main selected item, as in the three
    // scSelSame commands below.
    case scSelWorkCol: return selection.selectByColour(nullptr, true);
    case scSelWorkPart: return selection.selectByPart(nullptr, true);
    case scSelWorkPartAndCol: return selection.selectByPartAndColour(nullptr, nullptr, true);
    case scSelSameCol: return selection.selectByColour(nullptr, false);
    case scSelSamePart: return selection.selectByPart(nullptr, false);
    case scSelSamePartAndCol: return selection.selectByPartAndColour(nullptr, nullptr, false);
    case scSelSameSteps: return selection.selectSameSteps(selectVisibleOnly());
    // The first argument inverts the choice: false selects what is in the current step, true what
    // is outside it.
    case scSelInStep: return selection.selectInStep(false, selectVisibleOnly());
    case scSelNotInStep: return selection.selectInStep(true, selectVisibleOnly());
    // Step 0 means the current building step here, as it does for moveSelToStep in the mutation
    // commands.
    case scSelLimitToStep: return selection.limitToStep(0, selectVisibleOnly());
    case scSelMissing: return selection.selectMissing(anyMissingFile);
    case scSelOffLib: return selection.selectByOrigin(libOriginOfficial);
    case scSelUnoffLib: return selection.selectByOrigin(libOriginUnofficial);
    case scSelUnoff: return selection.selectUnofficial();
    case scSelAlias: return selection.selectAliases();
    case scSelShortCut: return selection.selectShortcuts();
    case scSelMoved: return selection.selectMoved();
    case scSelPhCol: return selection.selectPhysColour();
    default: return false;
    }
}

// One rotation step, move step or centre step along a grid axis, by the
// session's current stepping sets.
bool runAxisStep(TEditManagerSession& s, int index, int category)
{
    // The arithmetic below relies on the six commands of each category being numbered without
    // gaps, in the order XNeg to ZPos. Reordering them or putting a command in between would turn
    // or move the selection the wrong way without any error.
    const int first =
        category == sccRotation ? scSelRotXNeg : (category == sccMovement ? scSelMoveXNeg : scSelCenMoveXNeg);
    const int offset = index - first;
    // For scSelMoveYPos, index 71, first is 68 and offset 3: 3 / 2 gives axis 1 (Y) and the
    // remainder 1 gives direction 1. For scSelCenMoveZNeg, index 78, first is 74 and offset 4, so
    // axis 2 (Z) and direction -1.
    const int axis = offset / directionsPerAxis;
    const int direction = offset % directionsPerAxis == 0 ? -1 : 1;
    if (category == sccRotation) return s.rotateSelStep(axis, direction);
    if (category == sccMovement) return s.moveSelStep(axis, direction);
    return s.stepSelCentre(axis, direction);
}

// With a source window active the copies wait for a position picked there;
// otherwise they float for placement.
bool duplicateSelection(TEditManagerSession& s)
{
    if (activeWindowKind() != winKindSource) return s.duplicateSel(nullptr);
    // The pick starts last, after the session has proved editable and the selection non-empty;
    // otherwise the user would be asked for a position with nothing to put there. True therefore
    // means that the pick has begun, not that copies exist.
    return s.checkCanEdit(false, true) && s.hasSelection() && s.setPickMode(pmSourceDuplicate);
}

// Each case hands back what the session reports. Several of these commands open a dialog or only
// start an interaction, so the switch makes no change to the content itself.
bool runMutationCommand(TEditManagerSession& s, int index)
{
    switch (index) {
    case scMPDMakeMainSf: return s.makeMainSubfile();
    case scSubfileMir: return s.mirrorSubfile();
    case scApplyAniPosOri: return s.applyAniPosOri();
    case scSelDel: return s.deleteSel();
    case scSelDup: return duplicateSelection(s);
    case scSelPartProps: return s.editMainItemProps();
    case scSelSetAsZero: return s.moveSelToZero(true);
    case scSelResetRotation: return s.resetSelRotation();
    case scSelResetCustSelCen: return s.resetSelCentre();
    case scSelMove2Sf: return s.moveSelToNewSubfile();
    case scSelInlineSf: return s.inlineSel();
    case scSelRemoveRedir: return s.removeRedirects();
    // The destination is the current insertion target, which scSetNestInsDst can change, and not
    // necessarily the session's own sub-file.
    case scSelMove2Top: return s.moveSelToInsTarget();
    case scSelMove2CurStep: return s.moveSelToStep(0);
    case scSelEmbed: return s.embedUnofficial();
    case scSelDetach: return s.detachSelContent();
    case scSelMirror: return s.mirrorSel();
    case scSelRotateDlg: return s.runManualRotationDlg();
    case scSelMoveDlg: return s.runManualMoveDlg();
    case scSelCenDlg: return s.runSelCenterDlg();
    // The first argument is the direction through the snap points, 1 for next and -1 for previous;
    // the second says whether the centre also takes over the point's orientation.
    case scSelCenNextPos: return s.jumpSelCentre(1, false);
    case scSelCenPrevPos: return s.jumpSelCentre(-1, false);
    case scSelCenNextPosOri: return s.jumpSelCentre(1, true);
    case scSelCenPrevPosOri: return s.jumpSelCentre(-1, true);
    // False inserts the working part or clones a multiple selection; true inserts a reference to
    // the last used session.
    case scInsert: return s.startInsert(false);
    case scInsLstSes: return s.startInsert(true);
    case scPropsDlg: return s.execPropsCommand();
    case scHeaderDlg: return s.editHeader(false, false);
    case scMissingFilesDlg: return s.checkMissingFiles(true);
    case scEditUndo: return s.undoStep();
    case scEditRedo: return s.redoStep();
    // Only what reached the clipboard is deleted.
    case scEditCut: return s.copyAsText() && s.deleteSel();
    case scEditCopy: return s.copyAsText();
    // The session is told whether a source window is active, the same distinction
    // duplicateSelection makes for its copies.
    case scEditPaste: return s.pasteClipboard(activeWindowKind() == winKindSource, nullptr);
    default: return false;
    }
}

bool runGroupCommand(TEditManagerSession& s, int index)
{
    switch (index) {
    case scGrpNewFromSel: return s.groupSelection();
    case scGrpEndIntoSel: return s.ungroupSelection();
    // The argument means reset: false takes the current selection centre as the group centre, true
    // returns the group to its default one.
    case scGrpUseSelCen: return s.setGroupCentre(false);
    case scGrpClrSelCen: return s.setGroupCentre(true);
    case scGrpDelMetas: return s.removeUnusedGroupInfo();
    case scGrpAddSel2Grp: return s.addSelToGroup();
    case scGrpEndAll: return s.dissolveLayerGroups();
    // True refreshes the automatic groups, false ungroups them.
    case scGrpUpdAuto: return s.updateAutoGroups(true);
    case scGrpClrAuto: return s.updateAutoGroups(false);
    // Refused outside editing mode and when there is no group manager. The last argument makes the
    // renewal recursive, reaching the files used by this one as well.
    case scGrpUpdGIDs: return s.inEditingMode() && groupMan && groupMan->renewGIDs(&s, false);
    case scGrpUpdGIDsRec: return s.inEditingMode() && groupMan && groupMan->renewGIDs(&s, true);
    default: return false;
    }
}

// Building steps can not be browsed while a pick runs.
bool runStepCommand(TEditManagerSession& s, int index)
{
    switch (index) {
    case scSelGoToMainStep: return s.gotoMainItemStep();
    // The second argument of stepBy says whether the first is relative. Absolute, 0 is the first
    // step and -1 the last; relative, -1 is the previous step and 1 the next. So -1 means
    // something different in scStepLast and scStepPrev.
    case scStepFirst: return s.pickMode == pmNone && s.stepBy(0, false, true);
    case scStepLast: return s.pickMode == pmNone && s.stepBy(-1, false, true);
    case scStepPrev: return s.pickMode == pmNone && s.stepBy(-1, true, true);
    case scStepNext: return s.pickMode == pmNone && s.stepBy(1, true, true);
    case scStepGoto: return s.askStep();
    // The first flag chooses between inserting before a step and appending after the last one; the
    // second places the new step before the main selected item instead of before the current step.
    case scStepInsert: return s.insertStep(true, false);
    case scStepSelInsert: return s.insertStep(true, true);
    case scStepAppend: return s.insertStep(false, false);
    case scStepEdit: return s.editCurStep();
    case scStepDel: return s.deleteStep();
    default: return false;
    }
}

bool runHideCommand(TEditManagerSession& s, int index)
{
    switch (index) {
    // A selection that is already hidden as a whole is refused before it reaches hiddenItems, so
    // pressing the key again does not hide the same items a second time.
    case scHideSel: return !s.allSelHidden() && s.hiddenItems.hideSel();
    case scHideUndo: return s.unhideLast();
    case scHideUndoAll: return s.unhideAll();
    case scHideShowSel: return s.hiddenItems.showSelected();
    // Here the flag means include: false excludes the selected lines from nesting, true takes them
    // in again.
    case scNestExclSel: return s.hideSelLines(false);
    case scNestInclSel: return s.hideSelLines(true);
    case scNestExclDyn: return s.hideGeneratedParts();
    case scNestExclClr: return s.showAllLines();
    default: return false;
    }
}

// Regenerating is the document's update of a ready sub-file: its render data
// is prepared anew and its generated content written again at the next save.
// Recursive covers every sub-file of the file, and fails when one of them was
// not ready.
bool runRegeneration(TEditManagerSession& s, bool recursive)
{
    // Tests for a sub-file first, since a session without one has nothing to regenerate; the
    // command then fails.
    return s.subFile && regenerateContent(s.subFile, recursive);
}

// Modes, navigation between sessions, grids and the file's location.
bool runSessionStateCommand(TEditManagerSession& s, int index)
{
    switch (index) {
    case scModeEndNest: {
        // Read before the call, because ending the nesting can change the mode. The command so
        // reports whether there was a nesting to end; with the test after the call it could report
        // failure for a nesting it had just ended.
        const bool nested = s.interactionMode == imEditNest;
        s.toggleNesting(true);
        return nested;
    }
    case scSetNestInsDst: s.toggleNesting(false); return true;
    case scModeEndAni: {
        // Same order as for nesting: the old mode is kept first, and it decides the result once
        // toggleAniMode has run.
        const bool animating = s.interactionMode == imAni;
        s.toggleAniMode(true);
        return animating;
    }
    case scCancel: return s.cancelAction();
    // True opens the sub-file that holds the main selected item, false the one that item refers
    // to.
    case scSesSelSf: return s.openMainItemSubfile(true);
    case scSesSelRef: return s.openMainItemSubfile(false);
    // gridCommand takes a reset flag and a flag for the absolute or relative toggle. With neither
    // set, the grid follows the main selected part; the toggle itself is a config command and is
    // called from runSessionCommand.
    case scGridSelOri: return s.gridCommand(false, false);
    case scGridResetOri: return s.gridCommand(true, false);
    case scOpenDir: return runFileLocation(s);
    case scUpdateShadowHeader: return s.genShadowHeader();
    case scReGenCon: return runRegeneration(s, false);
    case scReGenConRec: return runRegeneration(s, true);
    default: return false;
    }
}

bool runSessionCommand(TEditManagerSession& s, int index, int step)
{
    // The category alone picks the function that is searched, so a command's case must sit in the
    // function of its category. Giving a command another category without moving its case makes it
    // return false.
    const int category = sesCommandCategory(index);
    switch (category) {
    case sccSelect: return runSelectCommand(s.selection, index);
    case sccRotation:
    case sccMovement:
    case sccSelectionCentre: return runAxisStep(s, index, category);
    case sccMutation: return runMutationCommand(s, index);
    case sccGrouping: return runGroupCommand(s, index);
    case sccStepNavigation: return runStepCommand(s, index);
    case sccHiding:
    case sccNesting: return runHideCommand(s, index);
    case sccConfig:
        // These two share the config category with the toggles but have no case in runToggle, so
        // they are taken out first.
        if (index == scToggleGridAbs) return s.gridCommand(false, true);
        if (index == scSetAniFPS) return s.editAnimationFps();
        return runToggle(s, index, step);
    // State, session navigation, grid and file commands end up here together, as does any category
    // added without a case of its own.
    default: return runSessionStateCommand(s, index);
    }
}

bool isManagerCommand(int index)
{
    // The range covers indexes 7 to 12, the commands that add, copy, delete or detach a sub-file.
    // Mirroring, index 10, lies among them but changes the session's own content, so it is left to
    // runMutationCommand. A command numbered into this range later would be sent to the manager
    // too.
    return index == scDefStateLoad || index == scDefStateSave || index == scSesPrev || index == scSesMain ||
           (index >= scNewSubModel && index <= scSubfileDetach && index != scSubfileMir);
}

// The reading side of runToggle, with a case for each toggle handled there. An index without a
// case gives an empty text.
TWideString toggleState(const TEditManagerSession& s, int index)
{
    switch (index) {
    case scFlipDocInfoVis: return bool2YesNoStr(s.docInfoWanted);
    case scFlipAniCmps: return bool2YesNoStr(s.useCompassInAniMode);
    case scFlipAniCtrlHide: return bool2YesNoStr(s.autoHideAniPanel);
    case scFlipAniCamsEnabled: return bool2YesNoStr(s.aniCamsEnabled);
    case scFlipEditPinWanted: return bool2YesNoStr(s.editPinWanted);
    case scFlipEditRectWanted: return bool2YesNoStr(s.editRectWanted);
    case scFlipCustSelIsStatic: return bool2YesNoStr(s.getStaticCentre());
    case scFlipTrGen: return bool2YesNoStr(s.dynPartsIntMode != dpNormal);
    // With a step of 0 wrapIndex does not advance the value; it is there to bring it into the
    // range of the name table before it is used as an index.
    case scFlipPartInfoVis: return TWideString(triStateDisplayNames[wrapIndex(s.partInfoWanted, 0, triStateCount)]);
    case scFlipGridVis: return TWideString(triStateDisplayNames[wrapIndex(s.selGridWanted, 0, triStateCount)]);
    case scFlipUseBufExChg: return bool2EnabledStr(s.useBufExChg);
    case scToggleSnapToRotateGrid: return bool2EnabledStr(s.snapToRotateGrid);
    case scToggleGridSnapMode: return TWideString(snapModeDisplayNames[wrapIndex(s.snapMode, 0, snapModeCount)]);
    default: return TWideString();
    }
}

}  // namespace

// Works on the session the last isEnabled or getStateText call noted and does not look it up
// again, so one of them has to come first; until then session is null and the command fails.
// Callers should ask again after the current session may have changed, because the pointer is not
// owned.
bool TEditSesAction::execute(int step)
{
    if (!session || !isValidCommand(index)) return false;
    // Manager commands are split off before the category is considered, since they share
    // categories with session commands: deleting a sub-file and deleting the selection are both
    // mutations.
    if (isManagerCommand(index)) return editMan && runManagerCommand(*editMan, *session, index);
    return runSessionCommand(*session, index, step);
}

// The base class gets the index, the first id and the text table, so index 40, Delete, has the id
// 61040 and takes its texts from row 40.
TEditSesAction::TEditSesAction(int actionIndex) : TTextTableAction(actionIndex, sesActionBase, sesCommandTexts) {}

void TEditSesAction::getHint(TWideString& out) const
{
    // The table's hint has to be in place first, because the remark about the missing default
    // state is appended to it; its leading space separates the two sentences.
    TTextTableAction::getHint(out);
    if (index == scDefStateLoad && !hasDefaultState()) out += TWideString(" No default state has been set yet.");
}

bool TEditSesAction::hasState() const
{
    // True for 120 to 131 and for 133. This decides both whether getStateText writes anything and
    // whether the command listens to the state channels.
    return (index >= firstToggle && index <= lastToggle) || index == scToggleSnapToRotateGrid;
}

void TEditSesAction::getStateText(TWideString& out) const
{
    // Noted before the hasState test, so the session is refreshed for commands without a state
    // too; for those, out is left as the caller passed it. The field is mutable because this
    // method and isEnabled are const.
    session = editMan ? editMan->curSession : nullptr;
    if (!hasState()) return;
    out = session ? toggleState(*session, index) : TWideString("none");
}

void TEditSesAction::subscribeStateEvents(TEventListener* listener)
{
    // Commands without a state have nothing to redraw and take no subscriptions.
    if (!hasState()) return;
    for (int channel : stateChannels) hubSubscribe(listener, channel);
}

bool TEditSesAction::isEnabled() const
{
    // Comes before every early return, so execute never keeps a session from an earlier query,
    // even when the answer is no. Without an edit manager the stored session becomes null.
    session = editMan ? editMan->curSession : nullptr;
    // Loading a default state before one was set would change nothing.
    if (index == scDefStateLoad && !hasDefaultState()) return false;
    // Undo and Redo are greyed when there is nothing to take back or
    // forward: a user undoing a run of changes sees where it ends.
    if (session && index == scEditUndo) return session->canUndo();
    if (session && index == scEditRedo) return session->canRedo();
    // Undo and Redo also end here when there is no session, as their own tests above require one,
    // and they are then disabled like the rest.
    return session && isValidCommand(index);
}

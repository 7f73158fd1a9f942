// The interaction and pick modes of a session, what it allows, its building
// step, grouping layer, readiness and hint.
#include <algorithm>

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_manager.h"
#include "edit/session_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_list.h"
#include "library/ld_library_manager.h"
#include "script/ani_manager.h"

namespace {

constexpr const char* configActiveHint =
    "This configuration file is active, changes to it might effect global settings.";
constexpr const char* configHint = "This is a configuration file, it usually not used to draw models.";
constexpr const char* nestingQuestion = "Enabling nesting in a single (flat) model can be misused easily, continue?";
constexpr const char* editDisabledText = "Editing is disabled in the current interaction mode.";
constexpr const char* needPosInfoText =
    "The selection must have editable positional information for this kind of action.";
constexpr const char* groupingDisabledText = "Grouping is currently disabled, choose an active layer to enable it.";

// Both ways of placing a new part count as one case for the selection, the grid and the hint.
bool isPlacingPick(int mode) { return mode == pmPlacePartDrag || mode == pmPlacePartClick; }

// Falls back to winKindNone without a manager, so callers can compare the result without checking
// editMan first.
int activeWinKind() { return editMan ? editMan->activeWinKind : winKindNone; }

}  // namespace

void TEditManagerSession::tellUser(const char* text)
{
    // Without envMan the message is dropped silently; the checks that call this still return their
    // refusal.
    if (envMan) envMan->runMessage(TWideString(text));
}

// ---- interaction mode ----

bool TEditManagerSession::isNeverSaved() const { return subFile && subFile->isNew; }

// Returns true only if the mode really changed. A request that is parked while waiting, resolves
// to the present mode or is declined by the user gives false, so false alone doesn't mean the mode
// was unavailable.
bool TEditManagerSession::setIntMode(int mode, bool normalise, bool notify, bool ask)
{
    // A value no mode has is asked as normal editing rather than stored.
    if (mode < imView || mode > imAni) mode = imEditNorm;
    if (normalise) {
        // Normalising keeps nesting and animation from being entered, and opens a sub-file that
        // was never saved for editing instead of viewing.
        if (mode == imEditNest || mode == imAni) mode = imEditNorm;
        if (mode == imView && isNeverSaved()) mode = imEditNorm;
    }
    // While waiting, the request is only remembered; setWaiting replays it when the wait ends.
    // Availability is not tested until then, since it depends on the loaded sub-file.
    if (waiting) {
        pendingIntMode = mode == imWaiting ? imEditNorm : mode;
        interactionMode = imWaiting;
        return false;
    }
    const bool available = isIntModeAvailable(mode);
    // Nesting and animation that are unavailable fall back to normal editing, and normal editing
    // falls back to viewing if the level forbids it. Asking for animation in an editable model
    // without animations thus gives imEditNorm, and the next line returns false if that was
    // already the mode.
    if (mode == imEditNorm || ((mode == imAni || mode == imEditNest) && !available)) {
        mode = canEdit() ? imEditNorm : imView;
    }
    if (mode == interactionMode) return false;
    // The question is meant for flat models: one child session whose sub-file is not part level is
    // enough to skip it. It comes before any state changes, so declining leaves the session as it
    // was.
    if (mode == imEditNest && ask && envMan) {
        bool nestedFiles = false;
        if (editMan) {
            for (TEditManagerSession* child : getChildSessions()) {
                if (child->subFile && !child->subFile->isPartLevel) nestedFiles = true;
            }
        }
        if (!nestedFiles && envMan->runConfirm(TWideString("Confirm"), TWideString(nestingQuestion)) !=
                                TEnvManager::answerYes) {
            return false;
        }
    }
    if (notify) {
        if (interactionMode == imAni && aniMan) aniMan->setPlayMode(apmStopped, false);
        // returnMode keeps the last mode that was not nesting, animation or waiting. Going from
        // normal editing to nesting and on to animation therefore still leads back to normal
        // editing.
        if (interactionMode != imEditNest && interactionMode != imAni && interactionMode != imWaiting) {
            returnMode = interactionMode;
        }
    }
    interactionMode = mode;
    if (mode == imEditNest) {
        // An insertion target that is already set survives; otherwise new content goes to the
        // session's own sub-file. The other modes clear it.
        if (!insertSubFile) insertSubFile = subFile;
    } else {
        insertSubFile = nullptr;
    }
    if (notify) {
        // The selection adapts once the mode and insertSubFile are final, and before listeners
        // hear of the change.
        selection.followIntMode();
        postEvent(hubChannelIntMode);
    }
    return true;
}

void TEditManagerSession::toggleAniMode(bool leave)
{
    if (leave) {
        if (interactionMode == imAni) setIntMode(returnMode, false, true, false);
        return;
    }
    if (interactionMode != imAni) setIntMode(imAni, false, true, false);
}

void TEditManagerSession::toggleNesting(bool leave)
{
    if (!leave) {
        setIntMode(imEditNest, false, true, true);
        return;
    }
    if (interactionMode != imEditNest) return;
    // Leaving nesting must not land in animation, so that return mode is replaced by normal
    // editing.
    if (returnMode == imAni) returnMode = imEditNorm;
    setIntMode(returnMode, false, true, false);
}

bool TEditManagerSession::isIntModeAvailable(int mode)
{
    switch (mode) {
    case imView: return true;
    case imEditNorm: return canEdit();
    case imEditNest: return canNest();
    case imAni: return canAnimate();
    default: return false;
    }
}

void TEditManagerSession::updateEditLevel()
{
    // During loading the old level and the stale flag both stay, so the next getEditLevel tries
    // again.
    if (!subFile || subFile->state <= sfLoading) return;
    editLevel = subFile->getLevel();
    editLevelStale = false;
}

int TEditManagerSession::getEditLevel()
{
    if (editLevelStale) updateEditLevel();
    return editLevel;
}

// Relies on the order of the level values: those below slNone are editable.
bool TEditManagerSession::canEdit() { return getEditLevel() < slNone; }

bool TEditManagerSession::fileAllowsNestOrAni() const
{
    if (!subFile || subFile->isPartLevel || subFile->isData || subFile->state == sfMissing) return false;
    if (isTemplateLocation(subFile->file->locationKind)) return false;
    // A part-like sub-file waits for its render preparation.
    const bool needsPrep = subFile->state == sfLoaded || subFile->state == sfPrepping;
    return !needsPrep;
}

bool TEditManagerSession::canNest() { return canEdit() && fileAllowsNestOrAni() && getEditLevel() != slPart; }

bool TEditManagerSession::canAnimate()
{
    return getEditLevel() != slData && fileAllowsNestOrAni() && aniMan && aniMan->hasAnimations(this);
}

// ---- permission ----

const TLDLine* TEditManagerSession::getMainItemLine() const
{
    // The last line of the main path is the selected one; the lines before it are the references
    // leading to it. An empty path gives null.
    const TGroupItem* mainGroupItem = selection.getMainItem();
    const TLinePath* main = mainGroupItem ? &mainGroupItem->path : nullptr;
    return main && main->count > 0 ? (*main)[main->count - 1] : nullptr;
}

bool TEditManagerSession::mainItemHasPosInfo(bool editable) const
{
    // A placement of its own, which editing may change only outside a part
    // being edited.
    TLDLine* line = const_cast<TLDLine*>(getMainItemLine());
    return line && line->getPosOri() && (!editable || !line->isInPartEditing());
}

bool TEditManagerSession::checkEditMode(bool tell) const
{
    if (inEditingMode()) return true;
    if (tell) tellUser(editDisabledText);
    return false;
}

// Tests the interaction mode first and the placement second, so the user hears at most one
// message.
bool TEditManagerSession::checkCanEdit(bool needPosInfo, bool tell, bool useEditable)
{
    if (!checkEditMode(tell)) return false;
    if (needPosInfo && !mainItemHasPosInfo(useEditable)) {
        if (tell) tellUser(needPosInfoText);
        return false;
    }
    // A running pick or a wait refuses without a message, even if tell is set.
    return pickMode == pmNone && !waiting;
}

bool TEditManagerSession::isGroupingAllowed(bool tell)
{
    // Part level is refused silently; the message below would be misleading there, as choosing a
    // layer wouldn't help.
    if (getEditLevel() == slPart) return false;
    if (groupingLayer > 0) return true;
    if (tell) tellUser(groupingDisabledText);
    return false;
}

// ---- pick mode ----

bool TEditManagerSession::setPickMode(int mode)
{
    int old = pickMode;
    if (!inEditingMode()) {
        pickMode = pmNone;
        old = pmNone;
    }
    if (mode == old) return false;
    // Copies floating with the pointer are in the document but in no step
    // of the history yet: a pick that ends them other than by placing or
    // taking them out (a drag, another command) places them where they
    // float first, so that undo takes them out again.
    if (old == pmFloatCopies && !endingFloat) {
        // Placing the copies can itself end the pick, so a request for pmNone is done at this
        // point. For another mode the old one is read again, and the event then reports the mode
        // that was actually left. endingFloat skips this step.
        finishPlaceNew(false, false);
        if (mode == pmNone) return true;
        old = pickMode;
    }
    if (mode != pmNone) {
        workPlacementHeld = false;
        pickMode = mode;
        updateHintText();
        // A part being placed takes over the pointer, so the hot object and the selection are
        // dropped after the new mode is set.
        if (isPlacingPick(mode)) {
            changeHotIntObj(nullptr);
            selection.clearSel(5);
        }
    } else {
        insertPos.reset();
        workPlacementHeld = false;
        pickMode = pmNone;
        updateHintText();
    }
    // The grid follows after pickMode has its final value, and before listeners are told.
    gridFollowSelection();
    if (eventHub) {
        TSessionEvent event(hubChannelSessionPickMode, this);
        event.a = old;
        event.b = mode;
        eventHub->post(&event);
    }
    return true;
}

bool TEditManagerSession::pickModeHasTarget() const
{
    // A source window has no placement to drag, so it never offers a target, whatever the pick
    // mode.
    if (activeWinKind() == winKindSource) return false;
    if (pickMode != pmDragSel && pickMode != pmWidgetMove && pickMode != pmFloatCopies && pickMode != pmFloatPaste) {
        return false;
    }
    return mainItemHasPosInfo(true);
}

bool TEditManagerSession::placesWorkPart() const { return isPlacingPick(pickMode); }

bool TEditManagerSession::selGridVisible(bool suppressAuto) const
{
    // tsNo always hides the grid. tsYes shows it for an editable placement even with suppressAuto,
    // while tsAuto also needs a pick that moves the selection or its centre. While a part is being
    // placed, that part's position decides instead of the selection's.
    if (selGridWanted == tsNo || !inEditingMode()) return false;
    if (isPlacingPick(pickMode)) {
        if (selGridWanted == tsAuto && suppressAuto) return false;
        return workPartHasPosition();
    }
    const bool editable = mainItemHasPosInfo(true);
    if (selGridWanted == tsYes) return editable;
    if (suppressAuto || !editable) return false;
    return pickModeHasTarget() || pickMode == pmWidgetCentre;
}

// ---- steps ----

int TEditManagerSession::getStepCount() const
{
    // The header lists the step marks, and the content after the last one is a step too: three
    // marks give 4 and none gives 1. Zero means the sub-file isn't loaded far enough to tell.
    if (!subFile || subFile->state <= sfLoading) return 0;
    return subFile->headerInfo.getSteps().count() + 1;
}

int TEditManagerSession::getCurStepNr()
{
    // Zero or less stands for not chosen yet and resolves to the last step. During loading the
    // count is 0, so curStep remains unset and is resolved again on a later call.
    if (curStep <= 0) {
        curStep = getStepCount();
        stepCountSeen = curStep;
    }
    return curStep;
}

bool TEditManagerSession::setCurStepNr(int step, bool userFlag)
{
    if (getEditLevel() != slModel) return false;
    // With 4 steps a request for 9 gives 4 and one for 0 gives 1. The inner max keeps the upper
    // bound from falling below 1, which std::clamp doesn't allow.
    const int clamped = std::clamp(step, 1, std::max(1, getStepCount()));
    const int old = getCurStepNr();
    stepCountSeen = getStepCount();
    if (clamped == old) return false;
    // The step must be stored before the refreshes, the event and the trimming of the selection,
    // which all deal with the new step.
    curStep = clamped;
    if (useBufExChg) refreshRenderRange();
    if (editMan) editMan->refreshEditWins();
    stepViewMatrix.reset();
    if (eventHub) {
        TSessionEvent event(hubChannelSessionStep, this);
        event.c = old;
        event.d = clamped;
        event.flag = userFlag;
        eventHub->post(&event);
    }
    dropSelectionBeyondStep(clamped);
    return true;
}

// A relative amount is added to the current step; an absolute -1 means the last step. At step 3,
// -1 gives 2 when relative and the final step when absolute. Results out of range are left to
// setCurStepNr to clamp.
bool TEditManagerSession::stepBy(int amount, bool relative, bool userFlag)
{
    if (getEditLevel() != slModel || pickMode != pmNone) return false;
    int step = amount;
    if (relative) {
        step = getCurStepNr() + amount;
    } else if (amount == -1) {
        step = getStepCount();
    }
    return setCurStepNr(step, userFlag);
}

const TMatrix* TEditManagerSession::getStepViewMatrix()
{
    if (interactionMode == imAni || !subFile) return nullptr;
    // Calculated on first use and kept until reset, as a step change does. The session owns the
    // matrix, so callers must not hold the pointer across such a change.
    if (!stepViewMatrix) {
        const bool nestedElsewhere = interactionMode == imEditNest && insertSubFile && insertSubFile != subFile;
        const int step = nestedElsewhere ? 1 : getCurStepNr() + 1;
        stepViewMatrix = std::make_unique<TMatrix>();
        subFile->headerInfo.getSteps().calcStepRotMatrix(step, *stepViewMatrix, false);
    }
    return stepViewMatrix.get();
}

void TEditManagerSession::setGroupingLayer(int layer)
{
    if (layer == groupingLayer) return;
    // The selection is cleared while the old layer is still in force, and only then does the layer
    // change.
    if (selection.itemCount() > 0) selection.clearSel(4);
    groupingLayer = layer;
    postEvent(hubChannelGroupingLayer);
}

TWideString TEditManagerSession::getGroupingLayerCaption() const
{
    if (groupingLayer <= 0) return TWideString("none/disabled");
    return TWideString("Layer ") + TWideString(groupingLayer);
}

int TEditManagerSession::getGroupingStamp()
{
    // Without a group manager the stamp is 0. Otherwise it depends on the mode: interactive
    // animation asks for control groups only, the other cases for groups of any kind, with nesting
    // passed along.
    if (!groupMan) return 0;
    if (interactionMode == imAni && aniMan && aniMan->isInteractiveActive()) {
        return groupMan->getStamp(this, true, gkAniControl);
    }
    return groupMan->getStamp(this, interactionMode == imEditNest, groupKindAny);
}

TItemGroup* TEditManagerSession::currentGroupOf(const TLDLine* line)
{
    const int stamp = getGroupingStamp();
    // A line's group pointer counts only while its stamp matches the current one; a mismatch means
    // the grouping was made for another state, and the line is treated as ungrouped.
    return line && line->groupingStamp() == stamp ? line->group() : nullptr;
}

// ---- waiting ----

void TEditManagerSession::setWaiting(bool wait, bool deferred)
{
    // The first report goes through even if the waiting state doesn't change, so listeners hear of
    // readiness at least once.
    if (wait == waiting && !firstReadyReportPending) return;
    if (firstReadyReportPending && !useBufExChg) refreshRenderRange();
    firstReadyReportPending = false;
    // Has to be cleared before setIntMode below, which would otherwise park the pending mode once
    // more. The replay doesn't ask the nesting question.
    waiting = wait;
    if (!wait) {
        if (interactionMode == imWaiting) setIntMode(pendingIntMode, false, true, false);
        if (libMan && libMan->reportMissing) missingCheckPending = true;
        reportLoadProblems();
    }
    if (!eventHub) return;
    auto event = std::make_unique<TSessionEvent>(wait ? hubChannelSessionWaiting : hubChannelSessionReady, this);
    if (deferred) {
        // A deferred event outlives this call, so ownership is handed to the hub. The immediate
        // one stays owned here and is destroyed on return.
        eventHub->post(event.release(), true);
        return;
    }
    eventHub->post(event.get());
}

// ---- hint ----

void TEditManagerSession::setHintText(const TWideString& text)
{
    // An empty hint in a configuration file is replaced by a standing notice, chosen by whether
    // the library currently uses the file. This path posts the event even if the text is the same;
    // the ordinary path below does so only on a change.
    if (text.isEmpty() && subFile && subFile->isConfiguration()) {
        const bool active = libMan && libMan->ldConfigSubFiles && libMan->ldConfigSubFiles->indexOf(subFile) >= 0;
        hintText = TWideString(active ? configActiveHint : configHint);
        postEvent(hubChannelSessionHint);
        return;
    }
    if (text == hintText) return;
    hintText = text;
    postEvent(hubChannelSessionHint);
}

void TEditManagerSession::updateHintText()
{
    TWideString text;
    if (isPlacingPick(pickMode)) {
        if (activeWinKind() == winKindEdit) {
            // editMan needs no check, because activeWinKind reports an edit window only when there
            // is a manager.
            editMan->workPart.getHint(text, pickMode == pmPlacePartDrag);
        }
    } else if (pickMode == pmSourceDuplicate || pickMode == pmSourcePaste) {
        text = TWideString("Select the source insertion point.");
    } else if (selection.itemCount() > 0) {
        int invisible = 0;
        for (int i = 0; i < selection.itemCount(); i++) {
            const TLinePath* item = &selection.getItem(i)->path;
            const TLDLine* line = item->count > 0 ? (*item)[item->count - 1] : nullptr;
            if (line && !line->visible) invisible++;
        }
        const bool floating = pickMode == pmFloatCopies || pickMode == pmFloatPaste;
        // With three items selected, one hidden gives the mixed message and three hidden give the
        // other. Only the latter mentions clicking, and only while copies or pasted items float.
        if (invisible > 0 && invisible < selection.itemCount()) {
            text = TWideString("Selection contains invisible items.");
        } else if (invisible > 0) {
            text = TWideString(floating ? "Selection is invisible, click anywhere to add it." : "Selection is invisible.");
        }
    }
    // Runs even with an empty text, which clears an outdated hint or brings up the configuration
    // notice.
    setHintText(text);
}

TWideString TEditManagerSession::getHintText() const { return hintText; }

void TEditManagerSession::reportLoadProblems()
{
    TLDFile* file = subFile ? subFile->file : nullptr;
    if (!file || file->loadReportClosed) return;
    const int count = file->loadProblems;
    // The count already told is kept on the file, so its sessions share it and don't repeat each
    // other. If 3 were told and the count grows to 5, the new report names all 5.
    if (count <= file->loadProblemsTold) return;
    // Told in the session the user looks at: the current one, or the one of
    // the document's first sub-file.
    const bool shown = (editMan && editMan->curSession == this) || file->subFiles.indexOf(subFile) == 0;
    // Returns before the told count is updated, so the problems stay open for a session that is
    // shown.
    if (!shown) return;
    file->loadProblemsTold = count;
    // Names the log file only if logging is enabled; otherwise the report uses a general phrase.
    const std::string where = logger && logger->isEnabled() ? logger->getFileName().toUTF8() : std::string("the log");
    loadReport = TWideString(strFormat("%d problem%s while loading %s, see %s", count, count == 1 ? "" : "s",
                                       file->fileName.toUTF8().c_str(), where.c_str()),
                             true);
    if (logAdmits(logLevelWarning)) logMsg(nullptr, logLevelWarning, "%s.", loadReport.toUTF8().c_str());
    // The report is kept in loadReport and hintText stays as it is; the hint event only tells
    // listeners to look again.
    postEvent(hubChannelSessionHint);
}

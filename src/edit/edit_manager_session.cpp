#include "edit/edit_manager_session.h"

#include <algorithm>

#include "app/env_manager.h"
#include "base/event_hub.h"
#include "base/ini_key_list.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "edit/edit_manager.h"
#include "edit/edit_setting_event.h"
#include "edit/group_manager.h"
#include "edit/hot_int_obj.h"
#include "edit/hot_spot_obj.h"
#include "edit/session_event.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/hot_line_obj.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/vnk_marker_hot_obj.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"
#include "script/ani_manager.h"

namespace {

// The undo-step channels (event group 19).
constexpr int undoStepGroup = 19;
constexpr int undoChannelFirst = 95;
constexpr int undoChannelLast = 117;
constexpr int undoChannelLineRemoved = 97;
constexpr int undoChannelLinesRestored = 102;
constexpr int hubChannelSelectionChanged = 44;
constexpr int hubChannelHiddenItems = 46;
// The channels the session listens to besides the undo steps.
constexpr int sessionChannels[] = {hubChannelEditGrid, hubChannelWorkPart, hubChannelSelectionChanged,
                                    hubChannelCurSessionChanged, hubChannelFilesClosing, hubChannelHiddenItems,
                                    hubChannelRenderDataChanged, hubChannelEditSetting, hubChannelLDConfigApplied,
                                    hubChannelSessionReady};
// The hot kinds whose objects stand for a line reached through a path.
constexpr int lineHotKinds[] = {hkRefLine,     hkMarker,        hkPathPoint,  hkPathCap,      hkPathAnchor,
                                hkPathSkin,    hkSpringPoint,   hkSpringSection, hkSpringCap, hkSpringAnchor,
                                hkSnapMeta};
// The header file type of a configuration file.
constexpr const char* configActiveHint =
    "This configuration file is active, changes to it might effect global settings.";
constexpr const char* configHint = "This is a configuration file, it usually not used to draw models.";
constexpr const char* nestingQuestion = "Enabling nesting in a single (flat) model can be misused easily, continue?";
constexpr const char* editDisabledText = "Editing is disabled in the current interaction mode.";
constexpr const char* needPosInfoText =
    "The selection must have editable positional information for this kind of action.";
constexpr const char* groupingDisabledText = "Grouping is currently disabled, choose an active layer to enable it.";

const char* const intModeKey = "intMode";

bool isEditMode(int mode) { return mode == imEditNorm || mode == imEditNest; }

void tellUser(const char* text)
{
    if (envMan) envMan->runMessage(TWideString(text));
}

bool isPlacingPick(int mode) { return mode == pmPlacePartDrag || mode == pmPlacePartClick; }

// Whether the line has a placement of its own.
bool hasPosInfo(const TLDLine* line) { return line && const_cast<TLDLine*>(line)->getPosOri(); }

// A placement that editing may change: not inside a part being edited.
bool hasEditablePosInfo(const TLDLine* line) { return hasPosInfo(line) && !line->isInPartEditing(); }

int activeWinKind() { return editMan ? editMan->activeWinKind : winKindNone; }

bool hotTrackingRedraw() { return renMan && renMan->editHotTracking(); }

// The placement of the main selected item in the session sub-file.
bool mainItemPlacement(const TEditManagerSession& session, TMatrix& out)
{
    const TLinePath* main = session.selection.getMainItem();
    return main && main->getPosOri(out, session.subFile);
}

const TLDLine* mainItemLine(const TEditManagerSession& session)
{
    const TLinePath* main = session.selection.getMainItem();
    return main && main->count > 0 ? (*main)[main->count - 1] : nullptr;
}

bool pathTouches(const TLinePath& path, const TGrowArray<TLDFile*>& files)
{
    for (TLDLine* line : path) {
        if (files.indexOf(line->file) >= 0) return true;
    }
    return false;
}

// Removes the items of the group that reach into the files.
void dropItemsInFiles(TItemGroup& group, const TGrowArray<TLDFile*>& files)
{
    for (int i = group.itemCount() - 1; i >= 0; i--) {
        const TLinePath* item = group.getItem(i);
        if (pathTouches(*item, files)) group.deselectItem(TLinePath(*item));
    }
}

bool subFileClosing(const TLDSubFile* subFile, const TGrowArray<TLDFile*>& files)
{
    return subFile && files.indexOf(subFile->file) >= 0;
}

}  // namespace

TEditManagerSession::TEditManagerSession(TLDSubFile* subFile)
    : subFile(subFile), waiting(subFile && !subFile->isNew), headerInfoPending(subFile && subFile->isNew)
{
    selection.session = this;
    selection.kind = gkSelection;
    hiddenItems.session = this;
    hiddenItems.kind = gkHiddenStack;
    applyDefaults();
    // The defaults are where a session starts; only what comes later counts
    // as the session's own settings.
    settingsOrigin = soDefaults;
    if (!eventHub) return;
    hubSubscribeGroup(this, undoStepGroup);
    for (int channel : sessionChannels) hubSubscribe(this, channel);
}

TEditManagerSession::~TEditManagerSession()
{
    insertPos.reset();
    THotIntObj* hot = hotIntObj;
    if (hot && hot != activeIntObj && releasedIntObjs.indexOf(hot) < 0) delete hot;
    releaseActiveIntObj();
    purgeReleased();
    pendingPickStep.reset();
    truncateUndoHistory(-1);
    dissolveGroups();
    if (subFile && subFile->session == this) subFile->session = nullptr;
}

void TEditManagerSession::dissolveGroups()
{
    if (!groupMan) return;
    // Collected first: dissolving announces the groups, and listeners may
    // change the manager's list.
    TGrowArray<TItemGroup*> own;
    for (TItemGroup* group : groupMan->groups) {
        if (group->session == this) own.add(group);
    }
    for (TItemGroup* group : own) {
        group->dissolveIfAlive();
        // A retired group waits for the idle tick; it must not reach a
        // session that is gone by then.
        group->session = nullptr;
    }
}

// ---- settings ----

void TEditManagerSession::applyDefaults()
{
    setIntMode(imEditNorm, true, false, false);
    editPinWanted = true;
    editRectWanted = true;
    useBufExChg = true;
    docInfoWanted = true;
    aniCamsEnabled = true;
    selGridWanted = tsAuto;
    partInfoWanted = tsYes;
    dynPartsIntMode = dpNormal;
    autoHideAniPanel = false;
    useCompassInAniMode = false;
    insertSubFile = interactionMode == imEditNest ? subFile : nullptr;
    snapMode = smRel;
    int moveIndex = 0;
    int rotateIndex = 0;
    if (editMan) editMan->getDefSteppingIndices(moveIndex, rotateIndex);
    stepMoveIndex = moveIndex;
    stepRotateIndex = rotateIndex;
    snapToRotateGrid = true;
    contentHandlerRegenMode = rgMajorBG;
    settingsOrigin = soDefaults;
}

void TEditManagerSession::takeOption(bool& field, bool value, int optionCode)
{
    if (field == value) return;
    field = value;
    postOptionChanged(optionCode);
}

void TEditManagerSession::takeOption(int& field, int value, int optionCode)
{
    if (field == value) return;
    field = value;
    postOptionChanged(optionCode);
}

void TEditManagerSession::cfgIO(TWideString& text, bool load)
{
    TIniKeyList keys;
    if (load) keys.setText(text);
    int mode = interactionMode == imWaiting ? pendingIntMode : interactionMode;
    keys.enumIO(load, TWideString(intModeKey), mode, intModeCodeNames, intModeCount, mode, true);
    if (load) setIntMode(mode, true, true, false);

    // Each option reads into a copy that is then taken with its option code.
    bool pin = editPinWanted;
    bool rect = editRectWanted;
    int selGrid = selGridWanted;
    int partInfo = partInfoWanted;
    bool bufExChg = useBufExChg;
    bool docInfo = docInfoWanted;
    int dynParts = dynPartsIntMode;
    bool autoHide = autoHideAniPanel;
    bool compass = useCompassInAniMode;
    bool aniCams = aniCamsEnabled;
    int moveIndex = stepMoveIndex;
    int rotateIndex = stepRotateIndex;
    int snap = snapMode;
    bool rotateGrid = snapToRotateGrid;
    int regen = contentHandlerRegenMode;
    keys.boolIO(load, TWideString("editPinWanted"), pin, pin);
    keys.boolIO(load, TWideString("editRectWanted"), rect, rect);
    keys.enumIO(load, TWideString("selGridWanted"), selGrid, triStateCodeNames, triStateCount, selGrid, true);
    keys.enumIO(load, TWideString("partInfoWanted"), partInfo, triStateCodeNames, triStateCount, partInfo, true);
    keys.boolIO(load, TWideString("useBufExChg"), bufExChg, bufExChg);
    keys.boolIO(load, TWideString("docInfoWanted"), docInfo, docInfo);
    keys.enumIO(load, TWideString("dynPartsIntMode"), dynParts, dynPartsIntModeCodeNames, dynPartsIntModeCount,
                dynParts, true);
    keys.boolIO(load, TWideString("autoHideAniPanel"), autoHide, autoHide);
    keys.boolIO(load, TWideString("useCompassInAniMode"), compass, compass);
    keys.boolIO(load, TWideString("aniCamsEnabled"), aniCams, aniCams);
    keys.intIO(load, TWideString("stepMoveIndex"), moveIndex, moveIndex);
    keys.intIO(load, TWideString("stepRotateIndex"), rotateIndex, rotateIndex);
    keys.enumIO(load, TWideString("snapMode"), snap, snapModeCodeNames, snapModeCount, snap, true);
    keys.boolIO(load, TWideString("snapToRotateGrid"), rotateGrid, rotateGrid);
    keys.enumIO(load, TWideString("contentHandlerRegenMode"), regen, regenModeCodeNames, regenModeCount, regen,
                true);
    if (!load) {
        text = keys.getText();
        return;
    }
    takeOption(editPinWanted, pin, soEditPin);
    takeOption(editRectWanted, rect, soEditRect);
    takeOption(selGridWanted, selGrid, soSelGrid);
    takeOption(partInfoWanted, partInfo, soPartInfo);
    if (bufExChg != useBufExChg) setUseBufExChg(bufExChg);
    takeOption(docInfoWanted, docInfo, soDocInfo);
    takeOption(dynPartsIntMode, dynParts, soDynPartsIntMode);
    takeOption(autoHideAniPanel, autoHide, soAutoHideAniPanel);
    takeOption(useCompassInAniMode, compass, soCompassInAniMode);
    takeOption(aniCamsEnabled, aniCams, soAniCams);
    selectMoveStepping(moveIndex);
    selectRotateStepping(rotateIndex);
    takeOption(snapMode, snap, soSnapMode);
    takeOption(snapToRotateGrid, rotateGrid, soSnapToRotateGrid);
    contentHandlerRegenMode = regen;
}

void TEditManagerSession::copySettingsFrom(const TEditManagerSession* other)
{
    if (!other) return;
    const int mode = other->interactionMode == imWaiting ? other->pendingIntMode : other->interactionMode;
    setIntMode(mode, true, true, false);
    takeOption(editPinWanted, other->editPinWanted, soEditPin);
    takeOption(editRectWanted, other->editRectWanted, soEditRect);
    takeOption(selGridWanted, other->selGridWanted, soSelGrid);
    takeOption(partInfoWanted, other->partInfoWanted, soPartInfo);
    if (other->useBufExChg != useBufExChg) setUseBufExChg(other->useBufExChg);
    takeOption(docInfoWanted, other->docInfoWanted, soDocInfo);
    takeOption(dynPartsIntMode, other->dynPartsIntMode, soDynPartsIntMode);
    takeOption(autoHideAniPanel, other->autoHideAniPanel, soAutoHideAniPanel);
    takeOption(useCompassInAniMode, other->useCompassInAniMode, soCompassInAniMode);
    takeOption(aniCamsEnabled, other->aniCamsEnabled, soAniCams);
    takeOption(snapMode, other->snapMode, soSnapMode);
    takeOption(snapToRotateGrid, other->snapToRotateGrid, soSnapToRotateGrid);
    contentHandlerRegenMode = other->contentHandlerRegenMode;
    selectMoveStepping(other->stepMoveIndex);
    selectRotateStepping(other->stepRotateIndex);
}

void TEditManagerSession::adoptSettings(const TEditManagerSession* other)
{
    if (settingsOrigin != soDefaults) return;
    if (other) {
        copySettingsFrom(other);
        settingsOrigin = soCopied;
        return;
    }
    TWideString text = editMan ? editMan->getStoredSessionState() : TWideString();
    cfgIO(text, true);
    settingsOrigin = soStored;
}

void TEditManagerSession::postOptionChanged(int optionCode)
{
    settingsOrigin = soUser;
    if (!eventHub) return;
    TSessionEvent event(hubChannelSessionOption, this);
    event.optionCode = optionCode;
    eventHub->post(&event);
}

void TEditManagerSession::setEditPinWanted(bool on) { takeOption(editPinWanted, on, soEditPin); }

void TEditManagerSession::setEditRectWanted(bool on) { takeOption(editRectWanted, on, soEditRect); }

void TEditManagerSession::setUseBufExChg(bool on)
{
    if (on == useBufExChg) return;
    useBufExChg = on;
    refreshRenderRange();
    postOptionChanged(soBufExChg);
}

void TEditManagerSession::refreshRenderRange()
{
    showSteps = useBufExChg;
    if (subFile && subFile->state > sfLoading) subFile->refreshStepVisibility();
}

// ---- interaction mode ----

bool TEditManagerSession::isNeverSaved() const { return subFile && subFile->isNew; }

bool TEditManagerSession::setIntMode(int mode, bool normalise, bool notify, bool ask)
{
    // A value no mode has is asked as normal editing rather than stored.
    if (mode < imView || mode > imAni) mode = imEditNorm;
    if (normalise) {
        if (mode == imEditNest || mode == imAni) mode = imEditNorm;
        if (mode == imView && isNeverSaved()) mode = imEditNorm;
    }
    if (waiting) {
        pendingIntMode = mode == imWaiting ? imEditNorm : mode;
        interactionMode = imWaiting;
        return false;
    }
    const bool available = isIntModeAvailable(mode);
    if (mode == imEditNorm || ((mode == imAni || mode == imEditNest) && !available)) {
        mode = canEdit() ? imEditNorm : imView;
    }
    if (mode == interactionMode) return false;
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
        if (interactionMode != imEditNest && interactionMode != imAni && interactionMode != imWaiting) {
            returnMode = interactionMode;
        }
    }
    interactionMode = mode;
    if (mode == imEditNest) {
        if (!insertSubFile) insertSubFile = subFile;
    } else {
        insertSubFile = nullptr;
    }
    if (notify) postEvent(hubChannelIntMode);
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
    if (!subFile || subFile->state <= sfLoading) return;
    const int level = subFile->getLevel();
    editLevel = level;
    editLevelStale = false;
}

int TEditManagerSession::getEditLevel()
{
    if (editLevelStale) updateEditLevel();
    return editLevel;
}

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

bool TEditManagerSession::checkCanEdit(bool needPosInfo, bool tell, bool useEditable)
{
    if (!isEditMode(interactionMode)) {
        if (tell) tellUser(editDisabledText);
        return false;
    }
    if (needPosInfo) {
        const TLDLine* line = mainItemLine(*this);
        const bool hasInfo = useEditable ? hasEditablePosInfo(line) : hasPosInfo(line);
        if (!hasInfo) {
            if (tell) tellUser(needPosInfoText);
            return false;
        }
    }
    return pickMode == pmNone && !waiting;
}

bool TEditManagerSession::isGroupingAllowed(bool tell)
{
    if (getEditLevel() == slPart) return false;
    if (groupingLayer > 0) return true;
    if (tell) tellUser(groupingDisabledText);
    return false;
}

// ---- pick mode ----

bool TEditManagerSession::setPickMode(int mode)
{
    int old = pickMode;
    if (!isEditMode(interactionMode)) {
        pickMode = pmNone;
        old = pmNone;
    }
    if (mode == old) return false;
    if (mode != pmNone) {
        workPlacementHeld = false;
        pickMode = mode;
        updateHintText();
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
    if (activeWinKind() == winKindSource) return false;
    if (pickMode != pmDragSel && pickMode != pmWidgetMove && pickMode != pmFloatCopies && pickMode != pmFloatPaste) {
        return false;
    }
    return hasEditablePosInfo(mainItemLine(*this));
}

bool TEditManagerSession::selGridVisible(bool suppressAuto) const
{
    if (selGridWanted == tsNo || !isEditMode(interactionMode)) return false;
    if (isPlacingPick(pickMode)) {
        if (selGridWanted == tsAuto && suppressAuto) return false;
        return workPartHasPosition();
    }
    const bool editable = hasEditablePosInfo(mainItemLine(*this));
    if (selGridWanted == tsYes) return editable;
    if (suppressAuto || !editable) return false;
    return pickModeHasTarget() || pickMode == pmWidgetCentre;
}

// ---- steps ----

int TEditManagerSession::getStepCount() const
{
    if (!subFile || subFile->state <= sfLoading) return 0;
    return subFile->headerInfo.getSteps().count() + 1;
}

int TEditManagerSession::getCurStepNr()
{
    if (curStep <= 0) curStep = getStepCount();
    return curStep;
}

bool TEditManagerSession::setCurStepNr(int step, bool userFlag)
{
    if (getEditLevel() != slModel) return false;
    const int clamped = std::clamp(step, 1, std::max(1, getStepCount()));
    const int old = getCurStepNr();
    if (clamped == old) return false;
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
    if (!groupMan) return 0;
    if (interactionMode == imAni && aniMan && aniMan->isInteractiveActive()) {
        return groupMan->getStamp(this, true, gkAniControl);
    }
    return groupMan->getStamp(this, interactionMode == imEditNest, groupKindAny);
}

// ---- waiting ----

void TEditManagerSession::setWaiting(bool wait, bool deferred)
{
    if (wait == waiting && !firstReadyReportPending) return;
    if (firstReadyReportPending && !useBufExChg) refreshRenderRange();
    firstReadyReportPending = false;
    waiting = wait;
    if (!wait) {
        if (interactionMode == imWaiting) setIntMode(pendingIntMode, false, true, false);
        if (libMan && libMan->reportMissing) missingCheckPending = true;
    }
    if (!eventHub) return;
    auto event = std::make_unique<TSessionEvent>(wait ? hubChannelSessionWaiting : hubChannelSessionReady, this);
    if (deferred) {
        eventHub->post(event.release(), true);
        return;
    }
    eventHub->post(event.get());
}

// ---- hint ----

void TEditManagerSession::setHintText(const TWideString& text)
{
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
            editMan->workPart.getHint(text, pickMode == pmPlacePartDrag);
        }
    } else if (pickMode == pmSourceDuplicate || pickMode == pmSourcePaste) {
        text = TWideString("Select the source insertion point.");
    } else if (selection.itemCount() > 0) {
        int invisible = 0;
        for (int i = 0; i < selection.itemCount(); i++) {
            const TLinePath* item = selection.getItem(i);
            const TLDLine* line = item->count > 0 ? (*item)[item->count - 1] : nullptr;
            if (line && !line->visible) invisible++;
        }
        const bool floating = pickMode == pmFloatCopies || pickMode == pmFloatPaste;
        if (invisible > 0 && invisible < selection.itemCount()) {
            text = TWideString("Selection contains invisible items.");
        } else if (invisible > 0) {
            text = TWideString(floating ? "Selection is invisible, click anywhere to add it." : "Selection is invisible.");
        }
    }
    setHintText(text);
}

TWideString TEditManagerSession::getHintText() const { return hintText; }

// ---- undo history ----

void TEditManagerSession::registerApplied(std::unique_ptr<TMutationList> step)
{
    undoPos++;
    truncateUndoHistory(undoPos);
    undoHistory.add(std::move(step));
    if (libMan) libMan->flushFileUpdates();
}

void TEditManagerSession::truncateUndoHistory(int from)
{
    const int first = std::max(0, from);
    while (undoHistory.count > first) undoHistory.removeAt(undoHistory.count - 1);
    if (from < 0) undoPos = -1;
}

void TEditManagerSession::purgeUndoHistory(const TGrowArray<TLDFile*>& files)
{
    for (int i = undoHistory.count - 1; i >= 0; i--) {
        TMutationList* step = undoHistory[i];
        bool concerned = false;
        for (TLDFile* file : files) {
            for (TLDSubFile* fileSubFile : file->subFiles) concerned = concerned || step->concernsSubfile(fileSubFile);
        }
        if (!concerned) continue;
        undoHistory.removeAt(i);
        if (i <= undoPos) undoPos--;
    }
}

// ---- hot interaction objects ----

THotIntObj* TEditManagerSession::makeHotIntObj(TLDLine* target, int kind, int hotId, TEditView* view,
                                               TLinePath*& path)
{
    if (kind == hkPathDeadSpace || kind == hkSpringPlaceHolder) return new THotSpotObj(this, view, kind, target);
    // The editing pin, the edit rectangle and the information boxes make
    // their objects with their views.
    if (std::find(std::begin(lineHotKinds), std::end(lineHotKinds), kind) == std::end(lineHotKinds)) return nullptr;
    if (!path) path = new TLinePath();
    if (path->count == 0 && target) path->add(target);
    TLinePath* handed = path;
    path = nullptr;
    if (kind == hkMarker) return new TVNKMarkerHotObj(this, view, handed, hotId);
    // Only the path point keeps the hot id from the start; other lines learn
    // it when they are retargeted.
    return new THotLineObj(this, view, handed, kind == hkPathPoint ? hotId : 0);
}

THotIntObj* TEditManagerSession::setHotIntObj(TLDLine* target, int kind, int hotId, TEditView* view,
                                              TLinePath* path)
{
    std::unique_ptr<TLinePath> offered(path);
    if (kind == hkNothing) {
        changeHotIntObj(nullptr);
        return hotIntObj;
    }
    if (hotIntObj && hotIntObj->getKind() == kind) {
        if (!offered) offered = std::make_unique<TLinePath>();
        if (offered->count == 0 && target) offered->add(target);
        hotIntObj->retarget(offered.release(), hotId, this, view);
        changeHotIntObj(hotIntObj);
        return hotIntObj;
    }
    THotIntObj* made = nullptr;
    if (kind > hkSnapMeta || kind < 0) {
        logMsg(logMainContext, logLevelError,
               "Should not happen (%s), this should never happen and is probably caused by e.g. out of sync enum "
               "handling.",
               "TEditManagerSession::setHotIntObj");
    } else if (kind != hkNotTrackable && kind != hkUnused) {
        TLinePath* raw = offered.release();
        made = makeHotIntObj(target, kind, hotId, view, raw);
        offered.reset(raw);
    }
    changeHotIntObj(made);
    return hotIntObj;
}

void TEditManagerSession::changeHotIntObj(THotIntObj* object)
{
    const bool redraw = hotTrackingRedraw();
    if (object == hotIntObj) {
        if (!object || !object->takeChange()) return;
        object->hotChanged(redraw, false);
    } else {
        THotIntObj* old = hotIntObj;
        if (old) {
            old->hotChanged(redraw, true);
            if (old != activeIntObj && releasedIntObjs.indexOf(old) < 0) delete old;
        }
        hotIntObj = object;
        if (object && object->takeChange()) object->hotChanged(redraw, false);
    }
    if (!eventHub) return;
    TSessionEvent event(hubChannelHotIntObj, this);
    event.p2 = hotIntObj ? hotIntObj->getPath() : nullptr;
    eventHub->post(&event);
}

void TEditManagerSession::setHotIntObjFromPath(const TLinePath* path)
{
    TLDLine* line = path && path->count > 0 ? (*path)[path->count - 1] : nullptr;
    const int kind = line ? line->getHotKind() : hkNotTrackable;
    if (!line || kind == hkNotTrackable || kind == hkNothing) {
        changeHotIntObj(nullptr);
        return;
    }
    setHotIntObj(line, kind, 0, nullptr, new TLinePath(*path));
}

void TEditManagerSession::setActiveIntObj(THotIntObj* object)
{
    if (object == activeIntObj) return;
    releaseActiveIntObj();
    activeIntObj = object;
}

void TEditManagerSession::releaseActiveIntObj()
{
    THotIntObj* active = activeIntObj;
    if (!active) return;
    if (releasedIntObjs.indexOf(active) < 0) releasedIntObjs.add(std::unique_ptr<THotIntObj>(active));
    if (active == hotIntObj) {
        active->hotChanged(hotTrackingRedraw(), true);
        hotIntObj = nullptr;
    }
    activeIntObj = nullptr;
}

void TEditManagerSession::purgeReleased()
{
    // Deleting an object clears the slots that point at it, which may touch the
    // list; take the objects out first.
    TOwningArray<THotIntObj> released;
    released.swap(releasedIntObjs);
}

void TEditManagerSession::forgetHotId(int hotId)
{
    if (hotIntObj && hotIntObj->getHotId() == hotId) hotIntObj = nullptr;
    if (activeIntObj && activeIntObj->getHotId() == hotId) activeIntObj = nullptr;
}

void TEditManagerSession::idleProcess() { purgeReleased(); }

// ---- events ----

void TEditManagerSession::postEvent(int channel)
{
    if (!eventHub) return;
    TSessionEvent event(channel, this);
    eventHub->post(&event);
}

void TEditManagerSession::onEvent(TEvent* event)
{
    const int channel = event->channel;
    if (channel >= undoChannelFirst && channel <= undoChannelLast) {
        if (channel == undoChannelLineRemoved) changeHotIntObj(nullptr);
        if (channel == undoChannelLineRemoved || channel == undoChannelLinesRestored) {
            if (hiddenLines) {
                for (int i = hiddenLines->count - 1; i >= 0; i--) {
                    if ((*hiddenLines)[i]->state == lsRemoved) hiddenLines->removeAt(i);
                }
            }
            // Steps may have come or gone with the lines.
            if (curStep > 0) setCurStepNr(curStep, false);
        }
        dropSelectionBeyondStep(getCurStepNr());
        stepViewMatrix.reset();
        updateHintText();
        return;
    }
    switch (channel) {
    case hubChannelRenderDataChanged:
    case hubChannelLDConfigApplied:
    case hubChannelHiddenItems:
    case hubChannelSessionReady:
        updateHintText();
        break;
    case hubChannelFilesClosing:
        if (event->getGroup() == ldEventGroup) {
            const TLDEvent* closing = static_cast<const TLDEvent*>(event);
            if (closing->fileList) {
                dropClosingFiles(*closing->fileList);
                if (subFile && closing->fileList->indexOf(subFile->file) < 0) purgeUndoHistory(*closing->fileList);
            }
        }
        break;
    case hubChannelSelectionChanged:
        selNewerThanWorkColor = true;
        selBoxStale = true;
        gridFollowSelection();
        followSelection(true);
        updateHintText();
        break;
    case hubChannelWorkColor:
        if (!static_cast<const TWorkPartEvent*>(event)->flag) selNewerThanWorkColor = false;
        break;
    case hubChannelEditSetting:
        if (event->getGroup() == 15) {
            const int code = static_cast<const TEditSettingEvent*>(event)->settingCode;
            if (code == escDefStepRotation) stepViewMatrix.reset();
            if (code == escSteppingSets) {
                selectMoveStepping(stepMoveIndex);
                selectRotateStepping(stepRotateIndex);
            }
        }
        break;
    case hubChannelCurSessionChanged:
        if (event->getGroup() == sessionEventGroup && static_cast<const TSessionEvent*>(event)->session == this) {
            if (!waiting && !missingCheckDone && !missingCheckPending && libMan && libMan->reportMissing) {
                missingCheckPending = true;
            }
            if (!zipNoticeShown && subFile) {
                zipNoticeShown = true;
                subFile->warnZippedLocation();
            }
        }
        break;
    case hubChannelEditGrid:
        gridFollowSelection();
        break;
    default:
        break;
    }
}

// ---- grid and stepping ----

void TEditManagerSession::selectMoveStepping(int index)
{
    const int count = editMan ? editMan->moveSteppingSets.count : 0;
    stepMoveIndex = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    settingsOrigin = soUser;
    postEvent(hubChannelSteppingSelected);
}

void TEditManagerSession::selectRotateStepping(int index)
{
    const int count = editMan ? editMan->rotateSteppingSets.count : 0;
    stepRotateIndex = count > 0 ? std::clamp(index, 0, count - 1) : 0;
    settingsOrigin = soUser;
    postEvent(hubChannelSteppingSelected);
}

const TMoveSteppingSet* TEditManagerSession::getMoveSet() const
{
    if (!editMan || stepMoveIndex < 0 || stepMoveIndex >= editMan->moveSteppingSets.count) return nullptr;
    return editMan->moveSteppingSets[stepMoveIndex];
}

const TRotateSteppingSet* TEditManagerSession::getRotateSet() const
{
    if (!editMan || stepRotateIndex < 0 || stepRotateIndex >= editMan->rotateSteppingSets.count) return nullptr;
    return editMan->rotateSteppingSets[stepRotateIndex];
}

double TEditManagerSession::getMoveStep(int axis) const
{
    const TMoveSteppingSet* set = getMoveSet();
    return set ? set->getStep(axis) : 1.0;
}

TWideString TEditManagerSession::getMoveStepText(int axis, bool useDot) const
{
    return steppingNumber(getMoveStep(axis), useDot);
}

int TEditManagerSession::getMoveFreq(int axis) const
{
    const TMoveSteppingSet* set = getMoveSet();
    return set ? set->getFreq(axis) : TMoveSteppingSet::defFreq;
}

double TEditManagerSession::getSlideStep() const
{
    const TMoveSteppingSet* set = getMoveSet();
    return set ? set->slide : 1.0;
}

double TEditManagerSession::getRotateStep() const
{
    const TRotateSteppingSet* set = getRotateSet();
    return set ? set->angle : TRotateSteppingSet::fallbackAngle;
}

TWideString TEditManagerSession::getRotateStepText(bool useDot) const
{
    return steppingNumber(getRotateStep(), useDot);
}

int TEditManagerSession::getRotateFreq() const
{
    const TRotateSteppingSet* set = getRotateSet();
    return set ? set->freq : 1;
}

void TEditManagerSession::gridToSelection()
{
    TVec3d pos;
    TMatrix ori;
    if (getMainItemPlacement(pos, ori, false)) {
        grid.set(pos, ori);
    } else {
        grid.reset();
    }
    grid.postChanged();
    resetWorkPlacement();
}

bool TEditManagerSession::gridCommand(bool reset, bool toggle)
{
    const bool toSelection = toggle ? grid.isAtIdentity() : !reset;
    if (toSelection && selection.itemCount() > 0) {
        if (!checkCanEdit(true, true, false)) return false;
        gridToSelection();
        return true;
    }
    if (!isEditMode(interactionMode)) {
        tellUser(editDisabledText);
        return false;
    }
    resetGrid();
    return true;
}

void TEditManagerSession::setGrid(const TVec3d& position, const TMatrix& orientation)
{
    grid.set(position, orientation);
    grid.postChanged();
    resetWorkPlacement();
}

void TEditManagerSession::resetGrid() { setGrid(TVec3d(), TMatrix()); }

void TEditManagerSession::setGridPosOri(const TMatrix* placement, const TVec3d* newDragPos,
                                        const TVec3d* newPlanePos, bool quiet)
{
    bool changed = false;
    if (placement) {
        changed = !std::equal(std::begin(placement->m), std::end(placement->m), std::begin(selGridPlacement.m));
        selGridPlacement = *placement;
    }
    if (newPlanePos) {
        changed = changed || !(newPlanePos->x == planePos.x && newPlanePos->y == planePos.y &&
                               newPlanePos->z == planePos.z);
        planePos = *newPlanePos;
    }
    if (newDragPos) dragPos = *newDragPos;
    if (changed && !quiet) postEvent(hubChannelSelGridPlacement);
}

void TEditManagerSession::gridFollowSelection()
{
    selGridPlacement.setIdentity();
    TMatrix placement;
    if (!mainItemPlacement(*this, placement)) return;
    planePos = grid.world2LocalPos(TVec3d(placement.m[12], placement.m[13], placement.m[14]));
}

// ---- work placement ----

void TEditManagerSession::setWorkOri(const TMatrix& matrix, bool follow, bool hold)
{
    if (hold) workPlacementHeld = true;
    matrix.getOri(workOri);
    if (follow) gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

void TEditManagerSession::setWorkPlacement(const TVec3d& worldPos, const TMatrix& worldOri)
{
    workPos = grid.world2LocalPos(worldPos);
    TMatrix ori;
    worldOri.getOri(ori);
    workOri = grid.applyInvOri(ori);
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

void TEditManagerSession::setWorkPlacementFromMatrix(const TMatrix& matrix, bool oriOnly)
{
    if (oriOnly) {
        TMatrix proper = matrix;
        proper.makeProperOri();
        setWorkOri(proper, false, true);
        return;
    }
    const TMatrix local = grid.world2LocalMatrix(matrix);
    workPos = TVec3d(local.m[12], local.m[13], local.m[14]);
    local.getOri(workOri);
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

void TEditManagerSession::resetWorkPlacement()
{
    workOri.setIdentity();
    workPos = TVec3d();
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

bool TEditManagerSession::getMainItemPlacement(TVec3d& pos, TMatrix& ori, bool gridLocal) const
{
    TMatrix placement;
    if (!hasPosInfo(mainItemLine(*this)) || !mainItemPlacement(*this, placement)) return false;
    if (!hasEditablePosInfo(mainItemLine(*this))) placement.makeProperOri();
    if (gridLocal) placement = grid.world2LocalMatrix(placement);
    pos = TVec3d(placement.m[12], placement.m[13], placement.m[14]);
    placement.getOri(ori);
    return true;
}

void TEditManagerSession::workPlacementFromSel(const TVec3d* pos, const TMatrix* ori)
{
    if (pos || ori) {
        TVec3d mainPos;
        TMatrix mainOri;
        getMainItemPlacement(mainPos, mainOri, false);
        setWorkPlacement(pos ? *pos : mainPos, ori ? *ori : mainOri);
        return;
    }
    if (!getMainItemPlacement(workPos, workOri, true)) return;
    gridFollowSelection();
    postEvent(hubChannelWorkPlacement);
}

void TEditManagerSession::followSelection(bool adopt)
{
    const TLinePath* main = selection.getMainItem();
    if (selection.itemCount() <= 0 || !main || main->count <= 0) return;
    TWorkPart descriptor;
    if (selection.itemCount() == 1) {
        TLDLine* line = (*main)[main->count - 1];
        mainItemPath.clear();
        mainItemPath.copyUntilSubFile(*main, line->subFile, true);
        selParentSubFile = line->subFile;
        descriptor.setLine(line);
    } else {
        selParentSubFile = nullptr;
    }
    if (descriptor.kind != 0 && adopt && editMan) {
        if (getEditLevel() != slPart) {
            TLDrawColor* colour = main->getEffectiveColour(nullptr);
            if (colour && colour != editMan->workColor) editMan->adoptWorkColor(colour);
        }
        editMan->setWorkPart(descriptor, false);
    }
    workPlacementFromSel(nullptr, nullptr);
}

void TEditManagerSession::reportPlacedLines(const TGrowArray<TLDLine*>& lines)
{
    if (!eventHub) return;
    TGrowArray<TLDrawColor*> posted;
    for (TLDLine* line : lines) {
        TWorkPart descriptor;
        descriptor.setLine(line);
        if (descriptor.kind == 0) continue;
        TLDrawColor* colour = line->hasColour() ? line->getColour() : nullptr;
        TWorkPartEvent used(hubChannelPartUsed, &descriptor, colour, false);
        eventHub->post(&used);
        if (!colour || posted.indexOf(colour) >= 0) continue;
        posted.add(colour);
        TWorkPartEvent colourUsed(hubChannelColorUsed, nullptr, colour, false);
        eventHub->post(&colourUsed);
    }
}

TMatrix TEditManagerSession::getWorkPosOri() const
{
    TMatrix out = workOri;
    out.m[12] = workPos.x;
    out.m[13] = workPos.y;
    out.m[14] = workPos.z;
    return out;
}

bool TEditManagerSession::workPartHasPosition() const { return editMan && editMan->workPart.isPlaceable(); }

void TEditManagerSession::setFloatInsertPos(const TInsertPos* position)
{
    insertPos = position ? std::make_unique<TInsertPos>(*position) : nullptr;
}

void TEditManagerSession::getInsertTarget(int& index, bool atEnd, int& step, const TInsertPos* position)
{
    const int positionIndex = position ? position->lineIndex : -1;
    if (interactionMode == imEditNest && insertSubFile && insertSubFile != subFile) {
        step = 0;
        index = atEnd ? 0 : positionIndex;
        return;
    }
    step = getCurStepNr();
    index = atEnd ? step : positionIndex;
}

TLDSubFile* TEditManagerSession::getEditTargetSubFile() const
{
    if (selection.itemCount() > 1 && selNewerThanWorkColor) return insertSubFile;
    const TLDLine* template_ = editMan ? editMan->workPart.line : nullptr;
    if (template_ && template_->isFlexShapeItem()) return selParentSubFile;
    return insertSubFile;
}

bool TEditManagerSession::chooseInsertTarget(const TLinePath*& path, TLDSubFile*& target, bool refuseOwn) const
{
    const bool parentAllowed = pickMode == pmNone || pickMode == pmPlacePartClick ||
                               (pickMode == pmFloatCopies && selection.itemCount() <= 1);
    const bool useParent = parentAllowed && getEditTargetSubFile() == selParentSubFile && selParentSubFile &&
                           selParentSubFile != insertSubFile;
    path = useParent ? &mainItemPath : &nestingPath;
    target = useParent ? selParentSubFile : insertSubFile;
    if (refuseOwn && target == subFile) {
        path = nullptr;
        return false;
    }
    return true;
}

void TEditManagerSession::setTempInsertTarget(const TLinePath& path, TLDSubFile* target)
{
    savedInsertSubFile = insertSubFile;
    savedNestingPath = std::make_unique<TLinePath>(nestingPath);
    const bool given = target != nullptr;
    insertSubFile = given ? target : path[path.count - 1]->subFile;
    nestingPath.clear();
    nestingPath.copyUntilSubFile(path, insertSubFile, given);
}

void TEditManagerSession::dropSelectionBeyondStep(int step)
{
    if (!subFile || subFile->state <= sfLoading || step >= getStepCount()) return;
    const TLDStepList& steps = subFile->headerInfo.getSteps();
    for (int i = selection.itemCount() - 1; i >= 0; i--) {
        const TLinePath* item = selection.getItem(i);
        const TLDLine* top = item->count > 0 ? (*item)[0] : nullptr;
        if (!top || top->subFile != subFile || steps.getStepOfLine(top->index) <= step) continue;
        selection.deselectItem(TLinePath(*item));
    }
}

// ---- files closing ----

void TEditManagerSession::dropClosingFiles(const TGrowArray<TLDFile*>& files)
{
    dropItemsInFiles(selection, files);
    dropItemsInFiles(hiddenItems, files);
    if (hiddenLines) {
        for (int i = hiddenLines->count - 1; i >= 0; i--) {
            if (files.indexOf((*hiddenLines)[i]->file) >= 0) hiddenLines->removeAt(i);
        }
    }
    if (insertPos && insertPos->touchesFiles(files)) insertPos.reset();
    if (subFileClosing(insertSubFile, files) || pathTouches(nestingPath, files)) {
        insertSubFile = interactionMode == imEditNest ? subFile : nullptr;
        nestingPath.clear();
    }
    if (subFileClosing(savedInsertSubFile, files) || (savedNestingPath && pathTouches(*savedNestingPath, files))) {
        savedInsertSubFile = nullptr;
        savedNestingPath.reset();
    }
    if (subFileClosing(selParentSubFile, files)) selParentSubFile = nullptr;
    if (pathTouches(mainItemPath, files)) mainItemPath.clear();
    const auto touches = [&](THotIntObj* object) {
        if (!object) return false;
        const TLinePath* path = object->getPath();
        const TLDLine* line = object->getTargetLine();
        return (path && pathTouches(*path, files)) || (line && files.indexOf(line->file) >= 0) ||
               (object->getTarget() && files.indexOf(object->getTarget()->file) >= 0);
    };
    if (touches(activeIntObj)) releaseActiveIntObj();
    if (touches(hotIntObj)) changeHotIntObj(nullptr);
    // Released objects may still hold paths into the files; they are never
    // used again, so they go now.
    purgeReleased();
    childSessions.clear();
    childSessionsStamp = -1;
}

const TGrowArray<TEditManagerSession*>& TEditManagerSession::getChildSessions()
{
    const int stamp = libMan ? libMan->changeCount.load() : 0;
    if (childSessionsStamp >= 0 && stamp <= childSessionsStamp) return childSessions;
    childSessions.clear();
    if (subFile && subFile->state > sfLoading) subFile->collectRefSessions(childSessions);
    childSessionsStamp = stamp;
    return childSessions;
}

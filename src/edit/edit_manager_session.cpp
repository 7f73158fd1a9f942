// The life of a session, its settings and the notifications it answers.
#include "edit/edit_manager_session.h"

#include <algorithm>
#include <iterator>

#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "base/ini_key_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_setting_event.h"
#include "edit/editor_session_link.h"
#include "edit/group_manager.h"
#include "edit/hot_int_obj.h"
#include "edit/mutation_list_event.h"
#include "edit/selection_change_event.h"
#include "edit/session_event.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_event.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

namespace {

// The channels the session listens to besides the undo steps. A session
// becoming ready is not among them: the edit manager tells that session and
// the current one, since every sub-model of a document has a session and a
// hundred thousand of them each hearing of all the others took hours.
constexpr int sessionChannels[] = {hubChannelEditGrid, hubChannelWorkPart, hubChannelSelectionChanged,
                                   hubChannelCurSessionChanged, hubChannelFilesClosing, hubChannelHiddenItems,
                                   hubChannelRenderDataChanged, hubChannelEditSetting, hubChannelLDConfigApplied};
// The same key serves both directions of cfgIO, so a text written under another key would no
// longer give its mode back on a read.
const char* const intModeKey = "intMode";

}  // namespace

// Exactly one of waiting and headerInfoPending starts true when there is a sub-file: waiting for
// one that is being loaded, headerInfoPending for one whose isNew is set. Without a sub-file both
// start false. Both are set before the body runs, so they already hold when applyDefaults asks for
// the first interaction mode.
TEditManagerSession::TEditManagerSession(TLDSubFile* subFile)
    : subFile(subFile), waiting(subFile && !subFile->isNew), headerInfoPending(subFile && subFile->isNew)
{
    // The session's sub-file reaches it through the link.
    TEditorSessionLink::install();
    applyDefaults();
    // The defaults are where a session starts; only what comes later counts
    // as the session's own settings.
    settingsOrigin = soDefaults;
    // Without a hub the session is still complete, with its defaults in place; it just hears no
    // events.
    if (!eventHub) return;
    // Every channel of the undo steps' group, and the session's own.
    expectSubscriptions(std::size(sessionChannels) +
                        (hubChannelChangeScriptBatch - hubChannelChangeSubFileTouched + 1));
    hubSubscribeGroup(this, mutationListEventGroup);
    for (int channel : sessionChannels) hubSubscribe(this, channel);
}

// The order matters here: interaction objects go first, then the pending step and the undo
// history, then the groups, and the sub-file's back-pointer last, so that subFile->session stays
// valid while the earlier steps run.
TEditManagerSession::~TEditManagerSession()
{
    insertPos.reset();
    THotIntObj* hot = hotIntObj;
    // The hot object is deleted directly only when nothing below will delete it. An active object
    // moves to the released list in releaseActiveIntObj and dies in purgeReleased, as does one
    // already on that list; deleting either here as well would free it twice.
    if (hot && hot != activeIntObj && releasedIntObjs.indexOf(hot) < 0) delete hot;
    releaseActiveIntObj();
    purgeReleased();
    pendingPickStep.reset();
    truncateUndoHistory(-1);
    dissolveGroups();
    // The pointer is cleared only while it still names this session, so a sub-file that has
    // meanwhile been given another session keeps that one.
    if (subFile && subFile->session == this) subFile->session = nullptr;
}

void TEditManagerSession::dissolveGroups()
{
    if (!groupMan) return;
    // Collected first: dissolving announces the groups, and listeners may
    // change the manager's list.
    TGrowArray<TItemGroup*> own;
    for (TItemGroup* group : groupMan->groups) {
        // The manager's list is shared between sessions, so groups are picked by their session
        // pointer; the grouping layer plays no part.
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
    // The mode is set before the rest because insertSubFile below is chosen from the resulting
    // interactionMode. No notification and no question is asked for, since this also runs from the
    // constructor.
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
    // In nested editing new lines go to the session's own sub-file to begin with; in the other
    // modes there is no separate insertion target.
    insertSubFile = interactionMode == imEditNest ? subFile : nullptr;
    snapMode = smRel;
    int moveIndex = 0;
    int rotateIndex = 0;
    // Without an edit manager both indices stay 0.
    if (editMan) editMan->getDefSteppingIndices(moveIndex, rotateIndex);
    stepMoveIndex = moveIndex;
    stepRotateIndex = rotateIndex;
    snapToRotateGrid = true;
    contentHandlerRegenMode = rgMajorBG;
    // soDefaults is the one origin in which adoptSettings still acts, so calling this again lets
    // the session adopt settings once more.
    settingsOrigin = soDefaults;
}

// The value is stored before the announcement, so a listener that reads the session sees the new
// one. An equal value returns early: nothing is posted and settingsOrigin stays as it was.
void TEditManagerSession::takeOption(bool& field, bool value, int optionCode)
{
    if (field == value) return;
    field = value;
    postOptionChanged(optionCode);
}

// The enumerated options are kept in int fields, which cannot bind to the bool reference of the
// other overload.
void TEditManagerSession::takeOption(int& field, int value, int optionCode)
{
    if (field == value) return;
    field = value;
    postOptionChanged(optionCode);
}

// One list of key calls serves reading and writing, so the two cannot drift apart. A read parses
// the text, sets the mode, fills local copies and then hands these to the setters; a write fills
// the key list from the fields and leaves the session unchanged.
void TEditManagerSession::cfgIO(TWideString& text, bool load)
{
    TIniKeyList keys;
    if (load) keys.setText(text);
    // A waiting session stores the mode it will enter afterwards, not the waiting itself: with
    // interactionMode 4 and pendingIntMode 2, the text gets the code name of mode 2.
    int mode = interactionMode == imWaiting ? pendingIntMode : interactionMode;
    keys.enumIO(load, TWideString(intModeKey), mode, intModeCodeNames, intModeCount, mode, true);
    if (load) setIntMode(mode, true, true, false);

    // Each option reads into a copy that is then taken with its option code.
    bool pin = editPinWanted;
    // Reading straight into the fields would make the comparison in takeOption find no difference,
    // and no change would be announced.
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
    // A write ends here; everything below changes the session and belongs to a read.
    if (!load) {
        text = keys.getText();
        return;
    }
    takeOption(editPinWanted, pin, soEditPin);
    takeOption(editRectWanted, rect, soEditRect);
    takeOption(selGridWanted, selGrid, soSelGrid);
    takeOption(partInfoWanted, partInfo, soPartInfo);
    // This option goes through its setter because showSteps and the step visibility must change
    // with it; takeOption would only store and announce it.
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
    // The regeneration mode has no code in TSessionOption, so it is stored without an announcement
    // and does not touch settingsOrigin.
    contentHandlerRegenMode = regen;
}

// Takes over the same options as cfgIO, directly from the other session. An option added to one of
// the two has to be added to the other, or copied and stored settings will differ.
void TEditManagerSession::copySettingsFrom(const TEditManagerSession* other)
{
    if (!other) return;
    // As in cfgIO, a waiting source passes on its pending mode; otherwise this session would be
    // asked to enter the waiting mode.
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
    // A single option changed earlier has already moved the origin to soUser, so the user's choice
    // is not overwritten by adopted settings.
    if (settingsOrigin != soDefaults) return;
    if (other) {
        copySettingsFrom(other);
        // This must follow the copying: each option that differs passes through postOptionChanged,
        // which sets soUser. If only the edit pin differs, the origin goes from soDefaults to
        // soUser and here to soCopied. The stored path below does the same with soStored.
        settingsOrigin = soCopied;
        return;
    }
    TWideString text = editMan ? editMan->getStoredSessionState() : TWideString();
    cfgIO(text, true);
    settingsOrigin = soStored;
}

// The origin is marked even when there is no hub to post to, so adoptSettings respects the change
// either way.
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
    // The field is stored first because refreshRenderRange copies it into showSteps; the
    // announcement comes last, so listeners find the step visibility already refreshed.
    useBufExChg = on;
    refreshRenderRange();
    postOptionChanged(soBufExChg);
}

void TEditManagerSession::refreshRenderRange()
{
    showSteps = useBufExChg;
    // A sub-file that is not past loading is left alone, but showSteps has already taken the new
    // value.
    if (subFile && subFile->state > sfLoading) subFile->refreshStepVisibility();
}

// ---- events ----

void TEditManagerSession::postEvent(int channel)
{
    if (!eventHub) return;
    TSessionEvent event(channel, this);
    eventHub->post(&event);
}

// Undo-step channels are handled first, as one range, and return; the remaining channels go
// through the switch. Events of other sessions arrive here too, so branches that concern only this
// session compare the event's session.
void TEditManagerSession::onEvent(TEvent* event)
{
    const int channel = event->channel;
    // The test needs the channel numbers of the undo steps to be contiguous; the constructor
    // counts its expected subscriptions over the same inclusive range.
    if (channel >= hubChannelChangeSubFileTouched && channel <= hubChannelChangeScriptBatch) {
        if (channel == hubChannelChangeLinesRemoved) changeHotIntObj(nullptr);
        if (channel == hubChannelChangeLinesRemoved || channel == hubChannelChangeLinesReplaced) {
            // A removed line an undo brings back must not come back hidden.
            if (std::erase_if(hiddenLines, [](const TLDLine* line) { return line->state == lsRemoved; }) > 0)
                hiddenItems.exclusionsChanged();
        }
        // Steps may have come or gone with the lines.
        if (channel == hubChannelChangeLinesRemoved || channel == hubChannelChangeLinesReplaced ||
            channel == hubChannelChangeLinesInserted)
            followStepCount();
        // The step count has been followed by now, so the selection is measured against the step
        // shown after the change. The cached step rotation is dropped for the same reason: the
        // lines it came from may have changed.
        dropSelectionBeyondStep(getCurStepNr());
        stepViewMatrix.reset();
        // The load's report has been seen once the model is being changed,
        // and what is found in this session's file from then on is no
        // problem of the load.
        TLDFile* file = subFile ? subFile->file : nullptr;
        if (file && static_cast<TMutationListEvent*>(event)->getSession() == this) file->loadReportClosed = true;
        if (!loadReport.isEmpty()) {
            loadReport = TWideString();
            postEvent(hubChannelSessionHint);
        }
        updateHintText();
        return;
    }
    switch (channel) {
    case hubChannelRenderDataChanged:
    case hubChannelLDConfigApplied:
    case hubChannelHiddenItems:
        updateHintText();
        break;
    case hubChannelFilesClosing:
        // The static_cast checks nothing at run time, so the event's group has to confirm the type
        // first.
        if (event->getGroup() == ldEventGroup) {
            const TLDEvent* closing = static_cast<const TLDEvent*>(event);
            // The selection, the hide snapshots and the undo history drop
            // the closing files themselves.
            if (closing->fileList) dropClosingFiles(*closing->fileList);
        }
        break;
    case hubChannelSelectionChanged: {
        selNewerThanWorkColor = true;
        selBoxStale = true;
        // Pasted lines float off the work placement, which therefore stays
        // where it was instead of following them to where they were made.
        const bool pasted = event->getGroup() == selectionChangeEventGroup &&
                            static_cast<const TSelectionChangeEvent*>(event)->reason == scrFromText;
        if (!pasted) {
            // The grid is moved before the work placement follows, since the work position and
            // orientation are kept in grid-local coordinates.
            gridFollowSelection();
            followSelection(true);
        }
        updateHintText();
        break;
    }
    case hubChannelWorkColor:
        if (!static_cast<const TWorkPartEvent*>(event)->flag) selNewerThanWorkColor = false;
        break;
    case hubChannelEditSetting:
        if (event->getGroup() == 15) {
            const int code = static_cast<const TEditSettingEvent*>(event)->settingCode;
            if (code == escDefStepRotation) stepViewMatrix.reset();
            if (code == escSteppingSets) {
                // The indices stay the same, but they are selected again because the sets they
                // refer to have changed.
                selectMoveStepping(stepMoveIndex);
                selectRotateStepping(stepRotateIndex);
            }
        }
        break;
    case hubChannelCurSessionChanged:
        if (event->getGroup() == sessionEventGroup && static_cast<const TSessionEvent*>(event)->session == this) {
            // The check is only marked here, once per session and not while waiting; idleProcess
            // runs it later, outside the event.
            if (!waiting && !missingCheckDone && !missingCheckPending && libMan && libMan->reportMissing) {
                missingCheckPending = true;
            }
            if (!zipNoticeShown && subFile) {
                // The flag is set before the call, so a further event arriving while the warning
                // runs does not repeat it.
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

// Used by the edit view: the smallest forms until the session's
// transformation code lands.

bool TEditManagerSession::getSelPos(TVec3d& pos)
{
    TMatrix m;
    if (!selection.getMatrix(m)) return false;
    // Elements 12 to 14 of the matrix hold the translation: with 10, 0 and -24 there, pos becomes
    // (10, 0, -24). When the selection has no matrix, pos keeps the caller's value.
    pos = TVec3d(m[12], m[13], m[14]);
    return true;
}

bool TEditManagerSession::hasSelection() const { return selection.itemCount() > 0; }

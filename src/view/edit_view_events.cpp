// The edit view's hub handler: what a change elsewhere (the selection, an
// undo step, the session's state, the edit settings, another view) means
// for this view's picture and camera.
#include <algorithm>
#include <iterator>

#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "base/logger.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_setting_event.h"
#include "edit/item_group.h"
#include "edit/mutation_list.h"
#include "edit/mutation_list_event.h"
#include "edit/path_point_step.h"
#include "edit/selection_change_event.h"
#include "edit/session_event.h"
#include "edit/work_part_event.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"
#include "view/view_info_boxes.h"

namespace {

// The default step rotation and the horizontal field of view among the edit
// settings.
constexpr int viewSettingDefStepRot = 10;
// These codes are compared with settingCode in onOtherEvent, so they have to match the numbers the
// edit settings are posted under.
constexpr int viewSettingHorFov = 11;
constexpr int viewSettingInfoFont = 14;

// What the view listens to. A channel handled further down, or added to viewRedrawStepChannels,
// has to be listed here as well, or this subscription will not deliver it.
constexpr int viewChannels[] = {hubChannelLayoutChanged,
                                hubChannelEditSetting,
                                hubChannelSessionStep,
                                hubChannelEditGrid,
                                hubChannelSessionPickMode,
                                hubChannelSelGridPlacement,
                                hubChannelIntMode,
                                hubChannelSteppingSelected,
                                hubChannelSessionReady,
                                hubChannelSessionOption,
                                hubChannelNestingExclusions,
                                hubChannelSelectionChanged,
                                hubChannelChangeLinesInserted,
                                hubChannelChangeLinesRemoved,
                                hubChannelChangePlacement,
                                hubChannelChangeRefName,
                                hubChannelChangeColour,
                                hubChannelChangeScriptBatch,
                                hubChannelChangeLinesAdded,
                                hubChannelChangeSelCentre,
                                hubChannelChangePathSkin,
                                hubChannelChangePathPoint,
                                hubChannelChangeSpringSection,
                                hubChannelChangeSpringPoint,
                                hubChannelChangeGroupCentre,
                                hubChannelChangeLinesReplaced,
                                hubChannelChangeLineProps,
                                hubChannelRedrawViews,
                                hubChannelDataSubFileChanged,
                                hubChannelMaterialList,
                                hubChannelActiveEditWin,
                                hubChannelWorkColor,
                                hubChannelViewKbEditMode,
                                hubChannelViewExportFrame,
                                hubChannelViewSelInfoFlags,
                                hubChannelViewCompass};

// The undo-step channels after which the view shows the changed lines.
constexpr int viewRedrawStepChannels[] = {
    hubChannelChangeLinesInserted, hubChannelChangeLinesRemoved,  hubChannelChangePlacement,
    hubChannelChangeRefName,       hubChannelChangeColour,        hubChannelChangeLinesAdded,
    hubChannelChangeLinesReplaced, hubChannelChangeSelCentre,     hubChannelChangePathPoint,
    hubChannelChangePathSkin,      hubChannelChangeGroupCentre,   hubChannelChangeSpringPoint,
    hubChannelChangeSpringSection, hubChannelChangeScriptBatch};

// hubChannelChangeLineProps is not in the list, so it gives false and onEvent can treat it
// separately.
bool viewRedrawsAfterStep(int channel)
{
    return std::find(std::begin(viewRedrawStepChannels), std::end(viewRedrawStepChannels), channel) !=
           std::end(viewRedrawStepChannels);
}

}  // namespace

// Without a hub the view is subscribed to nothing, and a later call is needed once the hub exists.
void TEditView::subscribeEvents()
{
    if (!eventHub) return;
    for (int channel : viewChannels) eventHub->subscribe(this, channel);
}

// Sorts by event group before channel, because the group is what makes each static_cast valid.
// Selection changes, undo steps and session events go on only when they concern this view's
// session. Whatever is in none of these groups reaches onOtherEvent, which has no session test.
void TEditView::onEvent(TEvent* event)
{
    if (!event) return;
    const int group = event->getGroup();
    if (group == selectionChangeEventGroup && event->channel == hubChannelSelectionChanged) {
        const auto* change = static_cast<TSelectionChangeEvent*>(event);
        // An event without a group cannot be tied to a session and is dropped.
        if (change->group && change->group->session == session) onSelectionChanged(change);
        return;
    }
    if (group == mutationListEventGroup) {
        const auto* step = static_cast<TMutationListEvent*>(event);
        if (step->getSession() != session) return;
        // The panel is brought up to date before the redraw is requested. Changed line properties
        // take the other branch, where only a step line has an effect, through applyStepRot.
        if (viewRedrawsAfterStep(event->channel)) {
            refreshInfoPanel(event->channel);
            requestRedraw();
        } else if (event->channel == hubChannelChangeLineProps && step->step && step->step->stepFlag) {
            // A changed STEP or ROTSTEP line may change the current step's rotation.
            applyStepRot();
        }
        return;
    }
    if (group == sessionEventGroup) {
        const auto* change = static_cast<TSessionEvent*>(event);
        if (change->session == session) onSessionEvent(event->channel);
        return;
    }
    onOtherEvent(event);
}

// Updates the panel even while it is hidden, and is the one caller that hands the change itself to
// updateInfoPanel.
void TEditView::onSelectionChanged(const TSelectionChangeEvent* change)
{
    updateInfoPanel(hubChannelSelectionChanged, change);
    // The grid and the pin follow the selection: their depth joins the
    // projection's.
    dirty = true;
    // The pin is the perspective view's helper, so its length matters only there. A pin shorter
    // than the minimum is raised to it; a longer one keeps its length.
    if (perspective && pin->length < TEditingPin::minLength) pin->length = TEditingPin::minLength;
    requestRedraw();
}

// For changes that matter only to a panel already on screen. Handlers that must update a hidden
// panel too call updateInfoPanel directly, as those for pick mode, session options and the active
// window do.
void TEditView::refreshInfoPanel(int channel)
{
    if (infoBoxes->partInfo->visible) updateInfoPanel(channel, nullptr);
}

// Called for events of this view's own session only; onEvent has made that comparison.
void TEditView::onSessionEvent(int channel)
{
    switch (channel) {
    case hubChannelSessionReady:
        refreshInfoPanel(channel);
        // A step rotation put off until the session is ready is applied now. Clearing the flag
        // keeps a second ready event from applying it again.
        if (stepRotPending) {
            applyStepRot();
            stepRotPending = false;
        }
        dirty = true;
        break;
    case hubChannelSessionStep:
        applyStepRot();
        break;
    case hubChannelSessionPickMode:
        // Offset and snap state belong to the drag that has just ended or not yet begun, so a new
        // pick mode starts without them.
        dragOffset = TVec3d();
        snapped = false;
        // The held lines survive only a change to dragging the selection; any other mode lets go
        // of them.
        if (session->pickMode != pmDragSel) holdsDraggedLines = false;
        updateInfoPanel(channel, nullptr);
        // Several views can show one session and receive this event. Only the one in the active
        // edit window, while that kind of window is active, updates the grid from the drag.
        if (editMan && editMan->activeEditWin == editWin && editMan->activeWinKind == winKindEdit) {
            updateGridFromDrag();
        }
        requestRedraw();
        break;
    case hubChannelEditGrid:
        refreshInfoPanel(channel);
        // An orthographic view brings its orientation in line with the changed grid. A perspective
        // view works out its edit plane again only with the automatic plane on; otherwise the
        // plane stays as it was.
        if (!perspective) {
            updateOrthoOri(false);
        } else if (autoEditPlane) {
            deriveEditPlane();
        }
        requestRedraw();
        break;
    case hubChannelSelGridPlacement:
        // The drag target moved: the panel follows it unless nothing is picked.
        if (session && session->pickMode != pmNone) refreshInfoPanel(channel);
        requestRedraw();
        break;
    case hubChannelSessionOption:
        updateInfoPanel(channel, nullptr);
        // The pin or rectangle may have been switched off under the pointer.
        if (!helperShown() && widgetHotId != 0) {
            widgetHotId = 0;
            dropWidgetHotObj();
        }
        requestRedraw();
        break;
    case hubChannelSteppingSelected:
    case hubChannelNestingExclusions:
        requestRedraw();
        break;
    default:
        break;
    }
}

// Chooses by channel alone, so a case that reads the payload has to check the event group before
// its cast.
void TEditView::onOtherEvent(TEvent* event)
{
    switch (event->channel) {
    case hubChannelActiveEditWin:
        updateInfoPanel(event->channel, nullptr);
        break;
    case hubChannelLayoutChanged:
        // The next frame takes the window's new rectangle as its viewport;
        // the compass comes to rest in its new corner.
        dirty = true;
        compass->rest();
        break;
    case hubChannelRedrawViews:
    case hubChannelDataSubFileChanged:
    case hubChannelMaterialList:
    case hubChannelWorkColor:
    // Redraws without asking which view's flags changed, unlike the view option channels below.
    case hubChannelViewSelInfoFlags:
        requestRedraw();
        break;
    case hubChannelEditSetting:
        // A payload of another group cannot be read as a setting event, so the mismatch is logged
        // and the event dropped before the casts.
        if (event->getGroup() != editSettingEventGroup) {
            logOutOfSync("TEditView::onEvent");
            return;
        }
        requestRedraw();
        // The field of view goes into the projection, so a redraw alone is not enough; dirty has
        // the projection set up again.
        if (static_cast<TEditSettingEvent*>(event)->settingCode == viewSettingHorFov) dirty = true;
        if (static_cast<TEditSettingEvent*>(event)->settingCode == viewSettingDefStepRot) applyStepRot();
        // The font size comes from editMan, so without it the panel keeps its present font.
        if (static_cast<TEditSettingEvent*>(event)->settingCode == viewSettingInfoFont && editMan) {
            infoBoxes->partInfo->refreshFont(editMan->partInfoPanelFontSize);
        }
        break;
    case hubChannelViewKbEditMode:
    case hubChannelViewExportFrame:
    case hubChannelViewCompass:
        if (event->getGroup() != TEditViewEvent::group) {
            logOutOfSync("TEditView::onEvent");
        } else if (static_cast<TEditViewEvent*>(event)->view == this) {
            requestRedraw();
        }
        break;
    default:
        break;
    }
}

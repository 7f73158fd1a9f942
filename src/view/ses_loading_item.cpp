/*
 * Shows a fixed notice for as long as the current session reports that it is loading. The hub
 * events serve only as a prompt: onEvent asks the session itself each time and takes nothing but
 * the channel from the event.
 */
#include "view/ses_loading_item.h"

#include "app/shell/session_host.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "view/ses_panel_state.h"

namespace {

constexpr int loadingLabelChannels[] = {hubChannelSessionWaiting, hubChannelSessionReady,
                                        hubChannelCurSessionChanged};

}  // namespace

TSesLoadingItem::TSesLoadingItem(const TRect& area) : TEditSesPanelLabel(area, spaLoading)
{
    for (int channel : loadingLabelChannels) hubSubscribe(this, channel);
    visible = false;
}

void TSesLoadingItem::onEvent(TEvent* event)
{
    if (!event) return;
    if (event->channel == hubChannelLayoutChanged) {
        // A layout change affects where the label sits, not whether the session is loading, so the
        // visibility is left alone.
        setDirty();
        return;
    }
    const TEditManagerSession* session = currentPanelSession();
    // Having no session counts as not loading and hides the label.
    setVisible(session && session->isLoading(), true);
}

void TSesLoadingItem::getLine(TWideString& out, int) { out = TWideString("Loading/prepping please wait.."); }

void TSesLoadingItem::getHint(TWideString& out)
{
    out = TWideString("The content of this session is still (partly) loading / prepping for rendering.");
}

bool TSesLoadingItem::isActive() const { return false; }

bool TSesLoadingItem::hasHint() const { return true; }

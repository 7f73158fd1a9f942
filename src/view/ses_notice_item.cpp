/*
 * Shows one line of text supplied by the current session. An event on any channel makes onEvent
 * fetch the text again into the text member and derive the visibility from the answer; getLine
 * then hands out that stored copy.
 */
#include "view/ses_notice_item.h"

#include "app/shell/session_host.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "view/ses_panel_state.h"

namespace {

constexpr int noticeLabelChannels[] = {hubChannelCurSessionChanged, hubChannelSessionHint, hubChannelBusyText};

}  // namespace

TSesNoticeItem::TSesNoticeItem(const TRect& area) : TEditSesPanelLabel(area, spaNotice)
{
    for (int channel : noticeLabelChannels) hubSubscribe(this, channel);
    visible = false;
}

void TSesNoticeItem::onEvent(TEvent* event)
{
    if (!event) return;
    const TEditManagerSession* session = currentPanelSession();
    if (!session) {
        text = TWideString();
        // A label that is already hidden needs no redraw once its text is cleared.
        if (!visible) return;
        visible = false;
        needsDraw = true;
        requestRedraw();
        return;
    }
    // Read before setVisible changes it: only a label that was visible and stays so needs the new
    // layout below.
    const bool wasVisible = visible;
    const bool hasText = session->getNoticeText(text);
    setVisible(hasText, true);
    if (!wasVisible || !visible) return;
    // A changed text changes the box: laid out again at once so that the
    // redraw covers the new rect.
    layout();
    updateCanvasRect();
    needsDraw = true;
    requestRedraw();
}

void TSesNoticeItem::getLine(TWideString& out, int) { out = text; }

bool TSesNoticeItem::isActive() const { return false; }

bool TSesNoticeItem::hasHint() const { return false; }

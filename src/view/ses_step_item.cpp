/*
 * Shows the current step of a model session as a label that opens the step list. Events only make
 * onEvent check the visibility again and mark the label dirty; the numbers are read from the
 * session whenever getLine is called. A click and the context menu both use the menu that
 * findStepListMenu returns.
 */
#include "view/ses_step_item.h"

#include "app/shell/session_host.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "view/ses_panel_menu.h"
#include "view/ses_panel_state.h"

namespace {

constexpr int stepLabelChannels[] = {hubChannelSessionWaiting, hubChannelSessionReady,
                                     hubChannelCurSessionChanged, hubChannelSessionStep, hubChannelIntMode};

// The level is asked only once the load is over: until then the loader's
// thread sets up the content that answers it.
bool stepLabelWanted(const TEditManagerSession* session)
{
    return session && session->subFile && !session->isLoading() && session->subFile->getLevel() == slModel;
}

}  // namespace

TSesStepItem::TSesStepItem(const TRect& area) : TEditSesPanelLabel(area, spaTopLeft)
{
    for (int channel : stepLabelChannels) hubSubscribe(this, channel);
    visible = false;
}

void TSesStepItem::onEvent(TEvent* event)
{
    if (!event) return;
    if (event->channel == hubChannelLayoutChanged) {
        setDirty();
        return;
    }
    setVisible(stepLabelWanted(currentPanelSession()), true);
    // Needed even when the visibility stays the same, since the text may have changed its width,
    // as from Step 9/12 to Step 10/12.
    setDirty();
}

void TSesStepItem::getLine(TWideString& out, int)
{
    TEditManagerSession* session = currentPanelSession();
    if (!session) {
        out = TWideString("??");
        return;
    }
    // These values stand while the session is loading or has no document, giving Step 1/1 without
    // asking the session for its steps.
    int step = 1;
    int count = 1;
    if (session->subFile && !session->isLoading()) {
        step = session->getCurStepNr();
        count = session->getStepCount();
    }
    out = TWideString("Step ");
    out += TWideString(step);
    out += TWideString("/");
    out += TWideString(count);
}

void TSesStepItem::getHint(TWideString& out) { out = TWideString("Manage stepping."); }

bool TSesStepItem::onClick(TInputState& event)
{
    openStepListMenu(event);
    // The answer is true even if no menu could be opened, as the result of the call above is not
    // used.
    return true;
}

TMenuItem* TSesStepItem::getContextMenu() { return findStepListMenu(); }

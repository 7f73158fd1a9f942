/*
 * Asks the window for a redraw when an event on the colour bin group channel names the page's own
 * group.
 */
#include "bins/color_bin_page.h"

#include "base/event_hub.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_view.h"
#include "bins/color_bin_view_state.h"

TColorBinPage::TColorBinPage(int kind, TColorBinViewState* state, TColorBinGroup* group)
    : kind(kind), state(state), group(group)
{
    hubSubscribe(this, hubChannelColorBinGroup);
}

TColorBinPage::~TColorBinPage() = default;

void TColorBinPage::onEvent(TEvent* event)
{
    auto* changed = static_cast<TColorBinEvent*>(event);
    // Events about other groups are passed over, and a page without a state or view has no window
    // to redraw.
    if (changed->channel == hubChannelColorBinGroup && changed->group == group && state && state->view) {
        state->view->requestRedraw();
    }
}

/*
 * Subscribes a menu to two sets of hub channels and answers their events with either a rebuild or
 * a lighter refresh. Events that arrive before rendering is usable are dropped.
 */
#include "menu/dynamic_menu.h"

#include <algorithm>

#include "base/event.h"
#include "base/event_hub.h"
#include "render/render_manager.h"

bool menusFollowEvents() { return renMan && renMan->platformUsable; }

TDynamicMenu::TDynamicMenu(int menuId, TMenuItem* parent, std::vector<int> rebuildChannels,
                           std::vector<int> relayoutChannels, int maxRows)
    : TSubMenuItem(menuId, parent),
      rebuildChannels(std::move(rebuildChannels)),
      relayoutChannels(std::move(relayoutChannels)),
      maxRows(maxRows)
{
    // The parameters of the same names were moved from above, so the loops must read the members
    // through this.
    for (int channel : this->rebuildChannels) hubSubscribe(this, channel);
    for (int channel : this->relayoutChannels) hubSubscribe(this, channel);
}

bool TDynamicMenu::isStatic() const { return false; }

int TDynamicMenu::getMaxRows()
{
    if (maxRows != allMenuRows) return maxRows;
    // The rows have to be current before they are counted, or the limit would fit the previous
    // build.
    buildIfDirty();
    return childCount();
}

void TDynamicMenu::onEvent(TEvent* event)
{
    if (!menusFollowEvents()) return;
    const auto listed = [event](const std::vector<int>& channels) {
        return std::find(channels.begin(), channels.end(), event->channel) != channels.end();
    };
    // A channel found in both lists causes a rebuild, which includes the refresh.
    if (listed(rebuildChannels)) {
        invalidateAndRelayout(true);
    } else if (listed(relayoutChannels)) {
        invalidateAndRelayout(false, false);
    }
}

/*
 * Runs the colour bin commands that work without an open colour bin window, choosing the command
 * by its index. The manager and the environment may both be absent, and execute then returns
 * false.
 */
#include "bins/color_bin_global_action.h"

#include "app/shell/env_manager.h"
#include "app/shell/layout_text.h"
#include "base/event_hub.h"
#include "base/option_event.h"
#include "bins/color_bin_manager.h"

namespace {

// Indexed by TColorBinGlobalActionIndex, so the rows must keep the order of that enum.
const TActionText colorBinGlobalTexts[cbgaCount] = {
    {"colBinWin_new", "New colour bin window", "", "Windows", "Open a new colour bin window"},
    {"colBin_flipHotTracking", "In colour bins", "", "Config",
     "Enable/disable hot tracking in the colourBin (The OpenGL option will override this)."},
};

}  // namespace

TColorBinGlobalAction::TColorBinGlobalAction(int actionIndex) : TTextTableAction(actionIndex, colorBinGlobalActionBase, colorBinGlobalTexts) {}

bool TColorBinGlobalAction::execute(int step)
{
    if (index == cbgaFlipHotTracking) {
        if (!colorBinMan) return false;
        colorBinMan->setHotTracking(!colorBinMan->useHotTracking);
        return true;
    }
    // The window is opened last in the chain, so a wrong index or a missing environment manager
    // opens nothing.
    return index == cbgaNewWin && envMan && envMan->openFloatingWin(lwkColBin);
}

void TColorBinGlobalAction::getStateText(TWideString& out) const
{
    // Reads "Disabled" also when there is no manager.
    out = TWideString(colorBinMan && colorBinMan->useHotTracking ? "Enabled" : "Disabled");
}

void TColorBinGlobalAction::subscribeStateEvents(TEventListener* listener)
{
    // Just the switch has a state to follow; the other command subscribes to nothing.
    if (index == cbgaFlipHotTracking) hubSubscribe(listener, hubChannelCommonOption);
}

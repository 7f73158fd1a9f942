/*
 * Carries out the two part bin commands that need no open window, chosen by index, and reports
 * false when the manager or environment they depend on is absent. The state text reads the same
 * manager flag that execute flips, and listeners are subscribed to the common option channel for
 * it.
 */
#include "bins/part_bin_global_action.h"

#include "app/shell/env_manager.h"
#include "app/shell/layout_text.h"
#include "base/event_hub.h"
#include "base/option_event.h"
#include "bins/part_bin_manager.h"

namespace {

const TActionText partBinGlobalTexts[pbgaCount] = {
    {"partBinWin_new", "New part bin window", "", "Windows", "Open a new part bin window."},
    {"partBinWin_flipHotTracking", "In part bins", "", "Config",
     "Enable/disable hot tracking in the partBin (The OpenGL option will override this)."},
};

}  // namespace

TPartBinGlobalAction::TPartBinGlobalAction(int actionIndex) : TTextTableAction(actionIndex, partBinGlobalActionBase, partBinGlobalTexts) {}

bool TPartBinGlobalAction::execute(int step)
{
    if (index == pbgaFlipHotTracking) {
        if (!partBinMan) return false;
        partBinMan->setHotTracking(!partBinMan->useHotTracking);
        return true;
    }
    // An index other than the new window's ends here as false.
    return index == pbgaNewWin && envMan && envMan->openFloatingWin(lwkPartBin);
}

void TPartBinGlobalAction::getStateText(TWideString& out) const
{
    out = bool2EnabledStr(partBinMan && partBinMan->useHotTracking);
}

void TPartBinGlobalAction::subscribeStateEvents(TEventListener* listener)
{
    hubSubscribe(listener, hubChannelCommonOption);
}

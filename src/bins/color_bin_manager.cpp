#include "bins/color_bin_manager.h"

#include "bins/color_bin_global_action.h"
#include "bins/library_bin_client.h"
#include "render/hot_tracking_switches.h"

TColorBinManager* colorBinMan = nullptr;

TColorBinManager::TColorBinManager()
{
    hotTrackingSwitches[htfColorBin] = [] { return colorBinMan && colorBinMan->useHotTracking; };
    // The library reaches the bins through the bins' implementation.
    TLibraryBinClient::install();
    for (int i = 0; i < cbgaCount; i++) globalActions.add(new TColorBinGlobalAction(i));
}

std::unique_ptr<TColorBinView> TColorBinManager::newView(bool docked)
{
    return std::make_unique<TColorBinView>(docked);
}

// The colour bin holds no filter group yet, so there is nothing to re-evaluate.
void TColorBinManager::updateFilterGroups() {}

#include "bins/color_bin_manager.h"

TColorBinManager* colorBinMan = nullptr;

std::unique_ptr<TColorBinView> TColorBinManager::newView(bool docked)
{
    return std::make_unique<TColorBinView>(docked);
}

// The colour bin holds no filter group yet, so there is nothing to re-evaluate.
void TColorBinManager::updateFilterGroups() {}

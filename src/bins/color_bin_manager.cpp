#include "bins/color_bin_manager.h"

TColorBinManager* colorBinMan = nullptr;

// The colour bin holds no filter group yet, so there is nothing to re-evaluate.
void TColorBinManager::updateFilterGroups() {}

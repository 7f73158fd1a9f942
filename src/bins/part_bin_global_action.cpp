#include "bins/part_bin_global_action.h"

#include "app/env_manager.h"
#include "app/layout_text.h"

namespace {

const TBinActionText partBinGlobalTexts[pbgaCount] = {
    {"partBinWin_new", "New part bin window", "Open a new part bin window.", "Windows"},
};

}  // namespace

TPartBinGlobalAction::TPartBinGlobalAction(int actionIndex) : TBinTableAction(actionIndex, partBinGlobalTexts) {}

bool TPartBinGlobalAction::execute(int step) { return index == pbgaNewWin && envMan && envMan->openFloatingWin(lwkPartBin); }

int TPartBinGlobalAction::getId() const { return partBinGlobalActionBase + index; }

#include "bins/color_bin_global_action.h"

#include "app/env_manager.h"
#include "app/layout_text.h"

namespace {

const TBinActionText colorBinGlobalTexts[cbgaCount] = {
    {"colBinWin_new", "New colour bin window", "Open a new colour bin window", "Windows"},
};

}  // namespace

TColorBinGlobalAction::TColorBinGlobalAction(int actionIndex) : TBinTableAction(actionIndex, colorBinGlobalTexts) {}

bool TColorBinGlobalAction::execute(int step) { return index == cbgaNewWin && envMan && envMan->openFloatingWin(lwkColBin); }

int TColorBinGlobalAction::getId() const { return colorBinGlobalActionBase + index; }

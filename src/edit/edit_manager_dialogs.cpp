// TEditManager: the shadow header options and grid stepping dialogs. Both
// edit copies; only an accepted dialog hands the copies back.
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_setting_event.h"
#include "edit/stepping_preset_copies.h"

bool TEditManager::editShadowHeaderCfg()
{
    if (!envMan) return false;
    TShadowHeaderCfg copy = shadowHeaderCfg;
    if (!envMan->runShadowHeaderCfgDlg(copy, licenses)) return false;
    setShadowHeaderCfg(copy);
    return true;
}

void TEditManager::setShadowHeaderCfg(const TShadowHeaderCfg& options)
{
    shadowHeaderCfg = options;
    shadowHeaderCfg.refreshDerived();
}

bool TEditManager::runSteppingDlg()
{
    if (!envMan) return false;
    TSteppingPresetCopies copies(moveSteppingSets, rotateSteppingSets);
    if (!envMan->runGridCfgDlg(copies)) return false;
    moveSteppingSets.clear();
    moveSteppingSets.takeAll(copies.move);
    rotateSteppingSets.clear();
    rotateSteppingSets.takeAll(copies.rotate);
    postSettingChanged(escSteppingSets);
    return true;
}

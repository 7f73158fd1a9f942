// envMan's runners of the option dialogs of the editing commands, and of
// the shadow header options, grid stepping, part bin display filter and part
// bin group options dialogs, and of the lists of configuration files and
// template locations.
#include "app/dialogs/bins/part_bin_display_filter_dlg.h"
#include "app/dialogs/bins/part_bin_group_props_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/library/file_list_dlg.h"
#include "app/dialogs/library/shadow_header_cfg_dlg.h"
#include "app/dialogs/prefs/copy_paste_cfg_dlg.h"
#include "app/dialogs/prefs/grid_cfg_dlg.h"
#include "app/dialogs/prefs/mirror_options_dlg.h"
#include "app/dialogs/prefs/move_sel_to_new_sf_dlg.h"
#include "app/dialogs/prefs/subfile_detach_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"

// Runs the option dialogs over the main frame, each under a modal lock that lasts until the call
// returns. Where the options already form one object, it goes to the dialog by reference and the
// dialog's result is returned as it is. Two runners take loose values instead: they pack them into
// a record and write them back only after a true result.
bool TEnvManager::runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode)
{
    TModalScope lock(*this);
    return TCopyPasteCfgDlg::execute(mainFrame, options, mode);
}

bool TEnvManager::runMirrorOptionsDlg(TMirrorRequest& options)
{
    TModalScope lock(*this);
    return TMirrorOptionsDlg::execute(mainFrame, options);
}

bool TEnvManager::runMoveSel2NewSfOptionsDlg(bool& doMPD, int& placement)
{
    TModalScope lock(*this);
    // The dialog works on copies. If placement is 2 on entry and the record holds 0 when execute
    // returns false, the caller still has 2.
    TMoveSel2NewSfDlgValues values{doMPD, placement};
    if (!TMoveSel2NewSfOptionsDlg::execute(mainFrame, values)) return false;
    doMPD = values.doMPD;
    placement = values.placement;
    return true;
}

bool TEnvManager::runSubfileDetachDlg(TWideString& folder, TWideString& prefix, bool& remove)
{
    TModalScope lock(*this);
    // Filled by position, so the order here must follow the order of the record's members.
    TSubfileDetachDlgValues values{folder, prefix, remove};
    if (!TSubfileDetachDlg::execute(mainFrame, values)) return false;
    // Reached only after a true result, so the three values change together or not at all.
    folder = values.folder;
    prefix = values.prefix;
    remove = values.remove;
    return true;
}

bool TEnvManager::runShadowHeaderCfgDlg(TShadowHeaderCfg& options, const TWideStringList& licenses)
{
    TModalScope lock(*this);
    return TShadowHeaderCfgDlg::execute(mainFrame, options, licenses);
}

bool TEnvManager::runGridCfgDlg(TSteppingPresets& presets)
{
    TModalScope lock(*this);
    return TGridCfgDlg::execute(mainFrame, presets);
}

bool TEnvManager::runPartBinDisplayFilterDlg(TPartBinFilterTarget& filter)
{
    TModalScope lock(*this);
    return TPartBinDisplayFilterDlg::execute(mainFrame, filter);
}

bool TEnvManager::runPartBinGroupPropsDlg(TPartBinGroupPropsTarget& group)
{
    TModalScope lock(*this);
    return TPartBinGroupPropsDlg::execute(mainFrame, group);
}

bool TEnvManager::runConfigFilesDlg(TWideStringList& files)
{
    TModalScope lock(*this);
    // The same dialog class serves this list and the template folders; the entry function called
    // makes the difference.
    return TFileListDlg::executeConfigFiles(mainFrame, files);
}

bool TEnvManager::runTemplateLocsDlg(TWideStringList& folders)
{
    TModalScope lock(*this);
    return TFileListDlg::executeTemplateLocs(mainFrame, folders);
}

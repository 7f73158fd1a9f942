// envMan's runners of the header, missing files, shadow header options and
// grid stepping dialogs.
#include "app/data_header_dlg.h"
#include "app/dlg_form.h"
#include "app/env_manager.h"
#include "app/file_header_dlg.h"
#include "app/form_dlg.h"
#include "app/main_frame.h"
#include "app/missing_files_dlg.h"
#include "app/modal_scope.h"

namespace {

bool runForm(TEnvManager& env, TDlgForm& form)
{
    TModalScope lock(env);
    return TFormDlg::execute(mainFrame, form);
}

}  // namespace

bool TEnvManager::runFileHeaderDlg(THeaderDlgRecord& record)
{
    TModalScope lock(*this);
    return TFileHeaderDlg::execute(mainFrame, record);
}

bool TEnvManager::runDataHeaderDlg(THeaderDlgRecord& record)
{
    TModalScope lock(*this);
    return TDataHeaderDlg::execute(mainFrame, record);
}

bool TEnvManager::runMissingFilesDlg(const TMissingDepsList& list, TLDSubFile*& chosen)
{
    TModalScope lock(*this);
    return TMissingFilesDlg::execute(mainFrame, list, chosen);
}

bool TEnvManager::runShadowHeaderCfgDlg(TDlgForm& form) { return runForm(*this, form); }

bool TEnvManager::runGridCfgDlg(TDlgForm& form) { return runForm(*this, form); }

// envMan's runners of the header and missing files dialogs.
#include "app/dlg_form.h"
#include "app/env_manager.h"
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

bool TEnvManager::runFileHeaderDlg(TDlgForm& form) { return runForm(*this, form); }

bool TEnvManager::runDataHeaderDlg(TDlgForm& form) { return runForm(*this, form); }

bool TEnvManager::runMissingFilesDlg(const TMissingDepsList& list, TLDSubFile*& chosen)
{
    TModalScope lock(*this);
    return TMissingFilesDlg::execute(mainFrame, list, chosen);
}

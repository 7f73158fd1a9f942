// envMan's runners of the header and missing files dialogs.
#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/library/data_header_dlg.h"
#include "app/dialogs/library/file_header_dlg.h"
#include "app/dialogs/library/missing_files_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"

// The runners here show their dialog on the main frame and hand its result straight back. The lock
// object lives until the return expression has been evaluated, so input stays blocked for as long
// as the dialog runs.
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

bool TEnvManager::runMissingFilesDlg(const TMissingDepsList& list, TMissingFileChoice& choice)
{
    TModalScope lock(*this);
    return TMissingFilesDlg::execute(mainFrame, list, choice);
}

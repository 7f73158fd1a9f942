// envMan's runners of the library and maintenance dialogs: the search paths
// and the file and shadow library clean-ups.
#include "app/dialogs/kit/modal_scope.h"
#include "app/dialogs/library/file_cleanup_dlg.h"
#include "app/dialogs/library/search_paths_dlg.h"
#include "app/dialogs/library/shadow_cleanup_dlg.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"

bool TEnvManager::runSearchPathsDlg(TLDSearchPathList& list)
{
    TModalScope lock(*this);
    return TSearchPathsDlg::execute(mainFrame, list);
}

bool TEnvManager::runFileCleanupDlg(TFileCleanupTemplate& options, const TWideStringList& licenses)
{
    TModalScope lock(*this);
    return TFileCleanupDlg::execute(mainFrame, options, licenses);
}

bool TEnvManager::runShadowCleanupDlg(TShadowCleanupOptions& options, bool unsavedChanges)
{
    TModalScope lock(*this);
    return TShadowCleanupDlg::execute(options, unsavedChanges);
}

// The session queries that the session panel over the edit area asks.
#include "app/shell/env_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"

bool TEditManagerSession::isLoading() const { return subFile && subFile->state <= sfPrepping; }

bool TEditManagerSession::getNoticeText(TWideString& out) const
{
    out = envMan && !envMan->busyText.isEmpty() ? envMan->busyText : hintText;
    if (out.isEmpty()) out = loadReport;
    return !out.isEmpty();
}

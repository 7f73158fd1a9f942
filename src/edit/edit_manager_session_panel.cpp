// The session queries that the session panel over the edit area asks.
#include "app/env_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "script/ani_manager.h"

namespace {

// The interaction modes a session can be asked to enter.
enum TPanelIntMode : int { pimView = 0, pimEditNorm = 1, pimEditNest = 2, pimAni = 3 };

}  // namespace

bool TEditManagerSession::isIntModeAvailable(int mode) const
{
    switch (mode) {
    case pimView:
        return true;
    case pimEditNorm:
        return editLevel < slNone;
    case pimEditNest:
        return editLevel == slModel;
    case pimAni:
        return aniMan && aniMan->current;
    default:
        return false;
    }
}

bool TEditManagerSession::isLoading() const { return subFile && subFile->state <= sfPrepping; }

bool TEditManagerSession::getNoticeText(TWideString& out) const
{
    out = envMan && !envMan->busyText.isEmpty() ? envMan->busyText : hintText;
    return !out.isEmpty();
}

/*
 * Presents each interaction mode of the current session as an action whose index is the mode
 * number, so names, keys, captions and hints are all looked up by it. isEnabled finds the current
 * session and keeps it for execute, which therefore needs isEnabled to have run first, while
 * isCurrentValue asks editMan afresh.
 */
#include "edit/edit_mode_action.h"

#include "app/shell/hot_key.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"

namespace {

const char* const modeActionNames[modeActionCount] = {"editSes_modeSetView", "editSes_modeSetNorm",
                                                      "editSes_modeSetNest", "editSes_modeSetAni"};
const char* const modeActionKeys[modeActionCount] = {"", "", "N", "A"};

bool isValidMode(int mode) { return mode >= 0 && mode < modeActionCount; }

}  // namespace

bool TEditModeAction::execute(int)
{
    if (!session || !isValidMode(index)) return false;
    session->setIntMode(index, false, true, true);
    return true;
}

int TEditModeAction::getId() const { return modeActionBase + index; }

void TEditModeAction::getName(TWideString& out) const
{
    out = TWideString(isValidMode(index) ? modeActionNames[index] : "");
}

int TEditModeAction::getDefHotKey() const
{
    return isValidMode(index) ? str2HotKey(TWideString(modeActionKeys[index])) : noHotKey;
}

void TEditModeAction::getCaption(TWideString& out) const
{
    out = TWideString(isValidMode(index) ? intModeCaptions[index] : "");
}

void TEditModeAction::getHint(TWideString& out) const
{
    out = TWideString(isValidMode(index) ? intModeHints[index] : "");
}

void TEditModeAction::getCategory(TWideString& out) const { out = TWideString("State"); }

bool TEditModeAction::isEnabled() const
{
    // Written anew at each call, so a kept pointer is cleared once no session is current, and
    // execute then answers false instead of using it.
    session = editMan ? editMan->curSession : nullptr;
    return session && isValidMode(index) && session->isIntModeAvailable(index);
}

bool TEditModeAction::isCurrentValue() const
{
    const TEditManagerSession* current = editMan ? editMan->curSession : nullptr;
    return current && current->interactionMode == index;
}

/*
 * A row showing the label it was given when made, while its sub-file pointer decides whether it is
 * current and which session to activate.
 */
#include "menu/session_menu_item.h"

#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"

bool TSessionMenuItem::closesMenu() const { return true; }
TWideString TSessionMenuItem::getCaption() const { return label; }

TWideString TSessionMenuItem::getHint() const
{
    return TWideString(strFormat("Switch to \"%s\" session.", label.toUTF8().c_str()), true);
}

// Without a current session no row is current.
bool TSessionMenuItem::isCurrent() { return editMan && editMan->curSession && editMan->curSession->subFile == subFile; }

bool TSessionMenuItem::apply() { return editMan && editMan->activateSessionFor(subFile, false); }

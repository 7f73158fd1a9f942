#include "menu/step_menu_item.h"

#include "base/text_helpers.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"

bool TStepMenuItem::isEnabled() { return currentEditSession() != nullptr; }
bool TStepMenuItem::closesMenu() const { return !goTo; }
TWideString TStepMenuItem::getCaption() const { return TWideString(strFormat("Step %i", step), true); }

TWideString TStepMenuItem::getHint() const
{
    const char* format = goTo ? "Go to step %i of the building instructions."
                              : "Move the selection to step %i of the building instructions.";
    return TWideString(strFormat(format, step), true);
}

bool TStepMenuItem::isCurrent()
{
    TEditManagerSession* session = currentEditSession();
    return session && session->getCurStepNr() == step;
}

bool TStepMenuItem::apply()
{
    TEditManagerSession* session = currentEditSession();
    if (!session) return false;
    if (!goTo) return session->moveSelToStep(step);
    // The session refreshes the views and tells every step list (and the
    // other listeners) of the new current step; the lists only recolour, yet
    // nothing of this row is used afterwards.
    return session->setCurStepNr(step, true);
}

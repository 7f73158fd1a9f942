/*
 * Forwards the action's requests to its macro; while retired it has none, so execute returns false
 * and the texts are empty.
 */
#include "script/macro_action.h"

#include "script/macro.h"

bool TMacroAction::execute(int) { return macro && macro->run(); }

void TMacroAction::getCaption(TWideString& out) const { out = macro ? macro->name : TWideString(); }

void TMacroAction::getHint(TWideString& out) const { out = macro ? macro->hint : TWideString(); }

void TMacroAction::getCategory(TWideString& out) const
{
    out = macro ? macro->getCategoryText() : TWideString();
}

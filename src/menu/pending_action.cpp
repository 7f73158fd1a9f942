/*
 * Answers a menu's questions about a command by name alone, while staying disabled and refusing to
 * run.
 */
#include "menu/pending_action.h"

TPendingAction::TPendingAction(const TWideString& name) : name(name), caption(name) {}

bool TPendingAction::execute(int) { return false; }
// All placeholders share this id, so only the name tells them apart.
int TPendingAction::getId() const { return pendingActionId; }
void TPendingAction::getName(TWideString& out) const { out = name; }
int TPendingAction::getDefHotKey() const { return noHotKey; }
void TPendingAction::getCaption(TWideString& out) const { out = caption; }
void TPendingAction::getHint(TWideString& out) const
{
    // Appending to the copy keeps the stored hint unchanged.
    out = hint;
    appendNotAvailable(out);
}
void TPendingAction::getCategory(TWideString& out) const { out = TWideString(); }
bool TPendingAction::isEnabled() const { return false; }

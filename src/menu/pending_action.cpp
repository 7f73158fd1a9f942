#include "menu/pending_action.h"

namespace {

// What the menus show of the commands whose owners are not built yet.
struct TPendingCommandText {
    const char* name;
    const char* caption;
    const char* hint;
};

const TPendingCommandText pendingCommandTexts[] = {
    {"scriptMan_showConsole", "Scripting console", "Open the scripting console dialog."},
    {"scriptMan_curReload", "Reload script", "Reload lua scripts used by the current session."},
    {"scriptMan_curOpen", "Open script", "Open main script using the system's default .lua handler."},
};

}  // namespace

TPendingAction::TPendingAction(const TWideString& name) : name(name), caption(name)
{
    for (const TPendingCommandText& text : pendingCommandTexts) {
        if (name.compare(TWideString(text.name), true) != 0) continue;
        caption = TWideString(text.caption);
        hint = TWideString(text.hint);
        break;
    }
}

bool TPendingAction::execute(int) { return false; }
int TPendingAction::getId() const { return pendingActionId; }
void TPendingAction::getName(TWideString& out) const { out = name; }
int TPendingAction::getDefHotKey() const { return noHotKey; }
void TPendingAction::getCaption(TWideString& out) const { out = caption; }
void TPendingAction::getHint(TWideString& out) const
{
    out = hint;
    appendNotAvailable(out);
}
void TPendingAction::getCategory(TWideString& out) const { out = TWideString(); }
bool TPendingAction::isEnabled() const { return false; }

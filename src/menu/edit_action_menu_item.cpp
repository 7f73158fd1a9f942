#include "menu/edit_action_menu_item.h"

#include "app/shell/action.h"

TEditActionMenuItem::TEditActionMenuItem(TAction* action, TMenuItem* parent)
    : TStateMenuItem(mkValue, parent), action(action)
{
}

bool TEditActionMenuItem::isEnabled() { return action->isEnabled(); }
int TEditActionMenuItem::getHotKey() const { return action->hotKey; }

TWideString TEditActionMenuItem::getCaption() const
{
    TWideString caption;
    action->getCaption(caption);
    return caption;
}

TWideString TEditActionMenuItem::getHint() const
{
    TWideString hint;
    action->getHintWithHotKey(hint, true);
    return hint;
}

bool TEditActionMenuItem::isCurrent() { return action->isCurrentValue(); }

bool TEditActionMenuItem::apply()
{
    // The command's notification may rebuild the menu and delete this row:
    // nothing of the row is used once it ran.
    TAction* const command = action;
    return command->isEnabled() && command->execute(1);
}

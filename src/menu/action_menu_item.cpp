#include "menu/action_menu_item.h"

#include "app/shell/action.h"
#include "base/logger.h"
#include "menu/menu_win.h"
#include "render/render_manager.h"

TWideString captionWithState(const TAction& action)
{
    TWideString text;
    action.getCaption(text);
    // Providers may replace the text they are handed rather than append to
    // it: the state is asked into a text of its own.
    TWideString state;
    action.getStateText(state);
    text += TWideString(" (");
    text += state;
    text += L')';
    return text;
}

TActionMenuItem::TActionMenuItem(TAction* action, TMenuItem* parent)
    : TMenuItem(mkAction, parent), action(action), hasState(action->hasState())
{
    action->subscribeStateEvents(this);
}

bool TActionMenuItem::isEnabled() { return action->isEnabled(); }
bool TActionMenuItem::closesMenu() const { return !hasState; }
int TActionMenuItem::getHotKey() const { return action->hotKey; }

TWideString TActionMenuItem::getCaption() const
{
    if (hasState) return captionWithState(*action);
    TWideString caption;
    action->getCaption(caption);
    return caption;
}

bool TActionMenuItem::choose(TMenuWin* win)
{
    if (hasState) return stepState(win, 1);
    return action->isEnabled() && action->execute(1);
}

bool TActionMenuItem::chooseAlt(TMenuWin* win) { return hasState && stepState(win, -1); }

TWideString TActionMenuItem::getHint() const
{
    TWideString hint;
    action->getHintWithHotKey(hint, true);
    return hint;
}

void TActionMenuItem::onEvent(TEvent*)
{
    if (parent && renMan && renMan->platformUsable) parent->invalidateAndRelayout(false);
}

bool TActionMenuItem::stepState(TMenuWin* win, int step)
{
    if (!action->isEnabled() || !hasState) return false;
    // Running the action may rebuild the menu and delete this row: nothing
    // of the row is used after it ran.
    TMenuItem* menu = parent;
    TAction* const stepped = action;
    const bool done = stepped->execute(step);
    // The new state is otherwise seen only in the row's text.
    if (done && logAdmits(logLevelInfo)) {
        logMsg(nullptr, logLevelInfo, "Menu entry now reads \"%s\".", captionWithState(*stepped).toUTF8().c_str());
    }
    // Every window of the menu, the clicked one among them, shows the new
    // state text and may need to grow for it.
    if (menu) {
        menu->invalidateAndRelayout(false);
    } else if (win) {
        win->relayout();
    }
    return done;
}

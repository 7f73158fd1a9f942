#include "app/action_list.h"

#include "app/action.h"
#include "app/env_manager.h"
#include "app/input_event.h"

TActionList::TActionList(bool ownsItems, bool registerList)
    : ownsItems(ownsItems), registered(ownsItems && registerList)
{
    if (registered && envMan) envMan->actionLists.add(this);
}

TActionList::~TActionList()
{
    if (registered && envMan) {
        const int at = envMan->actionLists.indexOf(this);
        if (at >= 0) envMan->actionLists.removeAt(at);
    }
    clear();
}

int TActionList::getHotKeyGroup() const { return ownsItems ? 0 : hotKeyGroupNone; }

void TActionList::add(TAction* action)
{
    actions.add(action);
    if (registered && envMan) envMan->registerAction(action, true);
}

void TActionList::release(TAction* action)
{
    if (!ownsItems) return;
    if (registered && envMan) envMan->registerAction(action, false);
    delete action;
}

void TActionList::removeAt(int index)
{
    if (index < 0 || index >= actions.count) return;
    release(actions[index]);
    actions.removeAt(index);
}

void TActionList::clear()
{
    for (TAction* action : actions) release(action);
    actions.count = 0;
}

TAction* TActionList::findById(int id) const
{
    for (TAction* action : actions) {
        if (action->getId() == id) return action;
    }
    return nullptr;
}

int TActionList::indexOf(const TAction* action, int start) const
{
    if (start < 0) start = 0;
    for (int i = start; i < actions.count; i++) {
        if (actions[i] == action) return i;
    }
    return -1;
}

void TActionList::resetHotKeys()
{
    for (TAction* action : actions) action->hotKey = action->getDefHotKey();
}

void TActionList::handleHotKey(TInputEvent& event)
{
    if (event.hotKey == noHotKey) return;
    for (TAction* action : actions) {
        if (action->hotKey == event.hotKey && action->isEnabled() && action->execute(1)) {
            event.handled = true;
            return;
        }
    }
}

void TActionList::dispatchHotKey(TInputEvent& event)
{
    if (!event.handled) handleHotKey(event);
}

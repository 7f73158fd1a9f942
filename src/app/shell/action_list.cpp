/*
 * Holds a provider's actions and keeps the registry in step with them. Actions enter through add
 * or addAll and leave through release, which takes them out of the registry before deleting them.
 * Hot key events walk the list in order, and the key file is read and written action by action.
 */
#include "app/shell/action_list.h"

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"

TActionList::TActionList(bool ownsItems, bool registerList) : TActionList(ownsItems, registerList, envMan) {}

TActionList::TActionList(bool ownsItems, bool registerList, TEnvManager* registry)
    : ownsItems(ownsItems), registered(ownsItems && registerList)
{
    // The registry member stays null for a list that is not registered, so the other methods test
    // that pointer alone.
    if (!registered || !registry) return;
    this->registry = registry;
    registry->actionLists.add(this);
}

TActionList::~TActionList()
{
    // The registry must outlive the list: this removal and the release calls made by clear both go
    // through the stored pointer.
    if (registry) {
        const int at = registry->actionLists.indexOf(this);
        if (at >= 0) registry->actionLists.removeAt(at);
    }
    clear();
}

int TActionList::getHotKeyGroup() const { return ownsItems ? hkgGlobal : hkgNone; }

void TActionList::add(TAction* action)
{
    actions.add(action);
    if (registry) registry->registerAction(action, true);
}

void TActionList::appendAll(const TActionList& other)
{
    // Copies pointers only, so at most one of the lists sharing an action may own it.
    for (TAction* action : other.actions) actions.add(action);
}

void TActionList::addAll(const TActionList& other)
{
    appendAll(other);
    if (!registry || other.registered) return;
    for (TAction* action : other.actions) registry->registerAction(action, true);
}

void TActionList::release(TAction* action)
{
    // A list that does not own its actions leaves them untouched, as they belong to another list.
    if (!ownsItems) return;
    if (registry) registry->registerAction(action, false);
    delete action;
}

void TActionList::removeAt(int index)
{
    if (index < 0 || index >= actions.count) return;
    // Released while the index still points at it; after removeAt the same index would name the
    // next action.
    release(actions[index]);
    actions.removeAt(index);
}

void TActionList::clear()
{
    for (TAction* action : actions) release(action);
    // The pointers of an owning list dangle after the loop, so the count has to drop to 0 before
    // anything walks the list again.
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
    // Without this test an event without a key would match every action that has none.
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

TWideString TActionList::getHotKeyGroupName() const
{
    const int group = getHotKeyGroup();
    // getHotKeyGroup is virtual, so the range is checked before the number indexes the name table.
    if (group < 0 || group >= hkgCount) return TWideString();
    return TWideString(hotKeyGroupFileNames[group]);
}

void TActionList::hotKeysIO(TIniFile& file, bool load)
{
    const TWideString groupName = getHotKeyGroupName();
    if (groupName.isEmpty()) return;
    TIniKeyGroup* group = file.getKeyGroup(groupName);
    if (!group) return;
    for (TAction* action : actions) action->hotKeyIO(group->keys, load);
    if (!load) group->keys.sortKeys();
}

#include "script/macro_action_list.h"

#include <algorithm>

#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "script/macro.h"
#include "script/macro_action.h"

// The list registers like an owning one (its keys are read and written with
// the hot key file), but the live and the retired actions are kept here, and
// every one stays known to envMan while the list exists.
TMacroActionList::TMacroActionList() : TActionList(true, true) {}

TMacroActionList::~TMacroActionList()
{
    // The base list would delete what it holds: these are deleted here.
    actions.count = 0;
    if (!envMan) return;
    for (const std::unique_ptr<TMacroAction>& action : live) envMan->registerAction(action.get(), false);
    for (const auto& [idText, action] : retired) envMan->registerAction(action.get(), false);
}

int TMacroActionList::getHotKeyGroup() const { return hkgMacro; }

void TMacroActionList::addMacroAction(TMacro& macro)
{
    if (!macro.isGlobal() || macro.runFunction.empty()) return;
    for (const std::unique_ptr<TMacroAction>& action : live) {
        if (action->macro == &macro) {
            macro.action = action.get();
            return;
        }
    }
    const TWideString idText = macro.getIdText();
    std::unique_ptr<TMacroAction> action;
    const auto found = retired.find(idText.toUTF8());
    const bool reused = found != retired.end();
    if (reused) {
        action = std::move(found->second);
        retired.erase(found);
    } else {
        action = std::make_unique<TMacroAction>(++lastNumber);
    }
    action->macro = &macro;
    action->idText = idText;
    macro.action = action.get();
    TMacroAction* entered = action.get();
    live.push_back(std::move(action));
    // A retired action is still in envMan's registry; only a new one enters it.
    if (!reused) {
        add(entered);
    } else {
        actions.add(entered);
    }
}

void TMacroActionList::removeMacroAction(TMacro& macro)
{
    if (!macro.action) return;
    TMacroAction* action = macro.action;
    macro.action = nullptr;
    const auto at = std::find_if(live.begin(), live.end(),
                                 [action](const std::unique_ptr<TMacroAction>& held) { return held.get() == action; });
    if (at == live.end()) return;
    action->macro = nullptr;
    const int index = indexOf(action, 0);
    if (index >= 0) actions.removeAt(index);
    std::unique_ptr<TMacroAction>& slot = retired[action->idText.toUTF8()];
    // An older action retired under the same text leaves the registry first.
    if (slot && envMan) envMan->registerAction(slot.get(), false);
    slot = std::move(*at);
    live.erase(at);
}

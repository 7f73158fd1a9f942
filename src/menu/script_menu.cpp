#include "menu/script_menu.h"

#include <algorithm>
#include <memory>

#include "base/hub_channel.h"
#include "base/path_utils.h"
#include "base/script_event.h"
#include "menu/script_menu_item.h"
#include "menu/separator_menu_item.h"
#include "script/macro_manager.h"
#include "script/script_env.h"

namespace {

// The script ran or closed its state: its macros may have changed.
const std::vector<int> scriptRebuildOn = {hubChannelScriptRunLocal, hubChannelScriptStateClosed};

}  // namespace

TScriptMenu::TScriptMenu(TScriptEnv* script, TMenuItem* parent)
    : TDynamicMenu(0, parent, scriptRebuildOn, {}, defaultMenuMaxRows), script(script)
{
}

void TScriptMenu::onEvent(TEvent* event)
{
    if (event->getGroup() != hubGroupScript || static_cast<TScriptEvent*>(event)->env != script) return;
    TDynamicMenu::onEvent(event);
}

void TScriptMenu::build()
{
    clearChildren(0);
    addChild(std::make_unique<TScriptMenuItem>(mkScriptReload, script, nullptr, this));
    addChild(std::make_unique<TScriptMenuItem>(mkScriptOpen, script, nullptr, this));
    if (!script->hasState() || !macroMan) return;
    std::vector<TMacro*> macros = macroMan->macrosOf(script);
    if (macros.empty()) return;
    std::stable_sort(macros.begin(), macros.end(),
                     [](const TMacro* a, const TMacro* b) { return a->name.compareNatural(b->name) < 0; });
    addChild(std::make_unique<TSeparatorMenuItem>(TWideString("Macros"), true, this));
    for (TMacro* macro : macros) addChild(std::make_unique<TScriptMenuItem>(mkScriptMacro, script, macro, this));
}

TWideString TScriptMenu::getCaption() const { return extractFileBaseName(script->fileName); }

TWideString TScriptMenu::getHint() const { return script->fileName; }

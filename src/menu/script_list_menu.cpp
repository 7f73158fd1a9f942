/*
 * Lists the running script environments in two sorted groups below a console command, and is
 * rebuilt when an environment is created or removed.
 */
#include "menu/script_list_menu.h"

#include <algorithm>
#include <memory>

#include "base/hub_channel.h"
#include "menu/menu_vocabulary.h"
#include "menu/script_menu.h"
#include "menu/separator_menu_item.h"
#include "menu/static_menu.h"
#include "script/script_env.h"
#include "script/script_manager.h"

namespace {

const std::vector<int> scriptsRebuildOn = {hubChannelScriptEnvCreated, hubChannelScriptEnvRemoved};

void addScriptGroup(TMenuItem& menu, const char* heading, std::vector<TScriptEnv*> scripts)
{
    // An empty group gets no heading either.
    if (scripts.empty()) return;
    std::vector<std::unique_ptr<TScriptMenu>> menus;
    for (TScriptEnv* script : scripts) menus.push_back(std::make_unique<TScriptMenu>(script, &menu));
    // Sorted before being added, as the sort needs the captions of finished menus; scripts with
    // equal captions keep the manager's order.
    std::stable_sort(menus.begin(), menus.end(), [](const auto& a, const auto& b) {
        return a->getCaption().compareNatural(b->getCaption()) < 0;
    });
    menu.addChild(std::make_unique<TSeparatorMenuItem>(TWideString(heading), true, &menu));
    for (std::unique_ptr<TScriptMenu>& scriptMenu : menus) menu.addChild(std::move(scriptMenu));
}

}  // namespace

TScriptListMenu::TScriptListMenu(TMenuItem* parent)
    : TDynamicMenu(miScripts, parent, scriptsRebuildOn, {}, defaultMenuMaxRows)
{
}

void TScriptListMenu::build()
{
    // The console row is added once, by the first build; later builds clear from index 1 and so
    // keep it.
    if (childCount() == 0) addMenuEntry(*this, {metAction, "scriptMan_showConsole", 0});
    clearChildren(1);
    // Without a script manager just the console row remains.
    if (!scriptMan) return;
    addScriptGroup(*this, "Global", scriptMan->getScripts(true));
    addScriptGroup(*this, "Local", scriptMan->getScripts(false));
}

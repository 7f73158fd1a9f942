#include "menu/script_menu.h"

#include <algorithm>
#include <memory>

#include "base/hub_channel.h"
#include "base/path_utils.h"
#include "base/script_event.h"
#include "menu/script_menu_item.h"
#include "menu/separator_menu_item.h"
#include "script/ani_event.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/macro.h"
#include "script/macro_event.h"
#include "script/macro_manager.h"
#include "script/script_env.h"

namespace {

// The script ran or closed its state, or added or removed a macro or an
// animation: what it registered changed.
const std::vector<int> scriptRebuildOn = {hubChannelScriptRunLocal, hubChannelScriptStateClosed,
                                          hubChannelAniCreated,     hubChannelAniRemoved,
                                          hubChannelMacroAdded,     hubChannelMacroRemoving};

// Whether the notice concerns the script: its own run or state, or one of
// its macros or animations.
bool concerns(TEvent* event, const TScriptEnv* script)
{
    if (event->getGroup() == hubGroupScript) return static_cast<TScriptEvent*>(event)->env == script;
    if (event->getGroup() == macroEventGroup) {
        const TMacro* macro = static_cast<TMacroEvent*>(event)->macro;
        return macro && macro->script == script;
    }
    if (event->getGroup() != aniEventGroup) return false;
    const TAnimation* animation = static_cast<TAniEvent*>(event)->animation;
    return animation && animation->script == script;
}

// A dash with the label, then a row for each item in natural order of the
// names; nothing when there are no items.
template <typename T>
void addGroup(TScriptMenu* menu, const char* label, std::vector<T*> items)
{
    if (items.empty()) return;
    std::stable_sort(items.begin(), items.end(),
                     [](const T* a, const T* b) { return a->name.compareNatural(b->name) < 0; });
    menu->addChild(std::make_unique<TSeparatorMenuItem>(TWideString(label), true, menu));
    for (T* item : items) menu->addChild(std::make_unique<TScriptMenuItem>(menu->script, item, menu));
}

}  // namespace

TScriptMenu::TScriptMenu(TScriptEnv* script, TMenuItem* parent)
    : TDynamicMenu(0, parent, scriptRebuildOn, {}, defaultMenuMaxRows), script(script)
{
}

void TScriptMenu::onEvent(TEvent* event)
{
    if (concerns(event, script)) TDynamicMenu::onEvent(event);
}

void TScriptMenu::build()
{
    clearChildren(0);
    addChild(std::make_unique<TScriptMenuItem>(mkScriptReload, script, this));
    addChild(std::make_unique<TScriptMenuItem>(mkScriptOpen, script, this));
    if (!script->hasState()) return;
    if (macroMan) addGroup(this, "Macros", macroMan->macrosOf(script));
    if (aniMan) addGroup(this, "Animations", aniMan->animationsOf(script));
}

TWideString TScriptMenu::getCaption() const { return extractFileBaseName(script->fileName); }

TWideString TScriptMenu::getHint() const { return script->fileName; }

/*
 * Owns the scripts' macros, finds them by name or by function, and announces additions and single
 * removals on the event hub. Its hot key handler passes input events on to the macro actions. A
 * macro belongs to one script, so lookups compare the script as well.
 */
#include "script/macro_manager.h"

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "script/macro_event.h"

namespace {

void postMacroEvent(int channel, TMacro* macro)
{
    if (!eventHub) return;
    TMacroEvent event(channel, macro);
    eventHub->post(&event);
}

}  // namespace

TMacroManager* macroMan = nullptr;

TMacroManager::TMacroManager()
{
    // Macro keys come last, after every other provider's.
    if (envMan) {
        // Captures nothing and looks up macroMan at each event, so one that arrives without a
        // manager is ignored.
        envMan->setHotKeyHandler(TEnvManager::hkpMacro, [](TInputEvent& event) {
            if (macroMan) macroMan->actions.dispatchHotKey(event);
        });
    }
}

TMacroManager::~TMacroManager()
{
    // Comes before macroMan is cleared, because a macro's destructor retires its action through
    // it.
    macros.clear();
    if (envMan) envMan->setHotKeyHandler(TEnvManager::hkpMacro, nullptr);
    if (macroMan == this) macroMan = nullptr;
}

TMacro* TMacroManager::addMacro(const TWideString& name, TScriptEnv* script)
{
    const int index = findMacro(name, script);
    // A name registered again for the same script gives the macro it already has, with no second
    // event.
    if (index >= 0) return macros[index].get();
    macros.push_back(std::make_unique<TMacro>(script, name));
    TMacro* added = macros.back().get();
    postMacroEvent(hubChannelMacroAdded, added);
    return added;
}

int TMacroManager::findMacro(const TWideString& name, const TScriptEnv* script) const
{
    for (std::size_t i = 0; i < macros.size(); i++) {
        if (macros[i]->script == script && macros[i]->name.compare(name, false) == 0) return static_cast<int>(i);
    }
    return -1;
}

int TMacroManager::findRun(const std::string& run, const std::string& table, const TScriptEnv* script,
                           const TMacro* except) const
{
    for (std::size_t i = 0; i < macros.size(); i++) {
        const TMacro& macro = *macros[i];
        if (&macro != except && macro.script == script && macro.runFunction == run && macro.table == table) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TMacroManager::removeMacro(int index)
{
    if (index < 0 || index >= static_cast<int>(macros.size())) return;
    // Listeners may look at the macro: it goes only after the notice.
    postMacroEvent(hubChannelMacroRemoving, macros[index].get());
    // The erase destroys the macro, so running must not keep its address.
    if (running == macros[index].get()) running = nullptr;
    macros.erase(macros.begin() + index);
}

void TMacroManager::removeMacros(const TScriptEnv* script)
{
    // Goes backwards, since an erase shifts the later macros down: going forwards would skip the
    // second of two neighbours.
    for (int i = static_cast<int>(macros.size()) - 1; i >= 0; i--) {
        if (macros[i]->script == script) removeMacro(i);
    }
}

std::vector<TMacro*> TMacroManager::macrosOf(const TScriptEnv* script) const
{
    std::vector<TMacro*> out;
    for (const std::unique_ptr<TMacro>& macro : macros) {
        if (macro->script == script) out.push_back(macro.get());
    }
    return out;
}

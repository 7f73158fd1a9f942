#include "script/script_reload_handler.h"

#include "script/script_env.h"
#include "script/script_manager.h"

void TScriptReloadHandler::process()
{
    if (!scriptMan) return;
    if (!env) {
        scriptMan->getOrCreateEnv(path);
        return;
    }
    for (const std::unique_ptr<TScriptEnv>& held : scriptMan->environments) {
        if (held.get() == env) {
            env->restart();
            return;
        }
    }
}

bool TScriptReloadHandler::refersToAny(const TGrowArray<TLDFile*>&) const { return false; }

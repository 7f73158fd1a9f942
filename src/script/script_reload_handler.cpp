#include "script/script_reload_handler.h"

#include "app/shell/env_manager.h"
#include "app/shell/file_monitor.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "script/script_editing.h"
#include "script/script_env.h"
#include "script/script_manager.h"

namespace {

// The file of the model whose session owns the script; null for a global
// script or once that session has gone.
TLDFile* ownerFile(const TScriptEnv& env)
{
    TScriptEditing* editing = TScriptEditing::current();
    if (!env.owner || !editing || !editing->sessionExists(env.owner)) return nullptr;
    TLDSubFile* subFile = editing->sessionSubFile(env.owner);
    return subFile ? subFile->file : nullptr;
}

}  // namespace

TScriptEnv* TScriptReloadHandler::liveEnv() const
{
    if (!env || !scriptMan) return nullptr;
    for (const std::unique_ptr<TScriptEnv>& held : scriptMan->environments) {
        if (held.get() == env) return env;
    }
    return nullptr;
}

void TScriptReloadHandler::process()
{
    if (!scriptMan) return;
    if (!env) {
        scriptMan->getOrCreateEnv(path);
        return;
    }
    TScriptEnv* held = liveEnv();
    if (!held) return;
    // The model's reload closes its session, and with it this script, and
    // the reopened model starts its script afresh.
    if (const TLDFile* model = ownerFile(*held)) {
        const TWideString modelPath = model->folder + model->fileName;
        if (envMan && envMan->fileMonitor && envMan->fileMonitor->batchHas(modelPath)) {
            if (logAdmits(logLevelInfo)) {
                logMsg(nullptr, logLevelInfo,
                       "Skipping script reload, as script owner \"%s\" is also scheduled for reload.",
                       modelPath.toUTF8().c_str());
            }
            return;
        }
    }
    held->restart();
}

bool TScriptReloadHandler::refersToAny(const TGrowArray<TLDFile*>& files) const
{
    const TScriptEnv* held = liveEnv();
    TLDFile* model = held ? ownerFile(*held) : nullptr;
    return model && files.indexOf(model) >= 0;
}

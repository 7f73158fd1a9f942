#pragma once
// TScriptReloadHandler: the script manager's claim on an outside change of a
// script file: a loaded script starts anew, a new file in a set's "global"
// folder is loaded. It runs without asking: the script is the user's own file.
// A model's script is left alone when its model is reloaded in the same
// batch, and its claim goes when its model is closed.
#include "base/file_change_notice.h"

class TScriptEnv;

class TScriptReloadHandler : public TFileChangeHandler {
public:
    // env: the script to restart; null for a new global script at path.
    TScriptReloadHandler(int changeValue, const TWideString& path, TScriptEnv* env)
        : TFileChangeHandler(changeValue, path), env(env)
    {
    }

    // The script is looked up again: it may have gone since the change came.
    void process() override;
    // Whether one of the files is the model whose script this is; a global
    // script belongs to no document.
    bool refersToAny(const TGrowArray<TLDFile*>& files) const override;

    TScriptEnv* env;   // not owned; compared only until found in the manager

private:
    // The environment while the manager still holds it; null otherwise.
    TScriptEnv* liveEnv() const;
};

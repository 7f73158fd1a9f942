#pragma once
// TShellScriptingClient: the scripting layer's answers to the shell, read
// from the process-wide animation and script managers; each answers as
// without scripting while its manager does not exist.
#include "app/shell/shell_scripting.h"

class TShellScriptingClient : public TShellScripting {
public:
    // Installs the one implementation; both managers call it when built.
    static void install();

    bool isBusy() const override;
    bool setMonitoredKeyState(int hotKeyCode, bool keyIsUp) override;
    int maxExecTime() const override;
    bool enforcesMaxExecTime() const override;
    void setEnforceMaxExecTime(bool enforce) override;
    double lastRunTime(const TScriptEnv& env) const override;
    void listTemplates(TWideStringList& out) const override;
    bool createFromTemplate(const TWideString& templateName, const TWideString& target, bool ask) override;
};

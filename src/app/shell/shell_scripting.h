#pragma once
// TShellScripting: what the shell asks of the scripting and animation layer
// above it: whether an animation plays or a script runs (the file monitor
// holds its batch back meanwhile), the keys that scripts monitor, and the
// run time limit that the script console shows and lets the user switch off,
// and the script templates the header dialog makes a model's script from.
// The scripting layer implements it and installs its implementation when
// either of its managers is built; the shell reaches it only through
// current(), which answers null while nothing is installed.
#include "base/installed_slot.h"

class TScriptEnv;
class TWideString;
class TWideStringList;

class TShellScripting {
public:
    virtual ~TShellScripting() = default;

    // The installed implementation; null while none is.
    static TShellScripting* current() { return installed.get(); }
    // The scripting layer installs its implementation (null: none).
    static void install(TShellScripting* scripting) { installed.install(scripting); }

    // An animation plays or a script runs.
    virtual bool isBusy() const = 0;
    // A key transition while scripts monitor keys: when the key (the hot key
    // code without its modifiers) is one they monitor, its state is recorded
    // and the answer is true.
    virtual bool setMonitoredKeyState(int hotKeyCode, bool keyIsUp) = 0;
    // The longest a script may run, in milliseconds; 0 for no maximum.
    virtual int maxExecTime() const = 0;
    // Whether the maximum is enforced, and switching it.
    virtual bool enforcesMaxExecTime() const = 0;
    virtual void setEnforceMaxExecTime(bool enforce) = 0;
    // How long the script's last run took, in milliseconds.
    virtual double lastRunTime(const TScriptEnv& env) const = 0;
    // The script templates, by their names below the scripts folder.
    virtual void listTemplates(TWideStringList& out) const = 0;
    // Copies the template to the file (asking first, with ask, when it
    // exists; showing what failed); whether it was copied.
    virtual bool createFromTemplate(const TWideString& templateName, const TWideString& target, bool ask) = 0;

private:
    // The one slot of the process. It is kept in this header because the
    // scripting library, which installs into it, links without the shell's.
    static inline TInstalledSlot<TShellScripting*> installed;
};

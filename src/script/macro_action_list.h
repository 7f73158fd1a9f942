#pragma once
// TMacroActionList: the actions of the global scripts' macros, with their hot
// keys in the group "macroHotKeys" of the hot key file, and the retired ones
// of macros that went with their script's state.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/action_list.h"

class TMacro;
class TMacroAction;

class TMacroActionList : public TActionList {
public:
    TMacroActionList();
    ~TMacroActionList() override;
    int getHotKeyGroup() const override;

    // Gives a global macro its action: the one retired under its
    // identification text, else a new one without a key.
    void addMacroAction(TMacro& macro);
    // Retires the macro's action under its identification text.
    void removeMacroAction(TMacro& macro);

private:
    std::map<std::string, std::unique_ptr<TMacroAction>> retired;   // by identification text (UTF-8)
    std::vector<std::unique_ptr<TMacroAction>> live;
    int lastNumber = 0;
};

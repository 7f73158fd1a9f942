#pragma once
// TScriptMenu: one script's menu, captioned with the script's name: reload,
// open, and the macros the script registered, sorted by name.
#include "menu/dynamic_menu.h"

class TScriptEnv;

class TScriptMenu : public TDynamicMenu {
public:
    TScriptMenu(TScriptEnv* script, TMenuItem* parent);

    void build() override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    // Rebuilds only for notices about its own script.
    void onEvent(TEvent* event) override;

    TScriptEnv* script;   // not owned
};

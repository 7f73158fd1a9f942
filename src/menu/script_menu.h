#pragma once
// TScriptMenu: one script's menu, captioned with the script's name: reload,
// open, then the macros and the animations the script registered, each group
// sorted by name.
#include "menu/dynamic_menu.h"

class TScriptEnv;

class TScriptMenu : public TDynamicMenu {
public:
    TScriptMenu(TScriptEnv* script, TMenuItem* parent);

    void build() override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    // Rebuilds only for notices about its own script, its macros and its
    // animations.
    void onEvent(TEvent* event) override;

    TScriptEnv* script;   // not owned
};

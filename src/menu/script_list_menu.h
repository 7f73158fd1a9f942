#pragma once
// TScriptListMenu: "Scripts": the scripting console, then a menu for every
// loaded script: the global ones under "Global", the models' under "Local",
// each group sorted by name.
#include "menu/dynamic_menu.h"

class TScriptListMenu : public TDynamicMenu {
public:
    explicit TScriptListMenu(TMenuItem* parent);
    void build() override;
};

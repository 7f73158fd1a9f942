#pragma once
// TScriptListMenu: "Scripts": the scripting console, then the loaded scripts.
// The script manager lists no global or model scripts yet, so only the
// console entry is shown; it is made once and kept across rebuilds.
#include "menu/dynamic_menu.h"

class TScriptListMenu : public TDynamicMenu {
public:
    explicit TScriptListMenu(TMenuItem* parent);
    void build() override;
};

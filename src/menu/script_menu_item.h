#pragma once
// TScriptMenuItem: a row of one script's menu: reloading the script, opening
// it in the desktop's editor, or running one of its macros.
#include "menu/menu_item.h"

class TMacro;
class TScriptEnv;

class TScriptMenuItem : public TMenuItem {
public:
    // kind: mkScriptReload, mkScriptOpen or mkScriptMacro (with the macro).
    TScriptMenuItem(int kind, TScriptEnv* script, TMacro* macro, TMenuItem* parent)
        : TMenuItem(kind, parent), script(script), macro(macro)
    {
    }

    bool closesMenu() const override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool choose(TMenuWin* win) override;

    TScriptEnv* script;   // not owned; the menu goes before its script
    TMacro* macro;        // not owned; the menu is rebuilt when its macros change
};

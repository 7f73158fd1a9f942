#pragma once
// TScriptMenuItem: a row of one script's menu: reloading the script, opening
// it in the desktop's editor, running one of its macros or playing one of its
// animations.
#include "menu/menu_item.h"

class TAnimation;
class TMacro;
class TScriptEnv;

class TScriptMenuItem : public TMenuItem {
public:
    // kind: mkScriptReload or mkScriptOpen.
    TScriptMenuItem(int kind, TScriptEnv* script, TMenuItem* parent) : TMenuItem(kind, parent), script(script) {}
    TScriptMenuItem(TScriptEnv* script, TMacro* macro, TMenuItem* parent)
        : TMenuItem(mkScriptMacro, parent), script(script), macro(macro)
    {
    }
    TScriptMenuItem(TScriptEnv* script, TAnimation* animation, TMenuItem* parent)
        : TMenuItem(mkScriptAnimation, parent), script(script), animation(animation)
    {
    }

    bool closesMenu() const override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool choose(TMenuWin* win) override;

    TScriptEnv* script;   // not owned; the menu goes before its script
    // Not owned; the menu is rebuilt when the script's macros or animations
    // change, but a row may outlive its macro or animation while it chooses.
    TMacro* macro = nullptr;
    TAnimation* animation = nullptr;

private:
    bool runMacro();
    bool playAnimation();
};

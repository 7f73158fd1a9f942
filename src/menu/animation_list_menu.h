#pragma once
// TAnimationListMenu: "Select animation": the animations of the current
// session and the global ones. The scripting subsystem registers no
// animations yet, so with a current session the list holds the one row
// "none" (disabled, drawn as current), and without one it stays empty.
#include "menu/dynamic_menu.h"

class TAnimationListMenu : public TDynamicMenu {
public:
    explicit TAnimationListMenu(TMenuItem* parent);
    void build() override;
};

#pragma once
// TSessionListMenu: "Change current session": one row per editing session,
// in the natural order of their labels.
#include "menu/dynamic_menu.h"

class TSessionListMenu : public TDynamicMenu {
public:
    explicit TSessionListMenu(TMenuItem* parent);

    void build() override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
};

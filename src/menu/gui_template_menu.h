#pragma once
// TGuiTemplateMenu: "GUI Template": reloading the colours, then one row per
// template folder, built once.
#include "menu/dynamic_menu.h"

class TGuiTemplateMenu : public TDynamicMenu {
public:
    explicit TGuiTemplateMenu(TMenuItem* parent);
    bool isStatic() const override;
    void build() override;
};

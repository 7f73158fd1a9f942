#pragma once
// TLDConfigListMenu: "LDConfig files": the LDConfig files the library uses.
#include "menu/dynamic_menu.h"

class TLDConfigListMenu : public TDynamicMenu {
public:
    explicit TLDConfigListMenu(TMenuItem* parent);
    void build() override;
};

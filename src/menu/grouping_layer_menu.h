#pragma once
// TGroupingLayerMenu: "Grouping layer": the 33 grouping layers, built once.
#include "menu/dynamic_menu.h"

class TGroupingLayerMenu : public TDynamicMenu {
public:
    explicit TGroupingLayerMenu(TMenuItem* parent);
    bool isStatic() const override;
    void build() override;
};

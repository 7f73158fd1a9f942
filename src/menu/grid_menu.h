#pragma once
// TGridMenu: "Grid": the grid snapping switches and the position and rotation
// presets. The edit manager keeps no grid presets yet, so the preset groups
// show only their headings.
#include "menu/dynamic_menu.h"

class TGridMenu : public TDynamicMenu {
public:
    explicit TGridMenu(TMenuItem* parent);
    void build() override;
};

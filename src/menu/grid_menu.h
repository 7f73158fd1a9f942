#pragma once
// TGridMenu: "Grid": the grid snapping switches, then the edit manager's
// position and rotation stepping presets, the ones the current session uses
// drawn as current. Choosing a preset makes the session step by it.
#include "menu/dynamic_menu.h"

class TGridMenu : public TDynamicMenu {
public:
    explicit TGridMenu(TMenuItem* parent);
    void build() override;

private:
    // A labelled separator and one row per preset of the kind.
    void addPresets(const char* label, bool move);
};

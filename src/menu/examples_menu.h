#pragma once
// TExamplesMenu: "Example": the LDraw models of the user's examples folder,
// in natural order, built once (examples added later appear after a restart).
#include "menu/sub_menu_item.h"

class TExamplesMenu : public TSubMenuItem {
public:
    explicit TExamplesMenu(TMenuItem* parent);
    void build() override;
};

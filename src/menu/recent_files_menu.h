#pragma once
// TRecentFilesMenu: "Recent": the library manager's recent files, or the
// label "none" when there are none.
#include "menu/dynamic_menu.h"

class TRecentFilesMenu : public TDynamicMenu {
public:
    explicit TRecentFilesMenu(TMenuItem* parent);
    void build() override;
};
